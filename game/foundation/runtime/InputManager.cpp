#include "game/foundation/runtime/InputManager.h"

#include <algorithm>

namespace game {

void InputManager::Press(Device device) {
    if (!mapEnabled_) return;
    const bool bound = std::any_of(kInputMap.begin(), kInputMap.end(), [device](const Binding& b) {
        return b.device == device && b.map == "Gameplay" && b.action == "Click";
    });
    if (bound) OnClick(device);
}

void InputManager::OnClick(Device device) {
    switch (device) {
        case Device::Mouse:
            inputType = InputType::Mouse;
            break;
        case Device::Touchscreen:
            inputType = InputType::Touch;
            break;
        case Device::Other:
            break;
    }
}

}  // namespace game
