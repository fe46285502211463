/*
 * Checks how a log of preparation steps is turned into a verdict on a drink. Ingredients, heat and
 * pours are logged into a PreparationSteps, which finds the recipe they make, scores it against a
 * PickedDrinkRecipe and then subtracts penalties for cup, heat, foam and fill. The tables pin the
 * numbers and the bounds at each stage, and several tests also compare the captured log lines, so
 * wording and order count as behaviour. A LogCapture has to be created before the call whose lines
 * it should hold. Further tests cover the step log itself and the price of an order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "JudgingFixture.h"
#include "engine/core/LogCapture.h"

namespace game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing::JudgingFixture;

// With the margin on both sides, readings from about 0.65 to 0.85 count as inside the zone.
constexpr float ZoneMin = 0.7f;
constexpr float ZoneMax = 0.8f;
constexpr float Margin = 0.05f;

// The log lines that report a penalty, in the order they were written.
std::vector<std::string> PenaltyLines(const LogCapture& capture) {
    // Penalty lines are recognised by their leading minus sign, as in "-5% score overheated
    // drink". A penalty worded without it would drop out of the comparison unseen.
    std::vector<std::string> lines;
    for (const std::string& text : capture.Texts(LogLevel::Info)) {
        if (!text.empty() && text[0] == '-') lines.push_back(text);
    }
    return lines;
}

// ---- ingredient score against the order

struct ScoreCase {
    int validCount;    // how many of the tea's extras the order asks for
    int askedAdded;    // how many of those were added
    int unaskedAdded;  // how many other tea extras were added
    float expected;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to show the row in
// failure messages, instead of dumping the raw bytes of the struct.
void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << "valid" << c.validCount << " asked" << c.askedAdded << " unasked" << c.unaskedAdded;
}

class ScoreTable : public ::testing::TestWithParam<ScoreCase> {};

// Asked and unasked extras come from one list: the first validCount entries of TeaExtras are
// ordered, and unasked ones are taken from index validCount on, so the two groups cannot overlap.
// A row must keep askedAdded no larger than validCount, and validCount plus unaskedAdded within
// the list; the largest row, 3 and 3, needs six extras.
TEST_P(ScoreTable, MatchesTheWorkedValues) {
    const ScoreCase c = GetParam();
    JudgingFixture f;
    PickedDrinkRecipe order = f.Order(f.tea, {});
    // Water and leaves complete the tea recipe, so the score depends on the extras alone and not
    // on a failed recipe match.
    PreparationSteps cup = JudgingFixture::CupWith({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
    for (int i = 0; i < c.validCount; ++i)
        order.optionalIngredients.push_back(f.Find(JudgingFixture::TeaExtras[i]));
    for (int i = 0; i < c.askedAdded; ++i) {
        cup.Log(Step::AddIngredient, JudgingFixture::TeaExtras[i], Container::Kettle, Container::Zimbrel);
    }
    for (int i = 0; i < c.unaskedAdded; ++i) {
        cup.Log(Step::AddIngredient, JudgingFixture::TeaExtras[c.validCount + i], Container::Kettle,
                Container::Zimbrel);
    }
    LogCapture capture;
    const float score = cup.ScoreRecipeMatchingOrder(f.drinks, order);
    // EXPECT_FLOAT_EQ tolerates a few units in the last place, which would hide a perfect drink
    // scoring slightly under 1.
    if (c.expected == 1.0f || c.expected == 0.0f) {
        EXPECT_EQ(score, c.expected);  // the perfect and the worthless drink must come out exactly
    } else {
        EXPECT_FLOAT_EQ(score, c.expected);
    }
}

// When everything asked for is in the cup, the first unasked extra is free and each further one
// costs 0.2: with 1 of 1 added the scores run 1.0, 1.0, 0.8, 0.6. When something asked for is
// missing, the first unasked extra costs 0.2 as well: 2 with 1 added gives 0.9, 0.7, 0.5, 0.3.
// Adding two of three still earns the full 1.0, and leaving out the only one asked for starts at
// 0.6.
INSTANTIATE_TEST_SUITE_P(
    AllRows, ScoreTable,
    ::testing::Values(ScoreCase{0, 0, 0, 1.0f}, ScoreCase{0, 0, 1, 1.0f}, ScoreCase{0, 0, 2, 0.8f},
                      ScoreCase{0, 0, 3, 0.6f}, ScoreCase{1, 0, 0, 0.6f}, ScoreCase{1, 0, 1, 0.4f},
                      ScoreCase{1, 0, 2, 0.2f}, ScoreCase{1, 0, 3, 0.0f}, ScoreCase{1, 1, 0, 1.0f},
                      ScoreCase{1, 1, 1, 1.0f}, ScoreCase{1, 1, 2, 0.8f}, ScoreCase{1, 1, 3, 0.6f},
                      ScoreCase{2, 1, 0, 0.9f}, ScoreCase{2, 1, 1, 0.7f}, ScoreCase{2, 1, 2, 0.5f},
                      ScoreCase{2, 1, 3, 0.3f}, ScoreCase{3, 1, 0, 0.8f}, ScoreCase{3, 1, 1, 0.6f},
                      ScoreCase{3, 1, 2, 0.4f}, ScoreCase{3, 1, 3, 0.2f}, ScoreCase{3, 2, 0, 1.0f},
                      ScoreCase{3, 2, 1, 0.8f}, ScoreCase{3, 2, 2, 0.6f}, ScoreCase{3, 2, 3, 0.4f}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) {
        // Builds names such as valid1_asked0_unasked2. GoogleTest needs them unique within the
        // suite, so two rows with the same three counts would clash.
        return "valid" + std::to_string(info.param.validCount) + "_asked" +
               std::to_string(info.param.askedAdded) + "_unasked" + std::to_string(info.param.unaskedAdded);
    });

TEST(DrinkScore, LogsCountsAndEachUnaskedExtraInTheOrderAdded) {
    JudgingFixture f;
    const PickedDrinkRecipe order = f.Order(f.tea, {Ingredient::Cardamom, Ingredient::CinnamomumStick});
    // Sugar is added twice but counts once, at its first position, so the mismatches are Sugar
    // then Mint. Water and leaves belong to the recipe and are in neither list, and the cinnamon
    // that was ordered but not added is not logged.
    const PreparationSteps cup =
        JudgingFixture::CupWith({Ingredient::HotWater, Ingredient::Sugar, Ingredient::BlackTeaLeaves,
                                 Ingredient::Cardamom, Ingredient::Mint, Ingredient::Sugar});
    LogCapture capture;
    cup.ScoreRecipeMatchingOrder(f.drinks, order);
    EXPECT_EQ(capture.Texts(LogLevel::Info),
              (std::vector<std::string>{"countOfMatchingOptionalIngredients: 1", "mismatchingIngredients: 2",
                                        "ingredient mismatch: Sugar", "ingredient mismatch: Mint"}));
    EXPECT_EQ(cup.GetMatchingOptionalIngredients(order), std::vector<Ingredient>{Ingredient::Cardamom});
    EXPECT_EQ(cup.GetMismatchingOptionalIngredients(order),
              (std::vector<Ingredient>{Ingredient::Sugar, Ingredient::Mint}));
}

TEST(DrinkScore, AnOrderForAnotherRecipeScoresZeroWithoutLogging) {
    JudgingFixture f;
    const PreparationSteps cup = JudgingFixture::CupWith({Ingredient::Milk});
    LogCapture capture;
    // The milk cup is recognised as milk, so an order for tea gets 0 before any extras are
    // counted. That early exit is why the capture stays empty at every level.
    EXPECT_EQ(cup.ScoreRecipeMatchingOrder(f.drinks, f.Order(f.tea, {Ingredient::Cardamom})), 0.0f);
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(cup.CheckOrderMatchingCurrentRecipe(f.drinks, f.Order(f.tea, {})));
    EXPECT_TRUE(cup.CheckOrderMatchingCurrentRecipe(f.drinks, f.Order(f.milk, {})));
}

TEST(DrinkScore, AnOrderWithoutRecipeHasNoOptionalIngredients) {
    JudgingFixture f;
    PickedDrinkRecipe order = f.Order(f.tea, {Ingredient::Cardamom});
    // Without a recipe both lists are empty, even though Cardamom was asked for and Mint was not.
    // The null ingredient pushed next plays its part once the recipe is restored below.
    order.recipe = nullptr;
    order.optionalIngredients.push_back(nullptr);
    const PreparationSteps cup = JudgingFixture::CupWith(
        {Ingredient::HotWater, Ingredient::BlackTeaLeaves, Ingredient::Cardamom, Ingredient::Mint});
    EXPECT_EQ(cup.ScoreRecipeMatchingOrder(f.drinks, order), 0.0f);
    EXPECT_TRUE(cup.GetMatchingOptionalIngredients(order).empty());
    EXPECT_TRUE(cup.GetMismatchingOptionalIngredients(order).empty());
    // A lost ingredient entry is skipped, not read.
    order.recipe = f.tea;
    EXPECT_EQ(cup.GetMatchingOptionalIngredients(order), std::vector<Ingredient>{Ingredient::Cardamom});
}

// ---- recipe matching

TEST(RecipeMatching, FirstFittingRecipeInListOrderWins) {
    JudgingFixture f;
    // A second recipe that fits the same cup, listed after the tea and then before it.
    DrinkRecipeScriptableObject sweetTea = *f.tea;
    sweetTea.drink = Drink::Qandaw;
    const PreparationSteps cup = JudgingFixture::CupWith({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
    f.drinks.drinkRecipeScriptableObjects = {f.tea, &sweetTea};
    EXPECT_EQ(cup.FindClosestMatchingRecipe(f.drinks), f.tea);
    f.drinks.drinkRecipeScriptableObjects = {&sweetTea, f.tea};
    EXPECT_EQ(cup.FindClosestMatchingRecipe(f.drinks), &sweetTea);
    // With sweetTea listed first the cup counts as that drink, so an order for plain tea scores 0
    // although its ingredients are all there. Reordering the recipe list therefore changes scores.
    EXPECT_EQ(cup.ScoreRecipeMatchingOrder(f.drinks, f.Order(f.tea, {})), 0.0f);
}

TEST(RecipeMatching, FallsBackToGoo) {
    JudgingFixture f;
    struct Case {
        const char* what;
        std::initializer_list<Ingredient> added;
    };
    // Each row breaks the match in its own way: no ingredients, water without leaves, a complete
    // tea plus Coffee, and milk with an extra that milk does not allow. One foreign ingredient is
    // enough to spoil an otherwise complete drink.
    const Case cases[] = {
        {"nothing added", {}},
        {"a missing primary", {Ingredient::HotWater}},
        {"an ingredient of no recipe",
         {Ingredient::HotWater, Ingredient::BlackTeaLeaves, Ingredient::Coffee}},
        {"an extra that only another recipe allows", {Ingredient::Milk, Ingredient::Mint}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JudgingFixture::CupWith(c.added).FindClosestMatchingRecipe(f.drinks), f.goo) << c.what;
    }
}

// ---- satisfaction and its penalties

struct Preparation {
    // The defaults describe a faultless preparation, and rows override them by position, so the
    // order of these fields matters. When heated is false no heat entry is logged and the heat
    // value is ignored.
    bool heated = true;
    float heat = 0.75f;               // heat zone 0.7..0.8, margin 0.05
    std::vector<float> pours{0.75f};  // fill zone 0.7..0.8, margin 0.05
    float foam = -1.0f;               // below 0: no foam entry
};

// The cup is used twice: as the target of the logged steps and as the serving cup handed to
// CalculateTotalSatisfaction. The expected value may be negative, since penalties are not stopped
// at 0.
struct PenaltyCase {
    const char* what;
    bool milkDrink;
    bool spoiled;  // an ingredient of no recipe makes it goo
    Preparation prep;
    Container cup;
    float expected;
    std::vector<std::string> penalties;
};
void PrintTo(const PenaltyCase& c, std::ostream* os) {
    *os << c.what;
}

PreparationSteps Prepare(const PenaltyCase& c) {
    PreparationSteps cup = c.milkDrink
                               ? JudgingFixture::CupWith({Ingredient::Milk})
                               : JudgingFixture::CupWith({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
    // Coffee on top of a complete tea makes the recipe search fall back to goo, which brings the
    // matching score to 0 before any penalty.
    if (c.spoiled) cup.Log(Step::AddIngredient, Ingredient::Coffee, Container::Kettle, c.cup);
    if (c.prep.heated) cup.Log(Step::Heat, c.prep.heat, Margin, ZoneMin, ZoneMax, Container::Kettle, c.cup);
    // Zero would be logged as a real foam reading; only a negative value leaves the entry out.
    if (c.prep.foam >= 0.0f) cup.Log(Step::MilkFoam, c.prep.foam, Container::MilkPan, c.cup);
    for (float fill : c.prep.pours)
        cup.Log(Step::Pour, fill, Margin, ZoneMin, ZoneMax, Container::Kettle, c.cup);
    return cup;
}

class PenaltyTable : public ::testing::TestWithParam<PenaltyCase> {};

TEST_P(PenaltyTable, SubtractsEachPenaltyOnceInOrder) {
    const PenaltyCase& c = GetParam();
    JudgingFixture f;
    // The order asks for no extras, so the score before penalties is 1 for the right drink and 0
    // for goo, and whatever else shows in the result comes from penalties.
    const PickedDrinkRecipe order = f.Order(c.milkDrink ? f.milk : f.tea, {});
    const PreparationSteps cup = Prepare(c);
    LogCapture capture;
    const float satisfaction = cup.CalculateTotalSatisfaction(f.drinks, order, c.cup);
    if (c.expected == 1.0f) {
        EXPECT_EQ(satisfaction, 1.0f);  // only an exact 1 is a perfect drink
    } else {
        EXPECT_FLOAT_EQ(satisfaction, c.expected);
    }
    // Comparing whole lists checks three things at once: which penalties applied, that none was
    // applied twice, and that they were logged in the order cup, heat, foam, fill.
    EXPECT_EQ(PenaltyLines(capture), c.penalties);
}

// Heated to 0.75, filled to 0.75 and without foam, so a row using it can lose points only through
// its cup or its ingredients.
const Preparation Good{};

// Penalties add up without a floor: cold and too little is 1 - 0.2 - 1.0 = -0.2, and the last row
// is 0 - 0.15 - 0.2 - 1.0 = -1.35. An unheated drink filled to 0.9 pays only the 20% for heat,
// whereas one filled to 0.2 still pays for too little, so missing heat suppresses just the
// overpour check. Foam counts from exactly 1.0; 0.99 costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Combinations, PenaltyTable,
    ::testing::Values(
        PenaltyCase{"perfect", false, false, Good, Container::Zimbrel, 1.0f, {}},
        PenaltyCase{"wrong cup",
                    false,
                    false,
                    Good,
                    Container::ZimbrelWithHandle,
                    0.85f,
                    {"-15% score for using wrong cup"}},
        PenaltyCase{"overheated",
                    false,
                    false,
                    {true, 0.9f, {0.75f}},
                    Container::Zimbrel,
                    0.95f,
                    {"-5% score overheated drink"}},
        PenaltyCase{
            "cold", false, false, {true, 0.5f, {0.75f}}, Container::Zimbrel, 0.8f, {"-20% score cold drink"}},
        PenaltyCase{"overheated and overpoured",
                    false,
                    false,
                    {true, 0.9f, {0.9f}},
                    Container::Zimbrel,
                    0.9f,
                    {"-5% score overheated drink", "-5% score overpoured drink"}},
        PenaltyCase{"unheated is never overpoured",
                    false,
                    false,
                    {false, 0.0f, {0.9f}},
                    Container::Zimbrel,
                    0.8f,
                    {"-20% score unheated drink"}},
        PenaltyCase{"too little",
                    false,
                    false,
                    {true, 0.75f, {0.3f}},
                    Container::Zimbrel,
                    0.0f,
                    {"-100% score little amount of drink"}},
        PenaltyCase{"cold and too little",
                    false,
                    false,
                    {true, 0.2f, {0.3f}},
                    Container::Zimbrel,
                    -0.2f,
                    {"-20% score cold drink", "-100% score little amount of drink"}},
        PenaltyCase{"foamy milk",
                    true,
                    false,
                    {true, 0.75f, {0.75f}, 1.0f},
                    Container::ZimbrelWithHandle,
                    0.9f,
                    {"-10% score foamy milk"}},
        PenaltyCase{"milk just below foamy",
                    true,
                    false,
                    {true, 0.75f, {0.75f}, 0.99f},
                    Container::ZimbrelWithHandle,
                    1.0f,
                    {}},
        PenaltyCase{"goo in its own cup still pays the heat",
                    false,
                    true,
                    {false, 0.0f, {0.75f}},
                    Container::Zimbrel,
                    -0.2f,
                    {"-20% score unheated drink"}},
        // The cup is checked against the drink made, not the drink ordered.
        PenaltyCase{"goo in a wrong cup, unheated and short",
                    false,
                    true,
                    {false, 0.0f, {0.2f}},
                    Container::CoffeeCup,
                    -1.35f,
                    {"-15% score for using wrong cup", "-20% score unheated drink",
                     "-100% score little amount of drink"}}),
    [](const ::testing::TestParamInfo<PenaltyCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "cold and too little"
        // becomes cold_and_too_little. Descriptions must still differ after this replacement.
        for (const char* p = info.param.what; *p != '\0'; ++p) name += std::isalnum(*p) ? *p : '_';
        return name;
    });

TEST(Satisfaction, LogsTheScoreAndTotalInPercent) {
    JudgingFixture f;
    // The expected value and penalty list are just fillers here, as Prepare reads neither.
    PenaltyCase c{"wrong cup", false, false, Good, Container::CoffeeCup, 0.0f, {}};
    LogCapture capture;
    Prepare(c).CalculateTotalSatisfaction(f.drinks, f.Order(f.tea, {}), Container::CoffeeCup);
    const std::vector<std::string> lines = capture.Texts(LogLevel::Info);
    // The three lines are the score, the cup penalty and the total: 100 less 15 gives 85. With no
    // extras ordered or added, no count lines appear among them. ASSERT guards the front and back
    // calls below.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "drink matching score: 100");
    EXPECT_EQ(lines.back(), "total order satisfaction: 85");
}

// ---- gauge comparisons at their bounds

TEST(HeatComparison, BoundsAreInclusiveAndUseTheFirstEntrysZone) {
    using H = PreparationSteps::HeatComparision;
    // Derived by the same float arithmetic as the constants rather than written as 0.65f, since
    // the rounded difference need not equal that literal. With nextafter, the rows below then step
    // exactly one representable value outside each bound.
    const float low = ZoneMin - Margin;
    const float high = ZoneMax + Margin;
    struct Case {
        std::vector<float> readings;
        H expected;
    };
    // No reading at all is Unheated, which is distinct from UnderHeat. In the last row 0.5 alone
    // would be too cold and 1.0 too hot, but their average of 0.75 is inside the zone.
    const Case cases[] = {
        {{}, H::Unheated},
        {{low}, H::PerfectHeat},
        {{high}, H::PerfectHeat},
        {{std::nextafter(low, 0.0f)}, H::UnderHeat},
        {{std::nextafter(high, 1.0f)}, H::Overheat},
        {{0.5f, 1.0f}, H::PerfectHeat},  // judged on the average
    };
    for (const Case& c : cases) {
        PreparationSteps cup(Container::Zimbrel);
        for (size_t i = 0; i < c.readings.size(); ++i) {
            // Later entries carry another zone, which must not count.
            const float shift = i == 0 ? 0.0f : 0.5f;
            // The second reading carries the zone 1.2 to 1.3. If that zone were used, or averaged
            // with the first, the mean of 0.75 would come out as UnderHeat and the two-reading row
            // would fail.
            cup.Log(Step::Heat, c.readings[i], Margin, ZoneMin + shift, ZoneMax + shift, Container::Kettle,
                    Container::Zimbrel);
        }
        EXPECT_EQ(cup.GetAverageHeatAmountRelativeToGreenZone(), c.expected)
            << (c.readings.empty() ? 0.0f : c.readings[0]);
        // IsCold joins Unheated and UnderHeat, although the satisfaction log words the two
        // differently.
        EXPECT_EQ(cup.IsCold(), c.expected == H::Unheated || c.expected == H::UnderHeat);
    }
}

TEST(LiquidComparison, JudgesTheLastFillAgainstTheFirstPoursZone) {
    using R = PreparationSteps::RangeComparison;
    const float low = ZoneMin - Margin;
    const float high = ZoneMax + Margin;
    struct Case {
        std::vector<float> fills;
        R expected;
    };
    // Without a pour the amount is Within, not Below, so an empty log draws no complaint about
    // quantity. The two-pour rows show that the last fill decides: 0.4 then 0.75 is Within, while
    // their sum of 1.15 would be Above and their average of 0.575 Below.
    const Case cases[] = {
        {{}, R::Within},
        {{0.4f, 0.75f}, R::Within},
        {{0.75f, 0.4f}, R::Below},
        {{low}, R::Within},
        {{high}, R::Within},
        {{std::nextafter(low, 0.0f)}, R::Below},
        {{std::nextafter(high, 1.0f)}, R::Above},
    };
    for (const Case& c : cases) {
        PreparationSteps cup(Container::Zimbrel);
        for (size_t i = 0; i < c.fills.size(); ++i) {
            // Moves the later pour's zone down to 0.2 to 0.3, where both 0.75 and 0.4 would be
            // Above. The expected Within and Below therefore hold only if the first pour's zone is
            // used.
            const float shift = i == 0 ? 0.0f : -0.5f;
            cup.Log(Step::Pour, c.fills[i], Margin, ZoneMin + shift, ZoneMax + shift, Container::Kettle,
                    Container::Zimbrel);
        }
        EXPECT_EQ(cup.GetTotalLiquidAmountRelativeToGreenZone(), c.expected)
            << (c.fills.empty() ? 0.0f : c.fills.back());
    }
}

// ---- the log itself

TEST(PreparationLog, StepsSetTheirFlagsAndNothingClearsThem) {
    PreparationSteps log(Container::Kettle);
    EXPECT_EQ(log.GetState(), ItemState::None);
    log.Log(Step::InPreparation, Container::Kettle);
    log.Log(Step::Pour, 0.5f, Container::Kettle, Container::Zimbrel);
    // Preparing and pouring are recorded as events but set no state flag.
    EXPECT_EQ(log.GetState(), ItemState::None);
    log.Log(Step::AddIngredient, Ingredient::HotWater, Container::Kettle, Container::Kettle);
    EXPECT_EQ(log.GetState(), ItemState::HasIngredient);
    log.Log(Step::Heat, 0.7f, Container::Kettle, Container::Kettle);
    log.Log(Step::NeedWashing, Container::Kettle);
    log.Log(Step::Ready, Container::Kettle);
    // Ready comes after NeedWashing and does not clear it, so flags only accumulate over the life
    // of a log.
    EXPECT_EQ(log.GetState(), ItemState::HasIngredient | ItemState::IsHeated | ItemState::NeedsWashing);
    // Six steps were logged above; the seventh event is the one the constructor writes when it is
    // given a container.
    EXPECT_EQ(log.GetStepEvents().size(), 7u);

    const PreparationSteps copy = PreparationSteps::CopyEntriesOf(log);
    // The copy carries the events but not the flags. State is gathered while logging and not
    // worked out from the events, so a copied log starts at None.
    EXPECT_EQ(copy.GetState(), ItemState::None);
    EXPECT_EQ(copy.GetStepEvents().size(), 7u);
}

TEST(PreparationLog, LiquidIngredientsComeFromTheDrinkDatabase) {
    JudgingFixture f;
    // Whether an ingredient is liquid is looked up in the drinks passed in. One liquid is enough,
    // wherever it stands: Sugar comes before Milk in the second check.
    EXPECT_FALSE(JudgingFixture::CupWith({Ingredient::BlackTeaLeaves, Ingredient::Coffee})
                     .ExistsLiquidIngredient(f.drinks));
    EXPECT_TRUE(
        JudgingFixture::CupWith({Ingredient::Sugar, Ingredient::Milk}).ExistsLiquidIngredient(f.drinks));
}

TEST(PreparationLog, DebugText) {
    // A default-constructed log has no events, while one built with a container starts with a
    // Ready entry, which is why a single Pour below makes two steps.
    PreparationSteps log;
    EXPECT_EQ(log.ToString(), "PreparationSteps: (no steps)\n");
    log = PreparationSteps(Container::Zimbrel);
    log.Log(Step::Pour, 0.75f, 0.05f, 0.7f, 0.8f, Container::Kettle, Container::Zimbrel);
    EXPECT_EQ(log.ToString(),
              "PreparationSteps (2 steps):\n"
              "  [0] Step=Ready, Ingredient=BlackTeaLeaves, From=Kettle, To=Zimbrel, Amount=0, \u00b10, "
              "GreenZone=[0, 0]\n"
              "  [1] Step=Pour, Ingredient=HotWater, From=Kettle, To=Zimbrel, Amount=0.75, \u00b10.05, "
              "GreenZone=[0.7, 0.8]\n");
}

// ---- price

TEST(OrderPrice, RoundsHalvesToEven) {
    struct Case {
        std::vector<float> costs;
        float expected;
    };
    // The expected prices fit the summed cost times 8. The first two sums are exact in binary and
    // land on halves: 1.5625 gives 12.5, which goes down to 12, and 1.6875 gives 13.5, which goes
    // up to 14. Rounding halves upward would make the first one 13. The last row is an ordinary
    // case, 4.8 to 5, and an empty order costs 0.
    const Case cases[] = {
        {{}, 0.0f}, {{1.0f, 0.5625f}, 12.0f}, {{1.5f, 0.1875f}, 14.0f}, {{0.1f, 0.5f}, 5.0f}};
    for (const Case& c : cases) {
        // Sized once before any address is taken, because the order stores pointers to these
        // records and they must stay put until GetPrice has read them. No recipe is set, so the
        // price rests on allIngredients alone.
        std::deque<IngredientScriptableObject> records(c.costs.size());
        PickedDrinkRecipe order;
        for (size_t i = 0; i < c.costs.size(); ++i) {
            records[i].cost = c.costs[i];
            order.allIngredients.push_back(&records[i]);
        }
        EXPECT_EQ(order.GetPrice(), c.expected) << c.costs.size();
    }
}

}  // namespace
}  // namespace game
