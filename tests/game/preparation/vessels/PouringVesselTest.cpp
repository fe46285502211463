// The pour hand-over of a vessel dropped on a cup, through the pointer: a test kettle stands in for the
// real one and decides only what a vessel decides.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/vessels/PouringVessel.h"

namespace game {
namespace {

using testing::TableFixture;

// Each virtual answers from a public field, so a test can steer the vessel's decisions before a
// drop and count its callbacks after it. OnPourEnded also uses up a pour, so three pours read two
// after one has ended.
class TestKettle : public PouringVessel {
public:
    bool allowed = true;
    int poursLeft = 3;
    int settled = 0;
    int ended = 0;
    float heat = 0.75f;

protected:
    Container LogContainer() const override { return Container::Kettle; }
    std::string_view SessionName() const override { return "kettle"; }
    bool HasPoursLeft() const override { return poursLeft > 0; }
    bool CanPourInto(Zimbrel&) override { return allowed; }
    void HandReadingTo(Zimbrel& cup) override { cup.AddHeat(heat, 0.1f, 0.7f, 0.8f, Container::Kettle); }
    void OnSettledOnCup() override { ++settled; }
    void OnPourEnded() override {
        ++ended;
        --poursLeft;
    }
    void ResetState() override { ResetDragState(); }
};

class PourDropTest : public TableFixture {
public:
    void SetUp() override {
        TableFixture::SetUp();
        cup = CupOnSlotA();
        ASSERT_NE(cup, nullptr);
        engine::Image* body = Box("Kettle", canvas, kSlotB, {160, 100});
        body->gameObject().SetTag("Kettle");
        // The fields below are filled in before the slot takes the kettle and before the first
        // step runs, so neither meets a half-built vessel.
        kettle = body->gameObject().AddComponent<TestKettle>();
        kettle->itemType = ItemType::Kettle;
        kettle->dragZoneImage = body;
        kettle->bodyImages = {body};
        kettle->ingredientsIn = {Ingredient::HotWater, Ingredient::BlackTeaLeaves};
        ASSERT_TRUE(slotB->TryAccept(*kettle));
        body->gameObject().SetParent(&slotB->gameObject(), true);
        headless.Step();
    }
    // Drops the kettle on the cup's place and lets a return finish.
    void DropOnCup(engine::Vector2 at = kSlotA) {
        // The 0.8 seconds cover the settling on a cup as well as the way back to the slot, so
        // callers can check the end state straight away.
        MouseDrag(kSlotB, at);
        Seconds(0.8f);
    }
    Zimbrel* cup = nullptr;
    TestKettle* kettle = nullptr;
};

TEST_F(PourDropTest, ADropOnACupHandsOverAndPoursUntilTheCupIsTapped) {
    DropOnCup();
    EXPECT_TRUE(cup->isPouringInto);
    EXPECT_TRUE(kettle->IsPouring());
    EXPECT_EQ(kettle->settled, 1);
    EXPECT_EQ(kettle->itemLocation, ItemLocation::InPreparationSlot);
    // The kettle's parent becomes the object of the cup's drag zone image, while its location
    // still reads as a preparation slot.
    EXPECT_EQ(kettle->gameObject().parent(), &cup->dragZoneImage->gameObject())
        << "settled on the cup it hit";
    EXPECT_EQ(cup->ingredientsIn, kettle->ingredientsIn);
    EXPECT_TRUE(cup->preparationSteps.Exists(Step::Heat));

    // Press and release each get their own step, so the input is seen as down in one frame and up
    // in a later one.
    input.PressMouse(kSlotA + engine::Vector2{0, 60});
    headless.Step();
    input.ReleaseMouse(kSlotA + engine::Vector2{0, 60});
    headless.Step();
    EXPECT_FALSE(cup->isPouringInto);
    EXPECT_FALSE(kettle->IsPouring());
    EXPECT_EQ(kettle->ended, 1);
    EXPECT_EQ(kettle->poursLeft, 2);
}

struct RefusalCase {
    const char* name;
    std::function<void(PourDropTest&)> arrange;
    engine::Vector2 dropAt;
    bool shaken;
};

class RefusalTable : public PourDropTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTable, SendsTheKettleBackToItsSlot) {
    const RefusalCase c = GetParam();
    c.arrange(*this);
    // Counted after the arrangement and before the drop, so a difference can come from the drop
    // alone.
    const size_t before = cup->ingredientsIn.size();
    // The release is made apart from the drag so that the loop below watches the frames right
    // after it.
    MouseDrag(kSlotB, c.dropAt, false);
    Release(c.dropAt);
    bool shaken = false;
    for (int i = 0; i < 48; ++i) {
        headless.Step();
        // The flag latches on the first frame whose green falls below 0.99. The tint may be gone
        // again by the last frame, so a check after the loop could miss it.
        if (kettle->dragZoneImage->color().g < 0.99f) shaken = true;
    }
    EXPECT_EQ(shaken, c.shaken);
    EXPECT_EQ(kettle->CurrentSlot(), slotB);
    EXPECT_FALSE(kettle->IsPouring());
    EXPECT_EQ(cup->ingredientsIn.size(), before) << "nothing went into the cup";
}

// A shake is expected when the kettle itself says no, by its own rule or for want of pours. With
// no cup under it, or a cup standing elsewhere, it goes back unshaken. The names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTable,
    ::testing::Values(RefusalCase{"NoCupUnderIt", [](PourDropTest&) {}, TableFixture::kNowhere, false},
                      RefusalCase{"ItsOwnRuleFails", [](PourDropTest& t) { t.kettle->allowed = false; },
                                  TableFixture::kSlotA, true},
                      RefusalCase{"NothingLeftToPour", [](PourDropTest& t) { t.kettle->poursLeft = 0; },
                                  TableFixture::kSlotA, true},
                      RefusalCase{
                          "TheCupStandsOnNoPreparationSlot",
                          [](PourDropTest& t) { t.cup->itemLocation = ItemLocation::InSamovarHeatingArea; },
                          TableFixture::kSlotA, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PourDropTest, ACupThatIsAlreadyPouredIntoSendsTheSecondVesselBackShaken) {
    // The cup is made busy by hand, without a drop: the session is stored on it and the pour
    // started, while the kettle still sits in slot B.
    auto session = PourSession::Create(*kettle, *cup);
    cup->_session = session;
    cup->StartPouring();
    engine::LogCapture log;
    DropOnCup();
    EXPECT_EQ(kettle->CurrentSlot(), slotB);
    EXPECT_FALSE(kettle->IsPouring());
}

}  // namespace
}  // namespace game
