#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/InputType.h"

namespace engine {
struct PointerPress;
}

namespace game {

// Remembers which kind of device made the most recent press, so that drags can offset for a finger.
// The platform reports every press with its device (engine::Input's press listeners, heard while enabled);
// a press reaches the "Click" action of the
// "Gameplay" map only through one of the map's bindings and only while the manager is enabled.
class InputManager : public Singleton<InputManager> {
public:
    enum class Device { Mouse, Touchscreen, Other };

    struct Binding {
        std::string_view map;
        std::string_view action;
        std::string_view actionType;
        std::string_view path;
        Device device;
    };
    // The input map: one map, one button action, bound to the left mouse button and to a touch press.
    static constexpr std::array<Binding, 2> kInputMap{{
        {"Gameplay", "Click", "Button", "<Mouse>/leftButton", Device::Mouse},
        {"Gameplay", "Click", "Button", "<Touchscreen>/Press", Device::Touchscreen},
    }};

    // The kind of device behind the most recent press.
    InputType inputType = InputType::Mouse;

    // A press starting on a device; ignored while the map is disabled or when no binding covers it.
    void Press(Device device);
    bool mapEnabled() const { return mapEnabled_; }

protected:
    void OnInstanceAwake() override { mapCreated_ = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // The start of the "Click" action: mouse and touch set inputType; another device leaves it.
    void OnClick(Device device);
    // The platform's press, as the input map's device: the left mouse button or a finger.
    void OnPlatformPress(const engine::PointerPress& press);

    bool mapCreated_ = false;
    bool mapEnabled_ = false;
    uint64_t pressListener_ = 0;
};

}  // namespace game
