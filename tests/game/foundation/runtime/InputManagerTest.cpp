#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/foundation/runtime/InputManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using Device = InputManager::Device;

TEST(InputManager, FollowsTheDeviceOfTheLastPress) {
    engine::HeadlessWorld headless;
    InputManager* input = engine::Object::Create("input")->AddComponent<InputManager>();
    EXPECT_EQ(input->inputType, InputType::Mouse);

    const struct {
        Device device;
        InputType after;
    } presses[] = {
        {Device::Touchscreen, InputType::Touch},
        {Device::Mouse, InputType::Mouse},
        {Device::Touchscreen, InputType::Touch},
        {Device::Other, InputType::Touch},
    };
    for (const auto& press : presses) {
        input->Press(press.device);
        EXPECT_EQ(input->inputType, press.after);
    }
}

TEST(InputManager, DisabledMapHearsNothing) {
    engine::HeadlessWorld headless;
    InputManager* input = engine::Object::Create("input")->AddComponent<InputManager>();
    input->SetEnabled(false);

    input->Press(Device::Touchscreen);

    EXPECT_EQ(input->inputType, InputType::Mouse);
}

}  // namespace
}  // namespace game
