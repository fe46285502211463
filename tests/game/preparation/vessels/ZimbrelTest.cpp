// The serving cup as a container: what it logs, how it fills, spills and shows a perfect pour. A test pour
// source hands its contents and heat over the way a kettle does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "game/foundation/save/Statistics.h"
#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/PourSession.h"

namespace game {
namespace {

using testing::TableFixture;

// Stands in for the kettle: hands over its ingredients and heat reading and pours until told to stop.
class TestKettle : public IPourSource {
public:
    // Cases replace this before pouring: an empty list pours on without adding anything, and
    // coffee alone matches no recipe.
    std::vector<Ingredient> contents{Ingredient::HotWater, Ingredient::BlackTeaLeaves};
    float heat = 0.75f;
    // Doubles as the busy flag: set in PourInto, dropped in EndPour, and CanStartPour refuses
    // while it is held.
    std::shared_ptr<PourSession> session;
    int pours = 0;

    bool CanStartPour() override { return !session; }
    // Nothing to do here, because PourInto has already stored the session by the time it starts
    // the cup.
    void BeginPour(PourSession&) override {}
    void EndPour(PourSession& ended) override {
        // Compared by identity, so the end of some other session leaves the current one in place.
        if (session.get() == &ended) session.reset();
    }
    // The hand-over of a drop on the cup; false when the cup refuses.
    bool PourInto(Zimbrel& cup) {
        // The checks run left to right and stop at the first refusal. The ingredients therefore go
        // in before the cup is asked about the pour, and a cup that refuses them is not asked at
        // all.
        if (!cup.AddIngredients(contents) || !cup.CanAcceptPour() || !CanStartPour()) return false;
        cup.AddHeat(heat, 0.1f, 0.7f, 0.8f, Container::Kettle);
        // Both sides hold the session before StartPouring runs, so a pour that ends can be matched
        // in EndPour and the kettle becomes free again.
        session = PourSession::Create(*this, cup);
        cup._session = session;
        cup.StartPouring();
        ++pours;
        return true;
    }
};

class CupFixture : public TableFixture {
public:
    void SetUp() override {
        TableFixture::SetUp();
        cup = CupOnSlotA();
        ASSERT_NE(cup, nullptr);
    }
    // Pours until the cup reads at least `fill`, then taps the cup.
    void PourUntil(float fill) {
        ASSERT_TRUE(kettle.PourInto(*cup));
        // A full cup takes five seconds, about 300 steps at 60 a second, so one step adds roughly
        // 0.0033 and the loop overshoots `fill` by very little. The cap of 600 steps ends the loop
        // if the cup stops short of the mark.
        for (int i = 0; i < 600 && cup->fillAmount < fill; ++i) headless.Step();
        Tap();
    }
    // Each half of the tap gets its own step. A running pour may thus go on for a frame before it
    // ends, which the amount checks allow for.
    void Tap() {
        input.PressMouse(kSlotA + engine::Vector2{0, 70});
        headless.Step();
        input.ReleaseMouse(kSlotA + engine::Vector2{0, 70});
        headless.Step();
    }
    // Runs through the whole log without stopping, so the latest pour wins; null when none was
    // logged. The pointer aims into the cup's own log, so fetch it again after anything that may
    // add a step.
    const StepEvent* LastPour() const {
        const StepEvent* found = nullptr;
        for (const StepEvent& e : cup->preparationSteps.GetStepEvents())
            if (e.step == Step::Pour) found = &e;
        return found;
    }
    // The comparison adds one for a pour and zero for any other step.
    int Pours() const {
        int n = 0;
        for (const StepEvent& e : cup->preparationSteps.GetStepEvents()) n += e.step == Step::Pour;
        return n;
    }
    float StarAlpha() const {
        return cup->starImage->gameObject().GetComponent<engine::CanvasGroup>()->alpha();
    }
    // Looks at the active flag of each icon's parent, since that is the object switched on and off
    // for a slot in the row.
    int Icons() const {
        int shown = 0;
        for (engine::Image* icon : cup->ingredientImages) shown += icon->gameObject().parent()->activeSelf();
        return shown;
    }

    Zimbrel* cup = nullptr;
    TestKettle kettle;
};

// Each case is a whole scenario run on a fresh fixture, so the cup and kettle start clean for each
// row. A failed ASSERT inside `run` leaves that lambda alone.
struct CupCase {
    const char* name;
    std::function<void(CupFixture&)> run;
};

class CupEdgeTable : public CupFixture, public ::testing::WithParamInterface<CupCase> {};

TEST_P(CupEdgeTable, Holds) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CupEdgeTable,
    ::testing::Values(CupCase{"FirstPourStoppedInTheZoneGivesTheStarAndAPerfectPour",
                              [](CupFixture& f) {
                                  // The statistic is read first and compared as a difference, so
                                  // the case does not depend on what the total was when it
                                  // started.
                                  const uint64_t perfect = Statistics::GetPerfectPour()->total;
                                  f.PourUntil(0.75f);
                                  EXPECT_FALSE(f.cup->isPouringInto);
                                  ASSERT_NE(f.LastPour(), nullptr);
                                  // The tolerance of 0.02 is about six steps of filling, enough
                                  // for the overshoot in PourUntil and the frames of the tap.
                                  EXPECT_NEAR(f.LastPour()->amount, 0.75f, 0.02f);
                                  EXPECT_EQ(f.LastPour()->greenZoneMin, 0.7f);
                                  EXPECT_EQ(Statistics::GetPerfectPour()->total, perfect + 1);
                                  EXPECT_TRUE(f.cup->starImage->gameObject().activeSelf());
                                  f.Seconds(0.1f);
                                  EXPECT_EQ(f.StarAlpha(), 1.0f) << "the star shows before it fades";
                                  // With the 0.1 seconds above this makes 0.6 seconds after the
                                  // tap, by which time the fade must be over.
                                  f.Seconds(0.5f);
                                  EXPECT_EQ(f.StarAlpha(), 0.0f);
                              }},
                      CupCase{"ASecondPourContinuesWithNoGaugeAndNoStar",
                              [](CupFixture& f) {
                                  f.PourUntil(0.75f);
                                  // Waits out the first pour's star. Without this, its fading
                                  // alpha could be mistaken for a star from the second pour.
                                  f.Seconds(0.6f);
                                  const float first = f.cup->fillAmount;
                                  // The cup must accept an empty list too, or PourInto would
                                  // report a refusal and the assertion below would fail.
                                  f.kettle.contents.clear();
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  f.headless.Step();
                                  EXPECT_GE(f.cup->fillAmount, first)
                                      << "it goes on from where the first pour stopped";
                                  f.Seconds(0.1f);
                                  EXPECT_EQ(f.cup->pouringGauge->canvasGroup->alpha(), 0.0f);
                                  f.Tap();
                                  f.Seconds(0.2f);
                                  EXPECT_EQ(f.StarAlpha(), 0.0f);
                                  EXPECT_EQ(f.Pours(), 2);
                                  // The logged amount is the cup's total fill, not the share of
                                  // this pour. After a stop near 0.75 the short second pour adds
                                  // only a few hundredths, so its share alone would be far below
                                  // `first`.
                                  EXPECT_GT(f.LastPour()->amount, first);
                              }},
                      CupCase{"AFullPourTakesFiveSecondsAndReadsOne",
                              [](CupFixture& f) {
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  // 4.9 of the five seconds leaves the cup at about 0.98 and still
                                  // filling; the next 0.15 seconds carry it past the end.
                                  f.Seconds(4.9f);
                                  EXPECT_TRUE(f.cup->isPouringInto);
                                  f.Seconds(0.15f);
                                  EXPECT_FALSE(f.cup->isPouringInto)
                                      << "the full cup ends the pour by itself";
                                  // Shows that the end came back to the source through EndPour,
                                  // which is what frees the kettle for another pour.
                                  EXPECT_EQ(f.kettle.session, nullptr);
                                  // Exact equality is meant: time runs slightly past the five
                                  // seconds, but the amount must stop at one.
                                  EXPECT_EQ(f.LastPour()->amount, 1.0f);
                                  EXPECT_FALSE(f.cup->starImage->gameObject().activeSelf())
                                      << "over the range: no star";
                              }},
                      CupCase{"TheRestOfAPartFilledCupTakesItsShare",
                              [](CupFixture& f) {
                                  f.PourUntil(0.5f);
                                  const float from = f.cup->fillAmount;
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  // The time left follows from the empty share. From 0.5 it is (1
                                  // - 0.5) * 5 = 2.5 seconds, so the pour still runs at 2.4 and is
                                  // over at 2.55.
                                  f.Seconds((1 - from) * 5 - 0.1f);
                                  EXPECT_TRUE(f.cup->isPouringInto);
                                  f.Seconds(0.15f);
                                  EXPECT_FALSE(f.cup->isPouringInto);
                              }},
                      CupCase{"TheSpillStartsAboveEightyFivePercent",
                              [](CupFixture& f) {
                                  // Set before the pour begins, so the spill has frames to show
                                  // when it starts.
                                  f.drinks.recipes[0].overpouringSprites = {"spill_1", "spill_2", "spill_3"};
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  // The two loops bracket the threshold. A step adds about 0.0033,
                                  // so this one stops just over 0.84, still below 0.85, and the
                                  // next just over 0.86.
                                  for (int i = 0; i < 600 && f.cup->fillAmount <= 0.84f; ++i)
                                      f.headless.Step();
                                  EXPECT_FALSE(f.cup->IsSpilling());
                                  for (int i = 0; i < 600 && f.cup->fillAmount <= 0.86f; ++i)
                                      f.headless.Step();
                                  EXPECT_TRUE(f.cup->IsSpilling());
                                  EXPECT_TRUE(f.cup->overpouringImage->gameObject().activeSelf());
                                  f.Tap();
                                  f.Seconds(0.4f);
                                  EXPECT_FALSE(f.cup->IsSpilling())
                                      << "the spill runs out once the pour stops";
                                  EXPECT_FALSE(f.cup->overpouringImage->gameObject().activeSelf());
                              }},
                      CupCase{"HeatOnTheZonesEdgeIsNotPerfect",
                              [](CupFixture& f) {
                                  const uint64_t before = Statistics::GetPerfectHeat()->total;
                                  // The edge is built from the same numbers that are passed in:
                                  // 0.8 + 0.1 = 0.9 must not count, while 0.85, above 0.8 but
                                  // inside that edge, must.
                                  f.cup->AddHeat(0.8f + 0.1f, 0.1f, 0.7f, 0.8f, Container::Kettle);
                                  EXPECT_EQ(Statistics::GetPerfectHeat()->total, before);
                                  f.cup->AddHeat(0.85f, 0.1f, 0.7f, 0.8f, Container::Kettle);
                                  EXPECT_EQ(Statistics::GetPerfectHeat()->total, before + 1);
                              }},
                      CupCase{"FoamOfOneIsFoamyAndNotPerfect",
                              [](CupFixture& f) {
                                  const uint64_t before = Statistics::GetPerfectFoam()->total;
                                  // Foam of exactly one lies outside the perfect range but still
                                  // makes the milk foamy; 0.99 below is inside it.
                                  f.cup->AddMilkFoam(1.0f, Container::MilkPan);
                                  EXPECT_EQ(Statistics::GetPerfectFoam()->total, before);
                                  EXPECT_TRUE(f.cup->preparationSteps.IsMilkFoamy());
                                  // Adding foam leaves a heat step of 0.7 as the last entry,
                                  // whatever the foam amount. The reference is not used after the
                                  // next AddMilkFoam, which may add to the log and move its
                                  // entries.
                                  const StepEvent& heat = f.cup->preparationSteps.GetStepEvents().back();
                                  EXPECT_EQ(heat.step, Step::Heat);
                                  EXPECT_EQ(heat.amount, 0.7f);
                                  f.cup->AddMilkFoam(0.99f, Container::MilkPan);
                                  EXPECT_EQ(Statistics::GetPerfectFoam()->total, before + 1);
                              }},
                      CupCase{"FiveDistinctIngredientsShowFourIconsAndATwiceAddedOneShowsOnce",
                              [](CupFixture& f) {
                                  f.cup->AddIngredient(Ingredient::Mint);
                                  f.cup->AddIngredient(Ingredient::Mint);
                                  EXPECT_EQ(f.Icons(), 1);
                                  for (Ingredient i : {Ingredient::Sugar, Ingredient::Cardamom,
                                                       Ingredient::Flower, Ingredient::Saffron})
                                      f.cup->AddIngredient(i);
                                  EXPECT_EQ(f.Icons(), 4);
                                  // Two mints and four others make six entries, of which five are
                                  // distinct and four have an icon. The cup keeps duplicates in
                                  // its contents; only the display drops them.
                                  EXPECT_EQ(f.cup->ingredientsIn.size(), 6u);
                              }},
                      CupCase{"MintByPourShowsLeavesSugarByPourNoCube",
                              [](CupFixture& f) {
                                  f.kettle.contents = {Ingredient::HotWater, Ingredient::BlackTeaLeaves,
                                                       Ingredient::Mint, Ingredient::Sugar};
                                  // The way an ingredient arrives decides what is shown:
                                  // AddIngredients, used by a pour, shows mint leaves but no sugar
                                  // cube, while AddIngredient below shows the cube. It also works
                                  // while the pour is still running.
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  EXPECT_TRUE(f.cup->particleInLiquidImage->gameObject().activeSelf());
                                  EXPECT_FALSE(f.cup->sugarObj->activeSelf());
                                  f.cup->AddIngredient(Ingredient::Sugar);
                                  EXPECT_TRUE(f.cup->sugarObj->activeSelf()) << "a lump from the jar shows";
                              }},
                      CupCase{"ContentsMatchingNoRecipeFillButLogNoPour",
                              [](CupFixture& f) {
                                  // The cup still accepts the coffee and fills to the mark, so an
                                  // unknown mixture shows in the missing log entry and star and
                                  // not as a refusal.
                                  f.kettle.contents = {Ingredient::Coffee};
                                  f.PourUntil(0.75f);
                                  EXPECT_EQ(f.Pours(), 0);
                                  EXPECT_FALSE(f.cup->starImage->gameObject().activeSelf());
                              }},
                      CupCase{"TappingDuringAPourEndsItAndAgainDoesNothing",
                              [](CupFixture& f) {
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  f.Seconds(1);
                                  f.Tap();
                                  EXPECT_FALSE(f.cup->isPouringInto);
                                  // The pour is already over, so this tap must not log a second
                                  // one.
                                  f.Tap();
                                  EXPECT_EQ(f.Pours(), 1);
                              }},
                      CupCase{"ASecondPourWhileOneRunsIsRefusedWithItsWarning",
                              [](CupFixture& f) {
                                  ASSERT_TRUE(f.kettle.PourInto(*f.cup));
                                  engine::LogCapture log;
                                  // A fresh kettle holds no session and would be free to pour, so
                                  // the refusal has to come from the cup.
                                  TestKettle other;
                                  EXPECT_FALSE(other.PourInto(*f.cup));
                                  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                                           "Can accept pour, there is a session"));
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CupFixture, ACupOnTheShelfTakesNothing) {
    auto* stored = engine::Object::Create("Stored", canvas);
    CupParts(*stored, ItemType::Zimbrel, Container::Zimbrel);
    auto* shelved = stored->GetComponent<Zimbrel>();
    // Lets the new cup start up before it is asked for anything. It has been put in no slot, which
    // is why even a single ingredient is refused.
    headless.Step();
    EXPECT_FALSE(shelved->AddIngredient(Ingredient::Sugar));
    // The location is set directly, without a slot. The heating area separates the two ways in: a
    // list from a pour is refused, a single ingredient is taken.
    shelved->itemLocation = ItemLocation::InSamovarHeatingArea;
    EXPECT_FALSE(shelved->AddIngredients({Ingredient::HotWater})) << "a pour needs a preparation slot";
    EXPECT_TRUE(shelved->AddIngredient(Ingredient::Sugar));
}

TEST_F(CupFixture, TheChineseCupKeepsItsLookAndWarnsAtEachEvaluation) {
    auto* object = engine::Object::Create("ChineseCup", canvas);
    CupParts(*object, ItemType::ChineseCup, Container::ChineseCup);
    auto* chinese = object->GetComponent<Zimbrel>();
    headless.Step();
    ASSERT_TRUE(slotB->TryAccept(*chinese));
    // The colour and the log capture are both taken after the slot has accepted the cup, so what
    // is compared below comes from the two ingredients alone.
    const engine::Color look = chinese->liquidImage->color();
    engine::LogCapture log;
    chinese->AddIngredient(Ingredient::Mint);
    chinese->AddIngredient(Ingredient::Sugar);
    // The whole list is compared, so there must be one warning for each ingredient added and no
    // other.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Unknown container type: ChineseCup",
                                        "Unknown container type: ChineseCup"}));
    EXPECT_EQ(chinese->liquidImage->color(), look);
}

TEST_F(CupFixture, AResetLeavesAnEmptyCupInStorageWithAFreshLog) {
    PourUntil(0.75f);
    // Mint switches the leaves on, which gives the reset something to clear in the particle image.
    cup->AddIngredient(Ingredient::Mint);
    cup->ResetState();
    EXPECT_TRUE(cup->ingredientsIn.empty());
    EXPECT_EQ(cup->fillAmount, 0.0f);
    EXPECT_EQ(cup->itemLocation, ItemLocation::InStorage);
    // Both ends of the link are checked: the cup forgets its slot, and the slot counts as empty
    // and can take another item.
    EXPECT_EQ(cup->CurrentSlot(), nullptr);
    EXPECT_TRUE(slotA->IsEmpty());
    // A fresh log is not an empty one: it opens with a single Ready step, while the state is back
    // to None.
    ASSERT_EQ(cup->preparationSteps.GetStepEvents().size(), 1u);
    EXPECT_EQ(cup->preparationSteps.GetStepEvents()[0].step, Step::Ready);
    EXPECT_EQ(cup->preparationSteps.GetState(), ItemState::None);
    EXPECT_FALSE(cup->liquidImage->gameObject().activeSelf());
    EXPECT_FALSE(cup->particleInLiquidImage->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
