/*
 * Checks which component Instance() gives as objects are created, destroyed and carried over scene
 * loads. Registering happens within AddComponent, while destruction waits for the next Step, so
 * the order of these calls matters. Manager counts its callbacks to show which components did
 * their work.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/foundation/runtime/PersistentSingleton.h"
#include "game/foundation/runtime/Singleton.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

// The counters are static: they add up over all Manager components and keep their values between
// tests until SetUp resets them.
struct Manager : Singleton<Manager> {
    static inline int created = 0;
    static inline int started = 0;
    void OnInstanceAwake() override { ++created; }
    void Start() override { ++started; }
};

// The template argument gives Kept an instance of its own, apart from Manager's.
struct Kept : PersistentSingleton<Kept> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::created = 0;
        Manager::started = 0;
    }
    engine::HeadlessWorld headless;
};

TEST_F(SingletonTest, FirstStaysAndDuplicateDoesNoWork) {
    Manager* first = engine::Object::Create("first")->AddComponent<Manager>();
    engine::Object* secondObject = engine::Object::Create("second");
    // The duplicate is known as soon as AddComponent returns, before a frame has run.
    EXPECT_TRUE(secondObject->AddComponent<Manager>()->isDuplicate());
    // Unlike a plain pointer, a handle can be tested after its object is destroyed.
    engine::Handle<engine::Object> secondHandle(secondObject);
    headless.Step();

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_FALSE(secondHandle);      // really destroyed at the end of the frame
    EXPECT_EQ(Manager::created, 1);  // the duplicate skipped the subclass's creation work
    EXPECT_EQ(Manager::started, 1);
}

TEST_F(SingletonTest, NextOneRegistersAfterTheFirstIsDestroyed) {
    engine::Object* firstObject = engine::Object::Create("first");
    firstObject->AddComponent<Manager>();
    engine::Object::Destroy(firstObject);
    headless.Step();
    // The emptied instance is what lets the next Manager register instead of counting as a
    // duplicate.
    EXPECT_EQ(Manager::Instance(), nullptr);

    Manager* next = engine::Object::Create("next")->AddComponent<Manager>();

    EXPECT_EQ(Manager::Instance(), next);
    EXPECT_EQ(Manager::created, 2);
}

TEST_F(SingletonTest, QuitClearsTheInstance) {
    engine::Object::Create("manager")->AddComponent<Manager>();
    headless.world().Quit();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, PersistentOneSurvivesSceneLoads) {
    // Creates Kept inside a loaded scene, which the second BuildScene then replaces.
    headless.BuildScene([](engine::Scene&) {});
    Kept* kept = engine::Object::Create("kept")->AddComponent<Kept>();

    headless.BuildScene([](engine::Scene&) {});
    headless.Step();

    EXPECT_EQ(Kept::Instance(), kept);
}

}  // namespace
}  // namespace game
