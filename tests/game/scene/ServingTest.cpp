// Serving in the real scene, headless, with the mouse only: the day's first customer is tapped, a tea
// glass is taken from the shelf onto the table and filled, carried up to the customer screen and dropped
// on the customer or on its order card; a drop on nothing brings the cup back to the table; the day's
// reset during a drag puts everything the drag brought out away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/preparation/items/Highlightable.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {
namespace {

using engine::Vector2;

class ServingTest : public testing::PlayFixture {
public:
    static constexpr Vector2 kNowhereOnTheCounter{960, 700};

    Vector2 OnCustomer() const { return PlayFixture::OnCustomer(Customer()); }
    Vector2 OnCard() const { return Centre(Customer().orderCardBubble->transform()); }
    bool GoToTheTable() { return PlayFixture::GoToTheTable(Customer()); }
    Zimbrel* CupOnTheTable() { return PlayFixture::CupOnTheTable<Zimbrel>(ItemType::Zimbrel, slot); }
    // What a kettle and the glass's own gauge would have given it: the order's ingredients (or coffee
    // instead), heated and poured inside their zones.
    void Fill(Zimbrel& cup, bool right) {
        std::vector<Ingredient> in;
        if (right) {
            for (const IngredientScriptableObject* ingredient :
                 Customer().currentPickedDrinkDrinkRecipe.allIngredients)
                in.push_back(ingredient->ingredient);
        } else {
            in = {Ingredient::HotWater, Ingredient::Coffee};
        }
        ASSERT_TRUE(cup.AddIngredients(in));
        cup.AddHeat(0.75f, 0.05f, 0.7f, 0.8f, Container::Kettle);
        cup.AddPour(0.75f, 0.05f, 0.7f, 0.8f);
    }
    // Lifts the cup off its slot and carries it up to `to`, the mouse still held.
    void CarryUp(Vector2 to) {
        const Vector2 from = Centre(slot->transform());
        Press(from);
        MoveTo(from, to);
    }

    ItemSlot* slot = nullptr;
};

// ---- the switch to the customer screen and back

TEST_F(ServingTest, AFilledCupCarriedUpOpensTheCounterOnceAndADropOnNothingBringsItBack) {
    ASSERT_TRUE(GoToTheTable());
    Zimbrel* cup = CupOnTheTable();
    ASSERT_NE(cup, nullptr);
    // Empty, it never leaves the table.
    CarryUp({960, 900});
    Seconds(0.5f);
    EXPECT_EQ(ui->currentScreenId, ScreenID::Preparation);
    EXPECT_FALSE(OrderBubble::canZoom);
    Release(Centre(slot->transform()));
    Seconds(0.6f);

    Fill(*cup, true);
    CarryUp({960, 900});
    EXPECT_EQ(ui->currentScreenId, ScreenID::Customer);
    EXPECT_TRUE(OrderBubble::canZoom) << "the order cards are drop targets";
    MoveTo({960, 900}, {960, 200});  // back down: no switch back during the drag
    MoveTo({960, 200}, {960, 900});
    Seconds(0.5f);
    EXPECT_EQ(ui->currentScreenId, ScreenID::Customer);
    EXPECT_TRUE(table->IsDragging(cup->gameObject()));

    Release(kNowhereOnTheCounter);
    EXPECT_FALSE(OrderBubble::canZoom);
    Seconds(1.2f);  // the shake, the fall out of the screen, the table opening
    EXPECT_EQ(ui->currentScreenId, ScreenID::Preparation);
    EXPECT_EQ(cup->CurrentSlot(), slot);
    EXPECT_EQ(cup->gameObject().parent(), &slot->gameObject());
    EXPECT_EQ(cup->ingredientsIn.size(), Customer().currentPickedDrinkDrinkRecipe.allIngredients.size());
    EXPECT_TRUE(Customer().CanBeServed());
}

// ---- serving on the customer and on its order card, paid by the judged quality

struct ServeCase {
    const char* name;
    bool onCard;
    bool rightDrink;
};

class ServeTable : public ServingTest, public ::testing::WithParamInterface<ServeCase> {};

TEST_P(ServeTable, ThePaymentFollowsTheJudgedDrink) {
    const ServeCase c = GetParam();
    ASSERT_TRUE(GoToTheTable());
    Zimbrel* cup = CupOnTheTable();
    ASSERT_NE(cup, nullptr);
    Fill(*cup, c.rightDrink);
    const float price = Customer().currentPickedDrinkDrinkRecipe.GetPrice();
    CustomerController* served = &Customer();
    OrderBubble* card = served->orderCardBubble;
    ASSERT_NE(card, nullptr);
    const float cardY = card->transform().anchoredPosition().y;

    CarryUp({960, 900});
    ASSERT_EQ(ui->currentScreenId, ScreenID::Customer);
    Seconds(0.6f);  // the counter has slid in and the cards have grown
    const Vector2 target = c.onCard ? OnCard() : OnCustomer();
    MoveTo({960, 900}, target);
    Release(target);

    EXPECT_TRUE(served->isCustomerServed);
    EXPECT_TRUE(game->isDecreasingSatisfactionPaused()) << "every customer's patience waits";
    EXPECT_FALSE(cup->gameObject().activeInHierarchy()) << "the cup went back to the pool";
    EXPECT_EQ(game->Totals().customersServed, 1);
    if (c.rightDrink) {
        EXPECT_FLOAT_EQ(game->Totals().sales, price);
        EXPECT_FLOAT_EQ(game->Totals().tips, price * 0.2f) << "perfect and served early: tipped";
        EXPECT_FLOAT_EQ(game->Totals().dailySatisfaction, 1.0f);
    } else {
        EXPECT_FLOAT_EQ(game->Totals().sales, 0.0f);
        EXPECT_FLOAT_EQ(game->Totals().dailySatisfaction, 0.0f);
    }
    Seconds(0.35f);
    EXPECT_GT(card->transform().anchoredPosition().y, cardY) << "the card slid up out of its slot";
    EXPECT_EQ(cup->preparationSteps.GetStepEvents().size(), 1u) << "the cup took a fresh log";
}

INSTANTIATE_TEST_SUITE_P(OnTheCounter, ServeTable,
                         ::testing::Values(ServeCase{"PerfectOnTheCustomer", false, true},
                                           ServeCase{"PerfectOnItsOrderCard", true, true},
                                           ServeCase{"WrongOnTheCustomer", false, false},
                                           ServeCase{"WrongOnItsOrderCard", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the day's reset under the player's hand

TEST_F(ServingTest, AResetDuringTheDragPutsTheCardsAndHighlightsAwayAndFreesTheLock) {
    ASSERT_TRUE(GoToTheTable());
    Zimbrel* cup = CupOnTheTable();
    ASSERT_NE(cup, nullptr);
    Fill(*cup, true);
    CarryUp({960, 900});
    Seconds(0.6f);
    OrderBubble* card = Customer().orderCardBubble;
    ASSERT_GT(card->transform().localScale().x, card->visibleScale + 0.01f);
    bool lit = false;
    for (Highlightable* target : engine::Object::FindObjectsOfType<Highlightable>(false))
        lit = lit || target->OutlineAlpha() > 0;
    ASSERT_TRUE(lit) << "the drag lit the cup's targets";

    game->ResetAndRefillItems();  // what the end of the day does with the table's items
    Seconds(0.6f);
    EXPECT_TRUE(table->IsDragLockFree());
    EXPECT_FALSE(OrderBubble::canZoom);
    EXPECT_NEAR(card->transform().localScale().x, card->visibleScale, 1e-3f);
    for (Highlightable* target : engine::Object::FindObjectsOfType<Highlightable>(false))
        EXPECT_EQ(target->OutlineAlpha(), 0) << target->gameObject().name();
    Release({960, 900});  // the end of the cut-short drag changes nothing
    EXPECT_FALSE(cup->gameObject().activeInHierarchy());
    EXPECT_FALSE(Customer().isCustomerServed);
}

}  // namespace
}  // namespace game
