/*
 * Checks who hears a raised GameEvents event, and in what order. Listeners append to calls, which
 * is compared with the exact expected sequence. The events are static, so subscriptions outlast a
 * test unless they are cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/runtime/GameEvents.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

struct Listener : engine::Component {};

class GameEventsTest : public ::testing::Test {
protected:
    // The listeners capture the fixture or a test's locals by reference; left subscribed, they
    // would dangle in the next test.
    void TearDown() override { GameEvents::ClearAll(); }
    engine::HeadlessWorld headless;
    std::vector<std::string> calls;
};

TEST_F(GameEventsTest, ListenersRunInSubscriptionOrderOncePerSubscription) {
    auto a = [&](ScreenID s) { calls.push_back("a" + std::to_string(static_cast<int>(s))); };
    GameEvents::ScreenOpenStarted.AddListener(a);
    GameEvents::ScreenOpenStarted.AddListener([&](ScreenID) { calls.push_back("b"); });
    // The same callable added again gets an id of its own, and removing that id drops just the
    // later subscription: a6, b, a6 becomes a3, b. Shop is screen 6, Customer 3.
    const auto again = GameEvents::ScreenOpenStarted.AddListener(a);

    GameEvents::RaiseScreenOpenStarted(ScreenID::Shop);
    GameEvents::ScreenOpenStarted.RemoveListener(again);
    GameEvents::RaiseScreenOpenStarted(ScreenID::Customer);

    EXPECT_EQ(calls, (std::vector<std::string>{"a6", "b", "a6", "a3", "b"}));
}

TEST_F(GameEventsTest, ChangesDuringARaise) {
    engine::Object* owner = engine::Object::Create("owner");
    Listener* component = owner->AddComponent<Listener>();
    // Filled in after the first listener is subscribed, hence the capture by reference.
    engine::ListenerId removed = 0;
    bool firstRaise = true;

    GameEvents::EndOfDayTriggered.AddListener([&] {
        calls.push_back("first");
        // Later raises stop here; otherwise each would subscribe another "added" listener.
        if (!firstRaise) return;
        firstRaise = false;
        GameEvents::EndOfDayTriggered.RemoveListener(removed);
        engine::Object::Destroy(owner);  // deferred, but its listener must not hear this raise
        GameEvents::EndOfDayTriggered.AddListener([&] { calls.push_back("added"); });
    });
    removed = GameEvents::EndOfDayTriggered.AddListener([&] { calls.push_back("removed"); });
    GameEvents::EndOfDayTriggered.AddListener([&] { calls.push_back("destroyed"); }, component);
    GameEvents::EndOfDayTriggered.AddListener([&] { calls.push_back("last"); });

    GameEvents::RaiseEndOfDayTriggered();
    // A listener added during a raise waits for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));

    calls.clear();
    // Ends the frame, so the deferred destruction is carried out before the second raise.
    headless.Step();
    GameEvents::RaiseEndOfDayTriggered();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "added"}));
}

TEST_F(GameEventsTest, RaisingWithoutListenersDoesNothing) {
    GameEvents::RaiseScreenOpenFinished(ScreenID::MainMenu);
    GameEvents::RaiseTimeOfDayChanged(GameTime(7, 30));
    EXPECT_EQ(GameEvents::ScreenOpenFinished.listenerCount(), 0u);
}

}  // namespace
}  // namespace game
