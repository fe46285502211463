// Serving in the real scene, headless, with the mouse only: the day's first customer is tapped, a tea
// glass is taken from the shelf onto the table and filled, carried up to the customer screen and dropped
// on the customer or on its order card; a drop on nothing brings the cup back to the table; the day's
// reset during a drag puts everything the drag brought out away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/Highlightable.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::Vector2;

Vector2 Centre(const engine::RectTransform& rect) {
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

class ServingTest : public ::testing::Test {
public:
    static constexpr Vector2 kNowhereOnTheCounter{960, 700};

    void SetUp() override {
        engine::Preferences::UseMemory();
        engine::Files::Delete(DataManager::SaveFilePath());
        std::string error;
        ASSERT_TRUE(app.Load(&error)) << error;
        app.Start(headless.world());
        headless.Step(30);
        ui = UIManager::Instance();
        game = GameManager::Instance();
        customers = CustomerManager::Instance();
        table = PreparationTable::Instance();
        Click({960, 400});  // the main menu starts day 1 behind the language window
        headless.Step(60);
        ClickButton("ConfirmButton");
        Seconds(1);  // the window fades away
        for (int frame = 0; frame < 10 * 60 && !Servable(); ++frame) headless.Step();
        ASSERT_TRUE(Servable()) << "the first customer shows its order";
    }
    void TearDown() override { engine::Files::Delete(DataManager::SaveFilePath()); }

    bool Servable() const {
        return !customers->customerDataQueue.empty() && customers->customerDataQueue.front()->CanBeServed();
    }
    CustomerController& Customer() const { return *customers->customerDataQueue.front(); }
    // The upper body: the counter hides the lower half.
    Vector2 OnCustomer() const {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(Customer().transform());
        return {r.x + r.width * 0.5f, r.y + r.height * 0.75f};
    }
    Vector2 OnCard() const { return Centre(Customer().orderCardBubble->transform()); }

    // ---- the pointer
    void Click(Vector2 at) {
        input.MoveMouse(at);
        headless.Step();
        input.PressMouse(at);
        headless.Step();
        input.ReleaseMouse(at);
        headless.Step();
    }
    void ClickButton(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false)) {
            if (button->gameObject().name() == name) {
                Click(Centre(button->transform()));
                return;
            }
        }
        ADD_FAILURE() << "no active button " << name;
    }
    void Press(Vector2 at) {
        input.MoveMouse(at);
        headless.Step();
        input.PressMouse(at);
        headless.Step();
    }
    // Moves the held mouse in small steps.
    void MoveTo(Vector2 from, Vector2 to) {
        for (int i = 1; i <= 6; ++i) {
            input.MoveMouse(from + (to - from) * (i / 6.0f));
            headless.Step();
        }
    }
    void Release(Vector2 at) {
        input.ReleaseMouse(at);
        headless.Step();
    }
    void Seconds(float seconds) { headless.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // ---- the table
    // The customer's tap opens the table.
    void GoToTheTable() {
        Click(OnCustomer());
        Seconds(0.8f);
        ASSERT_EQ(ui->currentScreenId, ScreenID::Preparation);
    }
    Vector2 CupShelf() const {
        for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
            if (shelf->dragPrefabItemType == ItemType::Zimbrel) return Centre(shelf->transform());
        }
        ADD_FAILURE() << "no tea-glass shelf";
        return {};
    }
    ItemSlot* WorkingSlot() const {
        for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
            const auto& types = slot->_acceptedItemTypes;
            if (slot->SlotLocation() == ItemLocation::InPreparationSlot && slot->IsEmpty() &&
                (types.empty() || std::find(types.begin(), types.end(), ItemType::Zimbrel) != types.end()))
                return slot;
        }
        ADD_FAILURE() << "no free working slot for a tea glass";
        return nullptr;
    }
    // A tea glass dragged from the shelf onto a working slot.
    Zimbrel* CupOnTheTable() {
        slot = WorkingSlot();
        if (slot == nullptr) return nullptr;
        const Vector2 shelf = CupShelf();
        Press(shelf);
        MoveTo(shelf, Centre(slot->transform()));
        Release(Centre(slot->transform()));
        Seconds(0.3f);
        Zimbrel* cup = slot->CurrentItem() != nullptr ? slot->gameObject().GetComponentInChildren<Zimbrel>()
                                                      : nullptr;
        EXPECT_NE(cup, nullptr) << "the glass stands on the slot";
        return cup;
    }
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

    engine::InputInjector input;
    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};  // before the world, which it must outlive
    engine::HeadlessWorld headless;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
    CustomerManager* customers = nullptr;
    PreparationTable* table = nullptr;
    ItemSlot* slot = nullptr;
};

// ---- the switch to the customer screen and back

TEST_F(ServingTest, AFilledCupCarriedUpOpensTheCounterOnceAndADropOnNothingBringsItBack) {
    GoToTheTable();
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
    GoToTheTable();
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
    GoToTheTable();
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
