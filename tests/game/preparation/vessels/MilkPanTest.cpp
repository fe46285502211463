// The milk pan through the pointer: its life from the shelf through the heating game and three pours to
// the wash, filled with milk or at the tap, with either result; the drops it refuses; and the faults of
// its reset, of the places it never rests on and of a drag that begins while it flies back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../MilkPanFixture.h"
#include "engine/ui/PointerEventData.h"

namespace game {
namespace {

using testing::MilkPanFixture;

// Tells one entry from several, which Exists cannot do; gives 0 when the step was never logged.
long Count(const PreparationSteps& steps, Step step) {
    const auto& events = steps.GetStepEvents();
    return std::count_if(events.begin(), events.end(), [step](const StepEvent& e) { return e.step == step; });
}

struct LifeCase {
    const char* name;
    bool milk;  // filled from the milk jar, or with hot water at the tap
    // The result the heating game is played to, and the foamAmount expected afterwards. From 1
    // upwards the cup's log reads as foamy.
    float result;
};

class PanLife : public MilkPanFixture, public ::testing::WithParamInterface<LifeCase> {};

// One pan goes through the whole chain, so each stage relies on the state left by the one before:
// filled, heated once, poured three times, then washed.
TEST_P(PanLife, FromTheShelfThroughTheGameAndThreePoursToTheWash) {
    const LifeCase c = GetParam();
    MilkPan* pan = PanOnSlotB();
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(pan->preparationSteps.Exists(Step::InPreparation));

    if (c.milk) {
        PourMilk();
        EXPECT_EQ(pan->ingredientsIn, std::vector<Ingredient>{Ingredient::Milk});
        EXPECT_FLOAT_EQ(SupplyCost(), kMilkCost);
    } else {
        FillAtTap();
        EXPECT_EQ(pan->ingredientsIn, std::vector<Ingredient>{Ingredient::HotWater});
        // The water must have stopped by itself once the pan was full.
        EXPECT_FALSE(samovar->IsPouring());
    }
    EXPECT_EQ(pan->pourAmount, 3);

    // On the stove the game opens for it; the pan waits there for the result.
    MouseDrag(kSlotB, kStove);
    // The pan has to stay on the stove while the game is open, since the result is given to it
    // there.
    EXPECT_EQ(pan->itemLocation, ItemLocation::InGasStoveHeatingArea);
    EXPECT_TRUE(miniGame->IsOpen());
    EXPECT_TRUE(pan->IsHeatingNow());
    PlayTo(c.result);
    EXPECT_FALSE(pan->AwaitsHeat());
    // One game must log one Heat step, whatever its result.
    ASSERT_EQ(Count(pan->preparationSteps, Step::Heat), 1);
    EXPECT_FLOAT_EQ(pan->foamAmount, c.result);

    // Three pours; each cup gets the foam reading and the fixed heat; the level drains over 5 s.
    for (int pour = 1; pour <= 3; ++pour) {
        // Each round takes a new cup, because the last one was washed at the end of the round
        // before. The counts and the average heat below therefore come from a single pour.
        Zimbrel* cup = CupOnSlotA();
        ASSERT_NE(cup, nullptr);
        // Read before the drag, since the level is already sinking once the pan is dropped on the
        // cup.
        const float start = pan->liquidImage->transform().anchoredPosition().y;
        MouseDrag(kStove, kSlotA);
        ASSERT_TRUE(pan->isPouring) << "pour " << pour;
        EXPECT_TRUE(pan->IsDraining());
        Seconds(1.0f);
        const float drained = start - pan->liquidImage->transform().anchoredPosition().y;
        // The first two pours each lower the liquid by a quarter of its height and the last by the
        // remaining half. With a height of 100, a first pour drains 25 over 5 s, so about 5 after
        // one second, give or take 1.25.
        const float oneLevel = pan->liquidImage->transform().rect().height * (pour == 3 ? 0.5f : 0.25f);
        EXPECT_NEAR(drained, oneLevel * 0.2f, oneLevel * 0.05f) << "a fifth of the way after one second";
        // Ends the pour long before its 5 s are over, yet a whole pour is used up: pourAmount
        // still drops by one.
        Tap(kSlotA + engine::Vector2{0, -40});
        Seconds(0.5f);
        EXPECT_FALSE(pan->isPouring);
        EXPECT_EQ(pan->pourAmount, 3 - pour);
        EXPECT_EQ(pan->itemLocation, ItemLocation::InGasStoveHeatingArea) << "back on the stove";
        const PreparationSteps& log = cup->preparationSteps;
        ASSERT_EQ(Count(log, Step::MilkFoam), 1);
        EXPECT_EQ(log.IsMilkFoamy(), c.result >= 1) << "1.0 is foamy";
        // The heat is perfect for either game result; only the foam differs between the cases.
        EXPECT_EQ(log.GetAverageHeatAmountRelativeToGreenZone(),
                  PreparationSteps::HeatComparision::PerfectHeat);
        // Clears slot A for the next round's cup.
        MouseDrag(kSlotA, kWashing);
    }

    EXPECT_TRUE(pan->IsEmptyAndDirty());
    EXPECT_TRUE(pan->requireRefillIndicator->activeSelf());
    // An empty, used pan refuses even an optional ingredient until it is washed.
    EXPECT_FALSE(pan->AddIngredient(Ingredient::Sugar));
    MouseDrag(kStove, kWashing);
    EXPECT_EQ(ActivePans(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanLife,
                         ::testing::Values(LifeCase{"MilkPerfect", true, 0}, LifeCase{"MilkFoamy", true, 1},
                                           LifeCase{"WaterFromTheTap", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Milk sets the amount to 3 instead of adding to it. The tap has given about 1 pour by then, so
// adding 3 would end near 4.
TEST_F(MilkPanFixture, MilkFillsThePanToThreePoursAtOnceNeverMore) {
    MilkPan* pan = PanOnSlotB();
    MouseDrag(kSlotB, kTap);
    Seconds(0.5f);  // a third of the tap fill
    PourMilk(kTap);
    EXPECT_EQ(pan->pourAmount, 3);
    EXPECT_FALSE(samovar->IsPouring()) << "the tap has nothing left to fill";
    // Longer than the rest of the tap fill would take, so a fill still running would show up as an
    // amount above 3.
    Seconds(2.0f);
    EXPECT_EQ(pan->pourAmount, 3);
    // The water already in the pan is kept, and the order is that of adding.
    EXPECT_EQ(pan->ingredientsIn, (std::vector<Ingredient>{Ingredient::HotWater, Ingredient::Milk}));
}

// ------------------------------------------------------------------------------------------ refusals

struct RefusalCase {
    const char* name;
    // Has to leave the pan on slot B, because the test picks it up there.
    std::function<void(MilkPanFixture&)> arrange;  // the pan stands on slot B
    engine::Vector2 dropAt;
    // Whether the refusal also tints the pan's body, or the pan just flies back.
    bool shaken;
};

class PanRefusals : public MilkPanFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PanRefusals, SendThePanBackToItsSlot) {
    const RefusalCase c = GetParam();
    MilkPan* pan = PanOnSlotB();
    ASSERT_NE(pan, nullptr);
    c.arrange(*this);
    // Taken after arrange, so the steps logged by the setup are not mistaken for steps logged by
    // the refused drop.
    const size_t logged = pan->preparationSteps.GetStepEvents().size();
    MouseDrag(kSlotB, c.dropAt, false);
    // Released by a call of its own, so the loop below can watch the return frame by frame.
    Release(c.dropAt);
    bool shaken = false;
    for (int i = 0; i < 60; ++i) {
        headless.Step();
        // The shake shows as a passing drop in the body's green, so every frame is sampled;
        // looking only at the end could miss it. Sixty frames outlast the return of about half a
        // second.
        if (pan->milkpotBody->color().g < 0.99f) shaken = true;
    }
    EXPECT_EQ(shaken, c.shaken);
    EXPECT_EQ(pan->CurrentSlot(), slotB);
    EXPECT_EQ(pan->preparationSteps.GetStepEvents().size(), logged) << "nothing logged";
    EXPECT_FALSE(miniGame->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanRefusals,
    ::testing::Values(
        RefusalCase{"StoveWithoutLiquid", [](MilkPanFixture&) {}, MilkPanFixture::kStove, true},
        RefusalCase{"TapWithMilk", [](MilkPanFixture& t) { t.PourMilk(); }, MilkPanFixture::kTap, true},
        RefusalCase{"StoveWhenHeated",
                    [](MilkPanFixture& t) {
                        t.PourMilk();
                        t.HeatOnStove(0);
                        // HeatOnStove leaves the pan on the stove, so it is carried back and given
                        // time to settle before the refused drag starts.
                        t.MouseDrag(MilkPanFixture::kStove, MilkPanFixture::kSlotB);
                        t.Seconds(0.5f);
                    },
                    MilkPanFixture::kStove, true},
        RefusalCase{"TheSamovarTop", [](MilkPanFixture& t) { t.PourMilk(); }, MilkPanFixture::kSamovarTop,
                    true},
        RefusalCase{"ACupBeforeHeating",
                    [](MilkPanFixture& t) {
                        t.PourMilk();
                        // Without a cup the pan would land on the empty slot A, which accepts it,
                        // and nothing would be refused.
                        t.CupOnSlotA();
                    },
                    MilkPanFixture::kSlotA, true},
        RefusalCase{"ASlotForOtherTypes", [](MilkPanFixture&) {}, MilkPanFixture::kHandleOnly, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the frames until the return ends: 0.46 s is about 28 frames at 60 a second. The cap of
// 120 keeps a pan that never arrives from hanging the test.
TEST_F(MilkPanFixture, AShakenReturnReachesItsSlotInAboutHalfASecond) {
    MilkPan* pan = PanOnSlotB();
    MouseDrag(kSlotB, kStove);  // no liquid: refused
    int frames = 0;
    while (pan->IsReturning() && frames < 120) {
        headless.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.46f, 0.04f);
    EXPECT_EQ(pan->CurrentSlot(), slotB);
    // The return must not leave the pan at a changed size.
    EXPECT_FLOAT_EQ(pan->transform().localScale().x, pan->normalScale);
}

// ---------------------------------------------------------------------------------------- the faults

TEST_F(MilkPanFixture, AResetWhileItsGameRunsClosesTheGameAndLogsNoHeat) {
    MilkPan* pan = PanOnSlotB();
    PourMilk();
    MouseDrag(kSlotB, kStove);
    Seconds(2.0f);
    ASSERT_TRUE(miniGame->IsOpen());
    pan->ResetState();
    EXPECT_FALSE(miniGame->IsOpen());
    // As long as the next test allows a whole game to finish, so a late result would have had time
    // to be logged.
    Seconds(10.0f);
    EXPECT_FALSE(pan->preparationSteps.Exists(Step::Heat));
}

// Covers the gap between the end of the game and the delivery of its result. A pan reset in that
// gap must not receive the Heat step of its earlier use.
TEST_F(MilkPanFixture, AResultForAPanResetDuringTheFadeIsIgnored) {
    MilkPan* pan = PanOnSlotB();
    PourMilk();
    MouseDrag(kSlotB, kStove);
    // Stops at the first finished frame, while the result is still on its way; the limit is 600
    // frames.
    for (int i = 0; i < 60 * 10 && !miniGame->isFinished(); ++i) headless.Step();
    ASSERT_TRUE(miniGame->IsFinishing());
    pan->ResetState();
    Seconds(1.0f);
    EXPECT_FALSE(pan->preparationSteps.Exists(Step::Heat));
}

TEST_F(MilkPanFixture, AnotherPansResetLeavesThisPansGameRunning) {
    MilkPan* pan = PanOnSlotB();
    PourMilk();
    MouseDrag(kPanShelf, kSlotA);
    Seconds(0.3f);
    auto pans = engine::Object::FindObjectsOfType<MilkPan>(false);
    ASSERT_EQ(pans.size(), 2u);
    // The search may return the two pans in either order, so the other one is picked by comparing
    // pointers.
    MilkPan* other = pans[0] == pan ? pans[1] : pans[0];
    MouseDrag(kSlotB, kStove);
    ASSERT_TRUE(miniGame->IsOpen());
    other->ResetState();
    EXPECT_TRUE(miniGame->IsOpen());
    // An open game is not enough: its result must still reach the pan on the stove.
    PlayTo(1);
    EXPECT_TRUE(pan->preparationSteps.Exists(Step::Heat));
}

// The samovar pours on the pan's behalf, so a reset has to stop the water too, not just clear the
// pan.
TEST_F(MilkPanFixture, AResetDuringTheTapFillStopsTheSamovarsWater) {
    MilkPan* pan = PanOnSlotB();
    MouseDrag(kSlotB, kTap);
    Seconds(0.3f);
    ASSERT_TRUE(samovar->IsPouring());
    pan->ResetState();
    EXPECT_FALSE(samovar->IsPouring());
}

// Its touch area is off while it flies, so only a drag handed on to it can begin then.
TEST_F(MilkPanFixture, ADragBegunDuringAReturnFinishesThatReturnFirst) {
    MilkPan* pan = PanOnSlotB();
    MouseDrag(kSlotB, kStove);  // refused: flies back with a shake
    // A tenth of a second, well inside the return of about 0.46 s.
    headless.Step(6);
    ASSERT_TRUE(pan->IsReturning());
    engine::PointerEventData data;
    pan->OnBeginDrag(data);
    // The drag must complete the flight at once. Otherwise the pan would have no slot to remember
    // as its starting point, and a refused drop could not send it back.
    EXPECT_FALSE(pan->IsReturning());
    EXPECT_TRUE(table->IsDragging(pan->gameObject()));
    EXPECT_EQ(pan->SlotBeforeDrag(), slotB) << "it was back in its slot when the drag began";
    // The handlers are called directly, so the test itself names the object under the pointer;
    // OnEndDrag takes its drop target from here.
    data.pointerCurrentRaycast.gameObject = &slotA->gameObject();
    pan->OnEndDrag(data);
    Seconds(0.5f);
    EXPECT_EQ(pan->CurrentSlot(), slotA);
    EXPECT_TRUE(slotB->IsEmpty());
    // The cut-off return and the drag must not leave the table locked.
    EXPECT_TRUE(table->IsDragLockFree());
}

struct RestCase {
    const char* name;
    ItemLocation location;
    bool backToItsSlot;  // or, as a kettle, shaken back to its shelf
};

class PanNeverRestsOn : public MilkPanFixture, public ::testing::WithParamInterface<RestCase> {};

// Turns the handle-only slot into one with the location under test, then checks that the pan
// leaves it and that the drag lock is released.
TEST_P(PanNeverRestsOn, APanDroppedThereIsNotLeftThere) {
    const RestCase c = GetParam();
    MilkPan* pan = PanOnSlotB();
    ASSERT_NE(pan, nullptr);
    handleOnly->_slotLocation = c.location;
    // With its usual list this slot turns a pan away by type, and the location would never be what
    // decides.
    handleOnly->_acceptedItemTypes.clear();
    MouseDrag(kSlotB, kHandleOnly);
    Seconds(0.8f);
    EXPECT_TRUE(handleOnly->IsEmpty());
    EXPECT_TRUE(table->IsDragLockFree());
    if (c.backToItsSlot) {
        EXPECT_EQ(pan->CurrentSlot(), slotB);
    } else {
        // Back on the shelf means back in the pool, so no active pan is left.
        EXPECT_EQ(ActivePans(), 0u);
    }
}

// The samovar top refuses a pan as it does in PanRefusals, so the pan keeps its slot; the other
// two locations send it to the shelf.
INSTANTIATE_TEST_SUITE_P(Places, PanNeverRestsOn,
                         ::testing::Values(RestCase{"Anywhere", ItemLocation::Anywhere, false},
                                           RestCase{"InServing", ItemLocation::InServing, false},
                                           RestCase{"TheSamovarTop", ItemLocation::InSamovarHeatingArea,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
