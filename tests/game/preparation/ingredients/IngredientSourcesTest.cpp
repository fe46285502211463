// The jars, their clumps, a source dragged itself and the sweets plate, through the pointer: what goes into
// the vessels, what each refill, top-up, sweet and use is charged, and the day's supply cost.
#include <gtest/gtest.h>

#include <string>

#include "../KettleFixture.h"
#include "game/foundation/save/Statistics.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"

namespace game {
namespace {

using testing::KettleFixture;

// Drives ingredient sources with simulated taps and drops, then compares stock, vessel contents,
// cash and the day's supply cost. The tests share the fixture's jar, sweets plate, customer and
// game, and let time pass with Seconds wherever a refill or flight has to end. TopUps runs one
// top-up test over a table of cases, and SourceTest puts a further source on the canvas before
// each of its tests. A jar is paid for when it is refilled, a dragged source when it is used, and
// a sweet when it is handed over.
class JarTest : public KettleFixture {
public:
    // A kettle of hot water on slot B, ready for tea.
    Kettle* WaterOnSlotB() {
        // The kettle must stand on its slot before the tap fills it. It then holds HotWater and
        // nothing else, which the refused-clump test compares against exactly.
        Kettle* kettle = KettleOnSlotB();
        FillAtTap();
        return kettle;
    }
    // Searches the whole scene and keeps the clumps whose back reference is this container, so the
    // sweets plate's clump is not counted for the jar.
    size_t LiveClumps(const IngredientContainer& container) {
        size_t live = 0;
        for (IngredientClump* clump : engine::Object::FindObjectsOfType<IngredientClump>(false)) {
            if (clump->ingredientContainer.Get() == &container) ++live;
        }
        return live;
    }
};

// ------------------------------------------------------------------------------------------- refills

TEST_F(JarTest, AnEmptyJarTappedIsChargedOnceForTheWholeJarAndFillsAlongTheEasedTimer) {
    // Ten units are a full jar. Emptying it this way costs nothing, because the checks after the
    // tap find one jar's charge and no more.
    ASSERT_TRUE(jar->UseIngredient(10));
    EXPECT_TRUE(jar->refillIndicatorImage->gameObject().activeSelf());
    Tap(kJar);
    EXPECT_FLOAT_EQ(Cash(), 100 - 10 * kTeaCost);
    EXPECT_FLOAT_EQ(SupplyCost(), 10 * kTeaCost);
    EXPECT_FALSE(jar->refillIndicatorImage->gameObject().activeSelf());
    // The refill takes 1 s, and InOutSine gives 0.5 at half time, so 0.5 * 10 = 5 units.
    Seconds(0.5f);
    EXPECT_EQ(jar->ingredientAmount, 5) << "half way under InOutSine";
    Tap(kJar);  // taps while refilling are ignored
    // Brings the total to 1.1 s, just past the refill's end. Had the second tap counted, the
    // supply cost below would be twice as high.
    Seconds(0.6f);
    EXPECT_EQ(jar->ingredientAmount, 10);
    EXPECT_FLOAT_EQ(SupplyCost(), 10 * kTeaCost);
    EXPECT_EQ(LiveClumps(*jar), 1u);
}

TEST_F(JarTest, AJarWithUnitsIgnoresATap) {
    Tap(kJar);
    // Longer than the 1 s refill, so one started by mistake would have run to its end.
    Seconds(1.2f);
    EXPECT_FLOAT_EQ(Cash(), 100);
    EXPECT_FLOAT_EQ(SupplyCost(), 0);
}

TEST_F(JarTest, WithoutCashTheRefillStillRunsAndItsCostStillCounts) {
    // With nothing to pay from, cash must stay at 0 instead of going negative, while the supply
    // cost still grows by the full price of the jar.
    game->SetCashAmount(0);
    ASSERT_TRUE(jar->UseIngredient(10));
    Tap(kJar);
    Seconds(1.2f);
    EXPECT_EQ(jar->ingredientAmount, 10);
    EXPECT_FLOAT_EQ(Cash(), 0);
    EXPECT_FLOAT_EQ(SupplyCost(), 10 * kTeaCost);
}

struct TopUpCase {
    const char* name;
    int left;              // units left before the day's end
    bool refilling;        // a tap refill still runs
    float charged;         // what the top-up adds to the supply cost
    const char* floating;  // the floating amount it shows, or null for none
};

class TopUps : public JarTest, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(TopUps, FillTheJarAndChargeWhatWasMissing) {
    const TopUpCase c = GetParam();
    // For left = 10 this uses 0 units, which must also succeed.
    ASSERT_TRUE(jar->UseIngredient(10 - c.left));
    float before = 0;
    if (c.refilling) {
        Tap(kJar);
        Seconds(0.3f);
        // The tap has already charged the whole jar, so that sum is taken off below and the
        // top-up's own charge remains. Without a refill nothing was charged before, and 0 is
        // right.
        before = SupplyCost();
    }
    // Hides any amount still floating from the tap, so what is found later comes from the top-up.
    for (engine::Text* earlier : FloatingAmounts(jar->gameObject())) earlier->gameObject().SetActive(false);
    game->ResetAndRefillItems();
    EXPECT_FLOAT_EQ(SupplyCost() - before, c.charged);
    // No time passes after the call: the top-up fills the jar at once and ends a running refill
    // instead of waiting for it.
    EXPECT_EQ(jar->ingredientAmount, 10);
    EXPECT_FALSE(jar->IsRefilling());
    EXPECT_EQ(LiveClumps(*jar), 1u);
    const std::vector<engine::Text*> shown = FloatingAmounts(jar->gameObject());
    if (c.floating != nullptr) {
        ASSERT_EQ(shown.size(), 1u);
        const std::string& text = shown[0]->text();
        // Compares the text before the first markup tag. Without a tag, find returns npos and
        // substr keeps the whole text.
        EXPECT_EQ(text.substr(0, text.find('<')), c.floating);
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

// A unit costs 0.5, so 3 left of 10 means 7 * 0.5 = 3.5. A full jar still shows an amount, "0.0",
// while a jar whose refill is running shows none.
INSTANTIATE_TEST_SUITE_P(Cases, TopUps,
                         ::testing::Values(TopUpCase{"ThreeOfTen", 3, false, 3.5f, "-3.5"},
                                           TopUpCase{"FullShowsZeroWithoutASign", 10, false, 0.0f, "0.0"},
                                           TopUpCase{"EmptyLaysOutAClump", 0, false, 5.0f, "-5.0"},
                                           TopUpCase{"RefillRunningIsPaidAlready", 0, true, 0.0f, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------------------------------------------- clumps

TEST_F(JarTest, AClumpOnTheKettleTakesOneUnitAndLaysOutAFreshOne) {
    Kettle* kettle = WaterOnSlotB();
    IngredientClump* first = jar->LiveClump();
    DropClump(kJar, kSlotB);
    // The water went in first, so the tea is the last entry.
    EXPECT_EQ(kettle->ingredientsIn.back(), Ingredient::BlackTeaLeaves);
    EXPECT_EQ(jar->ingredientAmount, 9);
    EXPECT_EQ(LiveClumps(*jar), 1u);
    EXPECT_NE(jar->LiveClump(), nullptr);
    (void)first;
    EXPECT_FLOAT_EQ(SupplyCost(), 0) << "a jar's units are paid by its refills";
}

TEST_F(JarTest, ARefillDuringTheLastClumpsReturnMakesNoSecondClump) {
    WaterOnSlotB();
    // Leaves one unit, which the drag below takes.
    ASSERT_TRUE(jar->UseIngredient(9));
    // Shorter than the clump's flight back, so the refill ends while the old clump is still in the
    // air. Both events could lay out a clump, and together they must leave one.
    jar->refillDuration = 0.05f;
    MouseDrag(kJar, kSlotB);  // the last unit: the clump flies back for 0.2 s
    EXPECT_EQ(jar->ingredientAmount, 0);
    jar->RefillUntilFull();
    Seconds(0.6f);
    EXPECT_EQ(jar->ingredientAmount, 10);
    EXPECT_EQ(LiveClumps(*jar), 1u);
}

TEST_F(JarTest, AClumpLeftOnAnEmptyJarIsRefusedAndGivesNothing) {
    Kettle* kettle = WaterOnSlotB();
    // The clump from the start stays although the stock is gone, so the stock has to be checked at
    // the drop and not just when a clump is laid out.
    ASSERT_TRUE(jar->UseIngredient(10));
    ASSERT_EQ(LiveClumps(*jar), 1u) << "the clump laid out when the jar started";
    DropClump(kJar, kSlotB);
    EXPECT_EQ(kettle->ingredientsIn, std::vector<Ingredient>{Ingredient::HotWater});
    EXPECT_EQ(jar->ingredientAmount, 0);
    EXPECT_FALSE(headless.log().Contains(engine::LogLevel::Info, "Not enough ingredient"));
    EXPECT_EQ(LiveClumps(*jar), 0u) << "no fresh clump on an empty jar";
}

TEST_F(JarTest, AnObjectTaggedAsAVesselWithoutOneSendsTheClumpBackWithOneWarning) {
    engine::Image* fake = Box("FakeKettle", canvas, kNowhere, {160, 120});
    // Carries the kettle's tag but no Kettle component, so a lookup by tag finds it and the
    // component lookup fails.
    fake->gameObject().SetTag(Kettle::kTag);
    headless.Step();
    DropClump(kJar, kNowhere);
    size_t warnings = 0;
    for (const std::string& text : headless.log().Texts(engine::LogLevel::Warning)) {
        // Counts by object name, so an unrelated warning does not disturb the result.
        if (text.find("FakeKettle") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(jar->ingredientAmount, 10);
    EXPECT_EQ(LiveClumps(*jar), 1u);
}

TEST_F(JarTest, EveryClumpDragRaisesPickedAndDroppedWhateverTheOutcome) {
    int picked = 0;
    int dropped = 0;
    GameEvents::IngredientPicked.AddListener([&picked](const IngredientScriptableObject*) { ++picked; });
    GameEvents::IngredientDropped.AddListener([&dropped](const IngredientScriptableObject*) { ++dropped; });
    DropClump(kJar, kNowhere);
    // Slot A holds no vessel in this test, so neither drag delivers anything, yet each raises both
    // events once.
    DropClump(kJar, kSlotA);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(dropped, 2);
}

// --------------------------------------------------------------------------------------------- sweets

TEST_F(JarTest, TheFirstSweetOfTheDayIsFreeTheNextArePaidAndRefusedWithoutCash) {
    // The three drops build on each other: the first sets the day's flag, the second is charged
    // because of it, and the third meets too little cash.
    DropClump(kSweets, kCustomer);
    EXPECT_EQ(customer->sweets, 1);
    EXPECT_FLOAT_EQ(Cash(), 100);
    EXPECT_TRUE(game->Totals().isSweetServedToday);

    DropClump(kSweets, kCustomer);
    EXPECT_EQ(customer->sweets, 2);
    EXPECT_FLOAT_EQ(Cash(), 100 - kSweetsCost);

    game->SetCashAmount(1);
    DropClump(kSweets, kCustomer);
    EXPECT_EQ(customer->sweets, 2) << "not enough cash: refused";
    EXPECT_FLOAT_EQ(Cash(), 1);
    EXPECT_FLOAT_EQ(SupplyCost(), 0) << "sweets are no supply";
    EXPECT_EQ(LiveClumps(*sweetsPlate), 1u) << "the plate never runs out";
}

TEST_F(JarTest, ASweetDroppedAnywhereButOnACustomerGoesBack) {
    DropClump(kSweets, kSlotA);
    EXPECT_EQ(customer->sweets, 0);
    // The flag stays unset, so a failed drop does not use up the day's free sweet.
    EXPECT_FALSE(game->Totals().isSweetServedToday);
    EXPECT_EQ(LiveClumps(*sweetsPlate), 1u);
}

// --------------------------------------------------------------------------------- a source dragged itself

class SourceTest : public JarTest {
public:
    void SetUp() override {
        // Must run first, since the picture below is placed on the canvas the base fixture
        // provides.
        JarTest::SetUp();
        engine::Image* picture = Box("SugarBowl", canvas, kHandleShelf + engine::Vector2{0, 150}, {80, 80});
        source = picture->gameObject().AddComponent<IngredientIndependentContainer>();
        source->ingredient = Ingredient::Sugar;
        source->image = picture;
        headless.Step();
    }
    // Has to match the point where SetUp places the picture, or the drags would miss it.
    engine::Vector2 At() const { return kHandleShelf + engine::Vector2{0, 150}; }
    IngredientIndependentContainer* source = nullptr;
};

TEST_F(SourceTest, EachUseIsChargedItsCostAndItAlwaysFliesHome) {
    Zimbrel* cup = CupOnSlotA();
    DropClump(At(), kSlotA);
    EXPECT_EQ(cup->ingredientsIn, std::vector<Ingredient>{Ingredient::Sugar});
    EXPECT_FLOAT_EQ(SupplyCost(), 1.0f);
    // The use is charged to cash as well: 100 - 1 = 99.
    EXPECT_FLOAT_EQ(Cash(), 99);
    DropClump(At(), kNowhere);
    EXPECT_FLOAT_EQ(SupplyCost(), 1.0f) << "nothing taken, nothing charged";
    // The drag must hand the source back to its old parent as well as to its old position.
    EXPECT_EQ(source->gameObject().parent(), canvas);
    const engine::Vector3 home = source->transform().position();
    EXPECT_NEAR(home.x, At().x, 1);
    EXPECT_NEAR(home.y, At().y, 1);
}

}  // namespace
}  // namespace game
