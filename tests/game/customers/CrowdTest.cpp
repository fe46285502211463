// The crowd behind the counter: its size over a day and over a city's fifteen days, the front row filling
// before the rear, a front member stepping into the freed slot it stands nearest to, the leave order at
// the day's end, and the faults around its members: a pop-in left running on a member that leaves or is
// cleared, and a day's reset that forgot members still standing on screen.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/customers/BackgroundCrowd.h"
#include "game/customers/CounterFixture.h"
#include "game/scene/CrowdBuilder.h"

namespace game::testing {
namespace {

class CrowdTest : public CounterFixture {
public:
    void SetUp() override {
        CounterFixture::SetUp();
        // Enough general looks for a full crowd and a full counter.
        for (int i = 0; i < 16; ++i) {
            database.characterPresets.push_back(
                &Preset("crowd" + std::to_string(i), Location::Global, CustomerType::LocalAdult, Sex::Male));
        }
        // The crowd and the counter on screens of the reference size, as in the scene.
        engine::Object* counterScreen = manager->customerSlotRectTransforms[0]->parent()->parent();
        counterScreen->transform().SetSizeDelta({1920, 1080});
        engine::Object* screen = engine::Object::Create("CrowdScreen", canvas);
        screen->transform().SetSizeDelta({1920, 1080});
        engine::Object* standing = engine::Object::Create("Standing", screen);
        SceneBuilder builder(sceneSprites, ZV_ASSET_DIR);
        CrowdBuilder::Wire(CrowdBuilder::Build(builder, *screen, *standing), crowd());
        headless.Step();
    }
    BackgroundCrowd& crowd() { return manager->crowd; }
    void FixTarget(int target) {
        crowd().crowdDensityMin = target;
        crowd().crowdDensityMax = target;
    }
    // Every member, front row in anchor order, then the rear row.
    std::vector<engine::Object*> Members() {
        std::vector<engine::Object*> out;
        for (int layer = 0; layer < BackgroundCrowd::kLayers; ++layer) {
            const auto& anchors = layer == 0 ? crowd().crowdLayer1.anchors : crowd().crowdLayer2.anchors;
            for (size_t i = 0; i < anchors.size(); ++i) {
                if (const auto* member = crowd().Occupant(layer, i)) out.push_back(member->object.Get());
            }
        }
        return out;
    }
    static float Alpha(engine::Object* member) { return member->GetComponent<engine::Image>()->color().a; }
};

TEST_F(CrowdTest, SizeFollowsTheBellOverADayAndTheRampOverFifteenDays) {
    struct Case {
        int day;
        int hour, minute;
        int expected;
    } cases[] = {
        {1, 7, 30, 5},   {1, 13, 45, 5},   {1, 20, 0, 5},   // day 1: the minimum all day
        {15, 7, 30, 5},  {15, 13, 45, 10}, {15, 20, 0, 5},  // day 15: 5 at the ends, 10 at midday
        {8, 13, 45, 8},                                     // a peak of 7.5 goes to the even 8
        {15, 10, 40, 9},                                    // a quarter in: 5 + 5 sin(45.6°) = 8.59
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << " " << c.hour << ":" << c.minute);
        PlaceCity(Location::Erbil, c.day, c.hour, c.minute);
        EXPECT_EQ(crowd().GetTargetCrowdDensity(), c.expected);
    }
    // A peak of 6.5 goes to the even 6; equal ramp days keep the minimum.
    crowd().crowdDensityMax = 8;
    EXPECT_EQ(crowd().TargetDensity(8, 825, 450, 1200), 6);
    crowd().densityRampEndDay = crowd().densityRampStartDay;
    EXPECT_EQ(crowd().TargetDensity(15, 825, 450, 1200), 5);
}

TEST_F(CrowdTest, FillsTheFrontRowFirstAndTheRestAtTheRear) {
    FixTarget(7);  // six front places, eight rear ones
    for (int i = 0; i < 7; ++i) crowd().SpawnCustomerIntoEmptyAnchor();
    EXPECT_EQ(crowd().CountOccupants(0), 6);
    EXPECT_EQ(crowd().CountOccupants(1), 1);
    Seconds(3);
    // The target falling later changes nobody; only a promotion or the day's end takes members away.
    FixTarget(2);
    EXPECT_EQ(crowd().CountOccupants(0) + crowd().CountOccupants(1), 7);
}

TEST_F(CrowdTest, TheNearestFrontMemberStepsIntoTheFreedSlot) {
    crowd().closestCandidatesPoolSize = 1;
    FixTarget(6);
    for (int i = 0; i < 6; ++i) crowd().SpawnCustomerIntoEmptyAnchor();
    Seconds(1);
    // Slot 1 is fed by front places 2 and 3; place 3 stands nearer.
    const BackgroundCrowd::CrowdCustomer* nearest = crowd().Occupant(0, 3);
    ASSERT_NE(nearest, nullptr);
    const CustomerPresetScriptableObject* look = nearest->appearance.characterPreset;
    engine::Object* member = nearest->object.Get();
    ASSERT_TRUE(crowd().TryPromoteCrowdAppearanceToSlot(1));
    EXPECT_EQ(crowd().Occupant(0, 3), nullptr);
    ASSERT_EQ(manager->customerDataQueue.size(), 1u);
    EXPECT_EQ(manager->customerDataQueue.front()->customerAppearance.characterPreset, look);
    Seconds(1);
    EXPECT_FALSE(member->activeSelf()) << "back in the pool after its leave";
    EXPECT_EQ(engine::Tweens::Count(member), 0);
    // With no member whose nearest slot it is, a slot is never filled by promotion.
    crowd().ClearCrowd();
    EXPECT_FALSE(crowd().TryPromoteCrowdAppearanceToSlot(1));
}

TEST_F(CrowdTest, LeavesAtTheDaysEndFrontRowFirstOneAfterAnother) {
    FixTarget(3);
    for (int i = 0; i < 5; ++i) crowd().SpawnCustomerIntoEmptyAnchor();  // the last two at the rear
    ASSERT_EQ(crowd().CountOccupants(0), 3);
    ASSERT_EQ(crowd().CountOccupants(1), 2);
    Seconds(1);
    const std::vector<engine::Object*> members = Members();
    crowd().StartCrowdLeaveSequence();
    EXPECT_EQ(crowd().CountOccupants(0) + crowd().CountOccupants(1), 0);
    // The k-th member starts fading at 0.2 k s: at 0.1 + 0.2 k s exactly k + 1 have begun.
    for (size_t k = 0; k < members.size(); ++k) {
        Seconds(k == 0 ? 0.1f : 0.2f);
        for (size_t m = 0; m < members.size(); ++m) {
            EXPECT_EQ(Alpha(members[m]) < 1.0f, m <= k) << "member " << m << " at step " << k;
        }
    }
    Seconds(1);
    for (engine::Object* member : members) EXPECT_FALSE(member->activeSelf());
}

TEST_F(CrowdTest, NoTweenIsLeftOnAMemberClearedOrPromotedDuringItsPopIn) {
    struct Case {
        const char* name;
        bool promote;
    } cases[] = {{"cleared", false}, {"promoted", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crowd().closestCandidatesPoolSize = 1;
        FixTarget(1);
        crowd().SpawnCustomerIntoEmptyAnchor();
        std::vector<engine::Object*> members = Members();
        ASSERT_EQ(members.size(), 1u);
        Seconds(0.2f);  // still popping in
        if (c.promote) {
            int slot = -1;
            for (int s = 0; s < CounterBuilder::kSlots && slot < 0; ++s) {
                if (crowd().TryPromoteCrowdAppearanceToSlot(s)) slot = s;
            }
            ASSERT_GE(slot, 0);
            Seconds(1);
        } else {
            crowd().ClearCrowd();
        }
        EXPECT_EQ(engine::Tweens::Count(members[0]), 0);
        EXPECT_FALSE(members[0]->activeSelf());
        Seconds(3);  // a pop-in left running would have started the bob by now
        EXPECT_EQ(engine::Tweens::Count(members[0]), 0);
        for (CustomerController* customer : std::vector(manager->customerDataQueue))
            manager->CleanCustomer(*customer);
    }
}

TEST_F(CrowdTest, TheDaysResetSendsEveryStandingAndLeavingMemberBackToThePool) {
    FixTarget(4);
    for (int i = 0; i < 4; ++i) crowd().SpawnCustomerIntoEmptyAnchor();
    Seconds(1);
    crowd().crowdLeaveStaggerDelay = 1;  // the last ones still wait to leave at the reset
    const std::vector<engine::Object*> members = Members();
    crowd().StartCrowdLeaveSequence();
    Seconds(0.3f);
    crowd().SpawnCustomerIntoEmptyAnchor();
    const std::vector<engine::Object*> standing = Members();
    ASSERT_EQ(standing.size(), 1u);
    manager->ClearCrowdOccupants();
    EXPECT_EQ(crowd().CountOccupants(0) + crowd().CountOccupants(1), 0);
    for (engine::Object* member : members) {
        EXPECT_FALSE(member->activeSelf());
        EXPECT_EQ(engine::Tweens::Count(member), 0);
    }
    EXPECT_FALSE(standing[0]->activeSelf());
}

}  // namespace
}  // namespace game::testing
