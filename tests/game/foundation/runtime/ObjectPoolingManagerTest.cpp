/*
 * Follows a pooled clone through its life: built from a prefab, placed, returned and handed out
 * again. SetUp makes two parents, one of them scaled and moved, so that world and local values
 * differ. The prefab's build callback records the parent each clone had while it was built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::Object;
using engine::Vector3;

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = Object::Create("pool")->AddComponent<ObjectPoolingManager>();
        a = Object::Create("A");
        b = Object::Create("B");
        b->transform().SetLocalScale({2, 2, 2});
        b->transform().SetPosition({100, 50, 0});
        // Reads the parent during the build, before the pool moves the clone to the requested one.
        prefab.build = [this](Object& root) { builtUnder.push_back(root.parent()); };
    }

    engine::HeadlessWorld headless;
    engine::Prefab prefab{"cup", nullptr};
    std::vector<Object*> builtUnder;
    ObjectPoolingManager* pool = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
};

TEST_F(PoolTest, EveryCloneIsBuiltUnderTheFirstParentThenPlaced) {
    Object* first = pool->SpawnObject(prefab, a, {1, 2, 0}, 0);
    Object* second = pool->SpawnObject(prefab, b, {3, 4, 0}, 0);
    Object* third = pool->SpawnObject(prefab, b, {5, 6, 0}, 0);

    EXPECT_EQ(first->parent(), a);
    EXPECT_EQ(second->parent(), b);
    EXPECT_EQ(third->parent(), b);
    // The second and third clones were requested under b, but were built under a, the parent of
    // the first spawn, and then moved.
    EXPECT_EQ(builtUnder, (std::vector<Object*>{a, a, a}));
}

TEST_F(PoolTest, SpawnedCloneIsActiveAtThePoseWithUnitWorldScale) {
    Object* clone = pool->SpawnObject(prefab, a, {0, 0, 0}, 0);
    // Leaves a changed scale behind, so reuse has to reset it.
    clone->transform().SetLocalScale({3, 3, 3});
    pool->ReturnObjectToPool(clone);

    Object* again = pool->SpawnObject(prefab, b, {10, 20, 0}, 90);

    // The same object comes back, so the checks below concern reuse and not a new build.
    ASSERT_EQ(again, clone);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->parent(), b);
    // The pose is in world space: b sits at 100, 50 with scale 2, so the clone's local position
    // becomes -45, -15. World scale 1 likewise means a local scale of 0.5.
    const Vector3 position = again->transform().position();
    EXPECT_NEAR(position.x, 10, 1e-4);
    EXPECT_NEAR(position.y, 20, 1e-4);
    EXPECT_NEAR(again->transform().rotationZ(), 90, 1e-4);
    // Scale one is set before the move under the scaled parent, which keeps the world scale.
    EXPECT_NEAR(again->transform().lossyScale().x, 1, 1e-5);
}

// Returning also moves the clone from its last parent to the manager's own object.
TEST_F(PoolTest, ReturnedCloneWaitsInactiveUnderTheManager) {
    Object* clone = pool->SpawnObject(prefab, a, {0, 0, 0}, 0);
    pool->ReturnObjectToPool(clone);

    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(clone->parent(), &pool->gameObject());
    EXPECT_EQ(pool->IdleCount(prefab), 1u);
}

TEST_F(PoolTest, DoubleReturnIsRefusedSoACloneIsNeverHandedOutTwice) {
    Object* clone = pool->SpawnObject(prefab, a, {0, 0, 0}, 0);
    pool->ReturnObjectToPool(clone);
    pool->ReturnObjectToPool(clone);

    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Warning,
                                        "Trying to return an object that is already in the pool: cup"));
    // One clone is idle, so the first spawn takes it and the second has to build another. Had the
    // second return been accepted, both could be the same object.
    Object* one = pool->SpawnObject(prefab, a, {0, 0, 0}, 0);
    Object* two = pool->SpawnObject(prefab, a, {0, 0, 0}, 0);
    EXPECT_NE(one, two);
}

// An object made outside the pool is neither deactivated nor moved; the return ends with a warning
// that names it.
TEST_F(PoolTest, ObjectNeverHandedOutIsLeftAlone) {
    Object* stranger = Object::Create("stranger", a);
    pool->ReturnObjectToPool(stranger);

    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Warning,
                                        "Trying to return an object that is not pooled: stranger"));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), a);
}

}  // namespace
}  // namespace game
