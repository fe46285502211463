// A scripted player plays Erbil's first day in the real scene with the mouse alone: for each customer it
// reads the order card (the drink's icon and the ingredients' icons), takes the drink's cup onto the table,
// fills a kettle at the samovar, drops in the ingredients from their jars, heats the kettle on the samovar
// until its gauge stands in the green zone, pours into the cup until the cup's gauge stands in its zone,
// washes the kettle and carries the cup up to the customer. The day ends with three stars, the cash the
// served drinks earned less the supplies, and the save written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {
namespace {

using engine::Vector2;

std::string Shown(const engine::Image* image) {
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->id : "";
}

// What an order card shows, read back into the catalogue's records.
struct Order {
    const DrinkRecipeScriptableObject* recipe = nullptr;
    std::vector<const IngredientScriptableObject*> ingredients;
};

class FirstDayPlayerTest : public testing::PlayFixture {
public:
    const DrinkDatabaseScriptableObject& Drinks() const {
        return *game->Settings().databases().drinkDatabase;
    }

    Order ReadCard(const OrderBubble& card) const {
        Order order;
        const std::string drink = Shown(card.icons.orderTypeImage);
        for (const DrinkRecipeScriptableObject* recipe : Drinks().drinkRecipeScriptableObjects) {
            if (recipe != nullptr && recipe->orderTypeUISprite == drink) order.recipe = recipe;
        }
        for (size_t i = 0; i < card.icons.addOnsImages.size(); ++i) {
            if (!card.icons.addOnsSlot[i]->activeSelf()) continue;
            const std::string shown = Shown(card.icons.addOnsImages[i]);
            for (const IngredientScriptableObject* ingredient : Drinks().ingredientScriptableObjects) {
                if (ingredient != nullptr && ingredient->ingredientCardSprite == shown) {
                    order.ingredients.push_back(ingredient);
                    break;
                }
            }
        }
        return order;
    }

    // The waiting customer with the least patience left.
    CustomerController* NextCustomer() const {
        CustomerController* next = nullptr;
        for (CustomerController* customer : customers->customerDataQueue) {
            if (customer->CanBeServed() && (next == nullptr || customer->patienceMeter < next->patienceMeter))
                next = customer;
        }
        return next;
    }

    static IngredientContainer* JarOf(Ingredient ingredient) {
        for (IngredientContainer* jar : engine::Object::FindObjectsOfType<IngredientContainer>(false)) {
            if (jar->ingredient == ingredient) return jar;
        }
        return nullptr;
    }
    static Kettle* KettleOn(ItemSlot& slot) { return slot.gameObject().GetComponentInChildren<Kettle>(); }
    static Vector2 OnKettle(const Kettle& kettle) { return Centre(kettle.dragZoneImage->transform()); }
    static Vector2 OnCup(const Zimbrel& cup) { return At(cup.dragZoneImage->transform(), 0.5f, 0.3f); }
    static ItemSlot* Place(ItemLocation location) {
        for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
            if (slot->SlotLocation() == location) return slot;
        }
        ADD_FAILURE() << "no " << EnumMemberName(location);
        return nullptr;
    }
    // Steps until the condition holds, at most `seconds`; false when it never did.
    template <class F>
    bool WaitFor(F condition, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (condition()) return true;
            headless.Step();
        }
        return condition();
    }

    // One order, from the card to the serve; the money the customer is expected to pay.
    void Serve(CustomerController& customer, float& expectedSales, float& expectedTips) {
        const Order order = ReadCard(*customer.orderCardBubble);
        ASSERT_NE(order.recipe, nullptr) << "the card shows a drink of the catalogue";
        ASSERT_FALSE(order.ingredients.empty());
        GoToTheTable(customer);

        // The drink's cup onto a working slot.
        ItemType cupType = ItemType::Zimbrel;
        for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
            const std::optional<ItemType> type = shelf->SpawnedItemType();
            if (type &&
                PreparationTable::TryMapItemTypeToContainer(*type) == order.recipe->defaultDrinkContainer)
                cupType = *type;
        }
        ItemSlot* cupSlot = nullptr;
        Zimbrel* cup = CupOnTheTable<Zimbrel>(cupType, cupSlot);
        ASSERT_NE(cup, nullptr);

        // A kettle filled at the samovar's tap.
        ItemSlot* tap = Place(ItemLocation::InSamovarWaterArea);
        ItemSlot* top = Place(ItemLocation::InSamovarHeatingArea);
        ASSERT_TRUE(tap != nullptr && top != nullptr);
        Drag(Centre(ShelfOf(ItemType::Kettle)->transform()), Centre(tap->transform()));
        Kettle* kettle = KettleOn(*tap);
        ASSERT_NE(kettle, nullptr) << "the kettle stands at the tap";
        ASSERT_TRUE(WaitFor([&] { return !kettle->IsFillingAtTap(); }, 3));

        // Every ingredient the card shows besides the water, from its jar: into the kettle when it takes
        // it, else into the cup.
        for (const IngredientScriptableObject* ingredient : order.ingredients) {
            if (ingredient->ingredient == Ingredient::HotWater) continue;
            IngredientContainer* jar = JarOf(ingredient->ingredient);
            ASSERT_NE(jar, nullptr) << ingredient->ingredientName;
            const Vector2 into = ingredient->IsAllowedIn(Container::Kettle) ? OnKettle(*kettle) : OnCup(*cup);
            Drag(Centre(jar->transform()), into);
            Seconds(0.6f);
        }

        // Heated on the samovar until the gauge stands in the middle of its green zone.
        Drag(OnKettle(*kettle), Centre(top->transform()));
        ASSERT_EQ(KettleOn(*top), kettle) << "the kettle heats on the samovar";
        HeatingGauge& heat = *kettle->heatingGauge;
        const float heatTarget = (heat.greenZoneMin + heat.greenZoneMax) * 0.5f;
        ASSERT_TRUE(WaitFor([&] { return heat.fillAmount >= heatTarget - 0.02f; }, 15));

        // Poured into the cup until the cup's gauge stands in its zone, then the cup is tapped.
        Drag(OnKettle(*kettle), OnCup(*cup));
        ASSERT_TRUE(WaitFor([&] { return cup->isPouringInto; }, 1)) << "the pour began";
        PouringGauge& pour = *cup->pouringGauge;
        const float pourTarget = (pour.greenZoneMin + pour.greenZoneMax) * 0.5f;
        ASSERT_TRUE(WaitFor([&] { return pour.fillAmount >= pourTarget - 0.01f; }, 8));
        Click(At(cup->dragZoneImage->transform(), 0.5f, 0.1f));
        ASSERT_FALSE(cup->isPouringInto) << "the tap ended the pour";
        Seconds(0.8f);  // the kettle flies back

        // The kettle goes into the washing cabinet; the next order takes a fresh one.
        ItemSlot* washing = Place(ItemLocation::InWashing);
        ASSERT_NE(washing, nullptr);
        Drag(OnKettle(*kettle), Centre(washing->transform()));
        Seconds(0.3f);
        ASSERT_FALSE(kettle->gameObject().activeInHierarchy()) << "washed and put away";

        // Carried up to the customer; a perfect drink earns what the patience left at the drop allows
        // (a VIP pays double for one served early).
        Press(Centre(cupSlot->transform()));
        MoveTo(Centre(cupSlot->transform()), {960, 900});
        ASSERT_EQ(ui->currentScreenId, ScreenID::Customer);
        Seconds(0.6f);
        MoveTo({960, 900}, OnCustomer(customer));
        const CustomerController::ServeOutcome outcome =
            CustomerController::RateServe(CustomerController::OrderQuality::Perfect, customer.patienceMeter);
        const bool vip = customer.customerAppearance.characterPreset != nullptr &&
                         customer.customerAppearance.characterPreset->customerType == CustomerType::Vip;
        const float pay = customer.currentPickedDrinkDrinkRecipe.GetPrice() * outcome.fraction;
        Release(OnCustomer(customer));
        ASSERT_TRUE(customer.isCustomerServed);
        const float factor = outcome.tip && vip ? 2.0f : 1.0f;
        expectedSales += pay * factor;
        if (outcome.tip) expectedTips += pay * game->Cash().tippingPercentage() * factor;
    }
};

TEST_F(FirstDayPlayerTest, ServesEveryOrderOfErbilsFirstDayFromItsCardAndEndsWithThreeStars) {
    const float cashAtStart = DataManager::GameData()->cash;
    float expectedSales = 0;
    float expectedTips = 0;
    int served = 0;
    for (int frame = 0; frame < 400 * 60 && ui->currentScreenId != ScreenID::EndOfDay; ++frame) {
        if (CustomerController* customer = NextCustomer()) {
            Serve(*customer, expectedSales, expectedTips);
            if (HasFatalFailure()) return;
            ++served;
        } else {
            headless.Step();
        }
    }
    ASSERT_EQ(ui->currentScreenId, ScreenID::EndOfDay);
    EXPECT_EQ(game->Totals().customersLeft, 0) << "nobody walked out";
    EXPECT_EQ(game->Totals().customersServed, served);
    EXPECT_EQ(game->Totals().customersGenerated, served);
    EXPECT_GE(served, 3);
    EXPECT_EQ(game->GetStarCount(), 3);
    EXPECT_NEAR(game->Totals().sales, expectedSales, 1e-3f);
    EXPECT_NEAR(game->Totals().tips, expectedTips, 1e-3f);
    EXPECT_NEAR(DataManager::GameData()->cash,
                cashAtStart + expectedSales + expectedTips - game->Totals().supplyCost, 1e-3f);
    EXPECT_TRUE(engine::Files::Exists(DataManager::SaveFilePath()));
}

}  // namespace
}  // namespace game
