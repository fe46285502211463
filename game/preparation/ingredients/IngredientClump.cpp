/*
 * Decides what the drag of one unit leads to: a sweet is offered to a customer, anything else to
 * the vessel under the pointer. A drop either uses the unit or sends it back, and both ways go
 * through GoBackToOriginalPlace. OnReturned then gives the clump to its jar, which pools it.
 * GoBack notes whether the drag had opened the customer panel, and OnReturned acts on that note to
 * bring the table back.
 */
#include "game/preparation/ingredients/IngredientClump.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/ingredients/ISweetsReceiver.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/TableSprites.h"
#include "game/screens/UIManager.h"

namespace game {

void IngredientClump::SetIngredientType(Ingredient type) {
    ingredient = type;
    const char* name = EnumMemberName(type);
    gameObject().SetName(std::string(name != nullptr ? name : "Ingredient") + "_clump");
    PreparationTable* table = PreparationTable::Instance();
    ingredientScriptableObject =
        table != nullptr ? table->GetIngredientScriptableObjectFromIngredient(type) : nullptr;
    // Without a table, a record or a sprite the picture stays as it was.
    if (ingredientScriptableObject != nullptr && image != nullptr) {
        if (const engine::Sprite* sprite =
                TableSprites::Get(ingredientScriptableObject->ingredientSingularSprite))
            image->SetSprite(sprite);
    }
}

void IngredientClump::SetScales(float normal, float drag, float dragCentimeter) {
    normalScale = normal;
    dragScale = drag;
    dragScaleCentimeter = dragCentimeter;
}

// The page is stored on the table and not on the clump, so a call through one clump changes the
// drag layer of all that use this table.
void IngredientClump::SetPageRectTransform(engine::RectTransform* page) {
    if (PreparationTable* table = PreparationTable::Instance()) table->itemParentRectTransform = page;
}

engine::Object* IngredientClump::DragLayer() const {
    PreparationTable* table = PreparationTable::Instance();
    return table != nullptr && table->itemParentRectTransform != nullptr
               ? &table->itemParentRectTransform->gameObject()
               : gameObject().parent();
}

void IngredientClump::OnDragBegan(float) {
    // The clump is pooled, so both flags may still hold values from an earlier drag.
    _hasOpenedCustomerPanelDuringDrag = false;
    reopenTableWhenBack_ = false;
    GameEvents::RaiseIngredientPicked(ingredientScriptableObject);
}

void IngredientClump::OnDragMoved(engine::PointerEventData& data) {
    // A sweet carried up past half the screen goes over to the customers, once per drag.
    if (!IsSweets() || _hasOpenedCustomerPanelDuringDrag) return;
    UIManager* ui = UIManager::Instance();
    // On a screen 1000 high the switch comes from y = 500 upwards. The flag is set only after
    // these tests pass, so a drag that fails them now can still switch later.
    if (ui == nullptr || !ui->IsScreenOpen(ScreenID::Preparation) ||
        data.position.y < engine::Screen::height() * 0.5f)
        return;
    _hasOpenedCustomerPanelDuringDrag = true;
    if (GameManager* game = GameManager::Instance()) game->OpenCustomerPanel();
}

void IngredientClump::OnDropped(engine::Object* under, engine::Vector2 pointer) {
    if (under == nullptr) {
        GoBack(false);
    } else if (IsSweets()) {
        DropOnCustomer(*under, pointer);
    } else {
        DropOnVessel(*under);
    }
    // Raised after every outcome, to pair with the picked event of OnDragBegan.
    GameEvents::DropIngredientPicked(ingredientScriptableObject);
}

void IngredientClump::DropOnVessel(engine::Object& under) {
    // The jar is asked before the offer, since Consume runs only after the vessel has taken the
    // ingredient. A clump without a jar passes here and in Consume, where nothing is deducted.
    IngredientContainer* jar = ingredientContainer.Get();
    // A clump on a jar without units (one laid out on an empty jar) gives nothing.
    if (jar != nullptr && !jar->HasUnits()) {
        GoBack(true);
        return;
    }
    switch (OfferToVessel(under, true, true)) {
        case Offer::Taken:
            if (!Consume()) GoBack(true);
            return;
        case Offer::Refused:
            GoBack(true);
            return;
        // The shake marks a refusal; a drop on something that is no vessel goes back without it.
        case Offer::NotAVessel:
            GoBack(false);
            return;
    }
}

void IngredientClump::DropOnCustomer(engine::Object& under, engine::Vector2 pointer) {
    // The pointer may hit a child object of the customer, so the receiver is looked for up the
    // parents.
    ISweetsReceiver* customer = under.GetComponentInParent<ISweetsReceiver>();
    GameManager* game = GameManager::Instance();
    if (customer == nullptr || game == nullptr) {
        GoBack(true);
        return;
    }
    // From the second sweet of the day on, the cost is taken before serving, so a failed payment
    // leaves the customer unserved and the clump goes back. A missing record makes the cost 0.
    if (game->Totals().isSweetServedToday) {
        PreparationTable* table = PreparationTable::Instance();
        const IngredientScriptableObject* sweets =
            table != nullptr
                ? table->GetIngredientScriptableObjectFromIngredient(Ingredient::SweetsIngredient)
                : nullptr;
        const float cost = sweets != nullptr ? sweets->cost : 0.0f;
        if (!game->SubtractCashAmount(cost, pointer)) {
            GoBack(true);
            return;
        }
    }
    customer->ServeSweet();
    // No unit leaves the jar for a sweet, but the use is still counted and heard.
    UseWithoutConsuming();
    game->Totals().isSweetServedToday = true;
}

bool IngredientClump::Consume() {
    IngredientContainer* jar = ingredientContainer.Get();
    if (jar != nullptr && !jar->UseIngredient(1)) return false;
    UseWithoutConsuming();
    return true;
}

void IngredientClump::UseWithoutConsuming() {
    GoBackToOriginalPlace(true, false);
    Statistics::AddIngredientUsed(ingredient);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::TeaSpoonPutDown);
}

// Only a clump that comes back unused asks for the table again. After a served sweet the note
// stays unset and the player remains with the customers.
void IngredientClump::GoBack(bool shake) {
    reopenTableWhenBack_ = _hasOpenedCustomerPanelDuringDrag;
    GoBackToOriginalPlace(false, shake);
}

void IngredientClump::OnReturned() {
    if (reopenTableWhenBack_) {
        reopenTableWhenBack_ = false;
        if (GameManager* game = GameManager::Instance()) game->OpenPreparationPanel();
    }
    // Comes last because the jar puts this clump back into the pool.
    if (IngredientContainer* jar = ingredientContainer.Get()) jar->ReturnIngredientClump(*this);
}

}  // namespace game
