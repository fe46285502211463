// The kettle through the pointer: its life from the shelf to the washing cabinet, the drops it refuses
// (with and without the rejection shake), and the faults of its reset and of the places it never rests on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../KettleFixture.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using testing::KettleFixture;

long Count(const PreparationSteps& steps, Step step) {
    const auto& events = steps.GetStepEvents();
    return std::count_if(events.begin(), events.end(), [step](const StepEvent& e) { return e.step == step; });
}

struct HeatingPlace {
    const char* name;
    engine::Vector2 at;
    ItemLocation location;
};

class KettleLife : public KettleFixture, public ::testing::WithParamInterface<HeatingPlace> {};

// One kettle walked through every state, heated on either heating place; each stage checks what the
// kettle shows and logs.
TEST_P(KettleLife, FromTheShelfThroughThreePoursToTheWash) {
    const HeatingPlace place = GetParam();
    Kettle* kettle = KettleOnSlotB();
    ASSERT_NE(kettle, nullptr);
    EXPECT_EQ(kettle->itemLocation, ItemLocation::InPreparationSlot);
    EXPECT_EQ(kettle->pourAmount, 0);
    EXPECT_TRUE(kettle->preparationSteps.Exists(Step::InPreparation));

    // Filled at the samovar: hot water logged, the water runs, the lid is off, full after 1.4 s.
    MouseDrag(kSlotB, kTap);
    EXPECT_EQ(kettle->itemLocation, ItemLocation::InSamovarWaterArea);
    EXPECT_EQ(kettle->ingredientsIn, std::vector<Ingredient>{Ingredient::HotWater});
    EXPECT_TRUE(samovar->IsPouring());
    EXPECT_TRUE(kettle->IsLidOpen());
    Seconds(0.7f);
    EXPECT_NEAR(kettle->pourAmount, 1.5f, 0.1f);
    Seconds(0.8f);
    EXPECT_EQ(kettle->pourAmount, 3);
    EXPECT_TRUE(kettle->hasFilledToTop);
    EXPECT_FALSE(samovar->IsPouring());

    // Tea from the jar: one unit taken, the leaves logged.
    DropClump(kJar, kTap);
    EXPECT_EQ(kettle->ingredientsIn,
              (std::vector<Ingredient>{Ingredient::HotWater, Ingredient::BlackTeaLeaves}));
    EXPECT_EQ(jar->ingredientAmount, 9);

    // On the heat: the gauge rises 0.2 a second and the puffs play.
    MouseDrag(kTap, place.at);
    EXPECT_EQ(kettle->itemLocation, place.location);
    EXPECT_TRUE(kettle->isOnStove);
    EXPECT_TRUE(kettle->preparationSteps.Exists(Step::Heat));
    EXPECT_TRUE(kettle->IsPuffing());
    EXPECT_FALSE(kettle->IsLidOpen());
    Seconds(3.6f);
    EXPECT_NEAR(kettle->heatingGauge->fillAmount, 0.72f, 0.03f);

    // Off the heat by a tap: inside the zone, the star; the reading stays; it stays on the heating place.
    Tap(place.at);
    EXPECT_FALSE(kettle->isOnStove);
    EXPECT_EQ(kettle->itemLocation, place.location);
    Seconds(0.5f);
    EXPECT_TRUE(kettle->starImage->gameObject().activeSelf());
    const float reading = kettle->heatingGauge->fillAmount;
    EXPECT_TRUE(kettle->heatingGauge->IsInsideRange());

    // Three pours into cups; each hands over the contents and the heat reading and uses one pour.
    Zimbrel* cup = CupOnSlotA();
    ASSERT_NE(cup, nullptr);
    for (int pour = 1; pour <= 3; ++pour) {
        MouseDrag(place.at, kSlotA);
        EXPECT_TRUE(kettle->isPouring) << "pour " << pour;
        EXPECT_TRUE(cup->isPouringInto);
        Seconds(0.4f);
        Tap(kSlotA + engine::Vector2{0, -40});
        Seconds(0.5f);
        EXPECT_FALSE(kettle->isPouring);
        EXPECT_EQ(kettle->pourAmount, 3 - pour);
        EXPECT_EQ(kettle->itemLocation, place.location) << "back on its heating place";
    }
    EXPECT_EQ(Count(cup->preparationSteps, Step::Heat), 3);
    for (const StepEvent& e : cup->preparationSteps.GetStepEvents()) {
        if (e.step == Step::Heat) {
            EXPECT_FLOAT_EQ(e.amount, reading);
        }
    }

    // Empty and dirty: marked, pulsing, refusing ingredients.
    EXPECT_TRUE(kettle->preparationSteps.Exists(Step::NeedWashing));
    EXPECT_TRUE(kettle->requireRefillIndicator->activeSelf());
    EXPECT_TRUE(kettle->RefillPulse().IsPlaying());
    EXPECT_FALSE(kettle->AddIngredient(Ingredient::Sugar));
    EXPECT_TRUE(headless.log().Contains(engine::LogLevel::Info,
                                        "Container is empty and dirty, we can't put ingredients into it"));

    // Washed: into the pool.
    MouseDrag(place.at, kWashing);
    EXPECT_EQ(ActiveKettles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Places, KettleLife,
                         ::testing::Values(HeatingPlace{"SamovarTop", KettleFixture::kSamovarTop,
                                                        ItemLocation::InSamovarHeatingArea},
                                           HeatingPlace{"GasStove", KettleFixture::kStove,
                                                        ItemLocation::InGasStoveHeatingArea}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------ refusals

struct RefusalCase {
    const char* name;
    std::function<void(KettleFixture&)> arrange;  // the kettle stands on slot B
    engine::Vector2 dropAt;
    bool shaken;
};

class KettleRefusals : public KettleFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(KettleRefusals, SendTheKettleBackToItsSlot) {
    const RefusalCase c = GetParam();
    Kettle* kettle = KettleOnSlotB();
    ASSERT_NE(kettle, nullptr);
    c.arrange(*this);
    const size_t logged = kettle->preparationSteps.GetStepEvents().size();
    MouseDrag(kSlotB, c.dropAt, false);
    Release(c.dropAt);
    bool shaken = false;
    for (int i = 0; i < 60; ++i) {
        headless.Step();
        if (kettle->kettleBody->color().g < 0.99f) shaken = true;
    }
    EXPECT_EQ(shaken, c.shaken);
    EXPECT_EQ(kettle->CurrentSlot(), slotB);
    EXPECT_EQ(kettle->preparationSteps.GetStepEvents().size(), logged) << "nothing logged";
    EXPECT_FALSE(kettle->isOnStove);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KettleRefusals,
    ::testing::Values(
        RefusalCase{"HeatWithoutWater", [](KettleFixture&) {}, KettleFixture::kSamovarTop, true},
        RefusalCase{"TapWithWaterInIt", [](KettleFixture& t) { t.FillAtTap(); }, KettleFixture::kTap, true},
        RefusalCase{"HeatASecondTime",
                    [](KettleFixture& t) {
                        t.FillAtTap();
                        t.MouseDrag(KettleFixture::kSlotB, KettleFixture::kStove);
                        t.Seconds(0.5f);
                        t.MouseDrag(KettleFixture::kStove, KettleFixture::kSlotB);
                        t.Seconds(0.3f);
                    },
                    KettleFixture::kSamovarTop, true},
        RefusalCase{"ShelfWithIngredients", [](KettleFixture& t) { t.FillAtTap(); },
                    KettleFixture::kKettleShelf, true},
        RefusalCase{"Nowhere", [](KettleFixture&) {}, KettleFixture::kNowhere, false},
        RefusalCase{"ASlotForOtherTypes", [](KettleFixture&) {}, KettleFixture::kHandleOnly, false},
        RefusalCase{"ACupOffThePreparationSlots",
                    [](KettleFixture& t) {
                        t.FillAtTap();
                        Zimbrel* cup = t.CupOnSlotA();
                        cup->itemLocation = ItemLocation::InServing;
                    },
                    KettleFixture::kSlotA, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KettleFixture, AnEmptyKettleOnItsShelfGoesIntoThePoolAtOnce) {
    ASSERT_NE(KettleOnSlotB(), nullptr);
    MouseDrag(kSlotB, kKettleShelf);
    EXPECT_EQ(ActiveKettles(), 0u);
}

TEST_F(KettleFixture, AHeatedKettleRefusesPrimaryIngredientsButOpensItsRingForThem) {
    Kettle* kettle = KettleOnSlotB();
    FillAtTap();
    MouseDrag(kSlotB, kStove);
    Seconds(0.5f);
    MouseDrag(kStove, kSlotB);
    Seconds(0.3f);
    const size_t before = jar->ingredientAmount;
    DropClump(kJar, kSlotB);
    EXPECT_TRUE(headless.log().Contains(
        engine::LogLevel::Info, "Container is already heated, we can't put primary ingredients into it"));
    EXPECT_FALSE(kettle->IsLidOpen());
    EXPECT_EQ(static_cast<size_t>(jar->ingredientAmount), before) << "a refused clump takes nothing";
    EXPECT_EQ(kettle->ingredientsIn, std::vector<Ingredient>{Ingredient::HotWater});
}

TEST_F(KettleFixture, AFillDraggedAwayKeepsItsAmountAndResumesWhenItFliesBackToTheTap) {
    Kettle* kettle = KettleOnSlotB();
    MouseDrag(kSlotB, kTap);
    Seconds(0.7f);
    MouseDrag(kTap, kTap);  // refused: it holds water now; back to the tap
    Seconds(0.8f);
    EXPECT_EQ(kettle->itemLocation, ItemLocation::InSamovarWaterArea);
    EXPECT_EQ(Count(kettle->preparationSteps, Step::AddIngredient), 1) << "no second hot water";
    Seconds(1.0f);
    EXPECT_EQ(kettle->pourAmount, 3);
}

// ---------------------------------------------------------------------------------------- the faults

TEST_F(KettleFixture, AResetDuringTheFillStopsTheSamovarsWater) {
    Kettle* kettle = KettleOnSlotB();
    MouseDrag(kSlotB, kTap);
    Seconds(0.3f);
    ASSERT_TRUE(samovar->IsPouring());
    kettle->ResetState();
    EXPECT_FALSE(samovar->IsPouring());
}

TEST_F(KettleFixture, AResetLeavesTheRefillPulseRunningOnItsMarker) {
    Kettle* kettle = KettleOnSlotB();
    Seconds(0.5f);  // mid pulse: the marker is scaled up
    kettle->ResetState();
    EXPECT_TRUE(kettle->RefillPulse().IsPlaying());
    float smallest = 2;
    for (int frame = 0; frame < 42; ++frame) {  // one whole pulse: it comes back to its own size
        headless.Step();
        smallest = std::min(smallest, kettle->requireRefillIndicator->transform().localScale().x);
    }
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
}

class NeverRestsOn : public KettleFixture, public ::testing::WithParamInterface<ItemLocation> {};

TEST_P(NeverRestsOn, AKettleDroppedThereGoesBackToItsShelf) {
    Kettle* kettle = KettleOnSlotB();
    ASSERT_NE(kettle, nullptr);
    handleOnly->_slotLocation = GetParam();
    handleOnly->_acceptedItemTypes.clear();
    MouseDrag(kSlotB, kHandleOnly);
    Seconds(0.8f);
    EXPECT_EQ(ActiveKettles(), 0u);
    EXPECT_TRUE(handleOnly->IsEmpty());
    EXPECT_TRUE(table->IsDragLockFree());
}

INSTANTIATE_TEST_SUITE_P(Places, NeverRestsOn,
                         ::testing::Values(ItemLocation::Anywhere, ItemLocation::InServing));

}  // namespace
}  // namespace game
