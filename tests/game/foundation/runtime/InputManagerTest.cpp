/*
 * Checks that inputType follows the device of the latest press. The first test calls Press
 * directly; the others also send platform events through InputInjector, which covers the binding
 * too.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "game/foundation/runtime/InputManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using Device = InputManager::Device;

TEST(InputManager, FollowsTheDeviceOfTheLastPress) {
    engine::HeadlessWorld headless;
    InputManager* input = engine::Object::Create("input")->AddComponent<InputManager>();
    EXPECT_EQ(input->inputType, InputType::Mouse);

    // The manager is kept across the rows, so each row starts from the state the previous one
    // left. It begins as Mouse, which makes the first row a real change; Other leaves Touch in
    // place.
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

// The platform's presses reach the manager: a finger makes it Touch, the left button Mouse, and the other
// buttons are not bound.
TEST(InputManager, HearsEveryPressThePlatformReports) {
    // Built before the world, and so destroyed after it.
    engine::InputInjector platform;
    engine::HeadlessWorld headless;
    InputManager* input = engine::Object::Create("input")->AddComponent<InputManager>();

    platform.TouchDown(3, {100, 100});
    EXPECT_EQ(input->inputType, InputType::Touch);
    platform.TouchUp(3, {100, 100});
    // Sent while the type is Touch, so a bound right button would show up as Mouse.
    platform.PressMouse({100, 100}, 1);
    EXPECT_EQ(input->inputType, InputType::Touch) << "right button";
    platform.PressMouse({100, 100});
    EXPECT_EQ(input->inputType, InputType::Mouse);
}

TEST(InputManager, DisabledOrGoneMapHearsNothing) {
    engine::InputInjector platform;
    engine::HeadlessWorld headless;
    InputManager* input = engine::Object::Create("input")->AddComponent<InputManager>();
    input->SetEnabled(false);

    // Disabling stops direct calls to Press as well as platform events.
    input->Press(Device::Touchscreen);
    platform.TouchDown(1, {10, 10});
    EXPECT_EQ(input->inputType, InputType::Mouse);

    input->SetEnabled(true);
    engine::Object::Destroy(&input->gameObject());
    // Destruction waits for this step; afterwards input points at a destroyed manager and must not
    // be read.
    headless.Step();
    // Finger 1 has been down since the disabled part, so it is lifted before it presses again.
    platform.TouchUp(1, {10, 10});
    platform.TouchDown(1, {10, 10});  // reaches no destroyed manager
}

}  // namespace
}  // namespace game
