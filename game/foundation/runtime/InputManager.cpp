/*
 * Turns platform presses into the current input type. While enabled, a listener passes each press
 * to OnPlatformPress, which maps it to a device; Press checks that device against the input map,
 * and OnClick records the result.
 */
#include "game/foundation/runtime/InputManager.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace game {

void InputManager::OnEnable() {
    mapEnabled_ = mapCreated_;
    // Zero means no listener is held, so enabling twice cannot register a second one and handle
    // each press twice.
    if (pressListener_ == 0)
        pressListener_ =
            engine::Input::AddPressListener([this](const engine::PointerPress& p) { OnPlatformPress(p); });
}

void InputManager::OnDisable() {
    mapEnabled_ = false;
    engine::Input::RemovePressListener(pressListener_);
    // Back to zero, or the next OnEnable would skip registering and presses would go unheard.
    pressListener_ = 0;
}

void InputManager::OnPlatformPress(const engine::PointerPress& press) {
    switch (press.device) {
        case engine::PointerDevice::Mouse:
            // The map binds only the left button; the others are no press for it.
            if (press.button == 0) Press(Device::Mouse);
            break;
        case engine::PointerDevice::Touchscreen:
            Press(Device::Touchscreen);
            break;
    }
}

void InputManager::Press(Device device) {
    if (!mapEnabled_) return;
    // Map, action and device must all match one binding; Device::Other has none, so it stops here.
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
