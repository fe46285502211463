#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace engine {
namespace {

// Every press start the platform reports, with its device, in order.
class PointerPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        id = Input::AddPressListener([this](const PointerPress& p) { presses.push_back(p); });
    }
    void TearDown() override { Input::RemovePressListener(id); }

    InputInjector input;
    uint64_t id = 0;
    std::vector<PointerPress> presses;
};

TEST_F(PointerPressTest, EachButtonOrFingerGoingDownIsOnePressOfItsDevice) {
    input.PressMouse({10, 20});
    input.PressMouse({10, 20});  // still down: no new press
    input.ReleaseMouse({10, 20});
    input.PressMouse({30, 40}, 1);
    input.TouchDown(7, {50, 60});
    input.TouchMove(7, {55, 65});  // a moving finger presses nothing
    input.TouchDown(8, {70, 80});
    input.TouchUp(7, {55, 65});
    input.TouchDown(7, {90, 100});  // the lifted finger's id, down again

    const struct {
        PointerDevice device;
        int button;
        int32_t finger;
        Vector2 at;
    } expected[] = {
        {PointerDevice::Mouse, 0, 0, {10, 20}},        {PointerDevice::Mouse, 1, 0, {30, 40}},
        {PointerDevice::Touchscreen, 0, 7, {50, 60}},  {PointerDevice::Touchscreen, 0, 8, {70, 80}},
        {PointerDevice::Touchscreen, 0, 7, {90, 100}},
    };
    ASSERT_EQ(presses.size(), std::size(expected));
    for (size_t i = 0; i < presses.size(); ++i) {
        EXPECT_EQ(presses[i].device, expected[i].device) << i;
        EXPECT_EQ(presses[i].button, expected[i].button) << i;
        EXPECT_EQ(presses[i].fingerId, expected[i].finger) << i;
        EXPECT_EQ(presses[i].position, expected[i].at) << i;
    }
}

TEST_F(PointerPressTest, ListenersOutliveResetAndLeaveWhenRemoved) {
    Input::Reset();
    input.TouchDown(1, {0, 0});
    EXPECT_EQ(presses.size(), 1u);
    // A listener that removes itself while being called is safe, and the others still hear the press.
    uint64_t self = 0;
    int selfCalls = 0;
    self = Input::AddPressListener([&](const PointerPress&) {
        ++selfCalls;
        Input::RemovePressListener(self);
    });
    input.PressMouse({0, 0});
    input.ReleaseMouse({0, 0});
    input.PressMouse({0, 0});
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(presses.size(), 3u);
}

}  // namespace
}  // namespace engine
