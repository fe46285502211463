/*
 * Supplies the steps that the shared drag of IngredientSource leaves open, for a source the player
 * drags itself. The base asks for the layer and the pick-up sound when a drag begins, and for the
 * reject sound on a shaken way back. At the end of the drag it hands over the drop, which is
 * offered to whatever lies under the pointer. Only an offer that was taken is charged and counted
 * in the statistics.
 */
#include "game/preparation/ingredients/IngredientIndependentContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/runtime/InputManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

engine::Object* IngredientIndependentContainer::DragLayer() const {
    // Without a table or its canvas the source stays under the parent it has now.
    PreparationTable* table = PreparationTable::Instance();
    return table != nullptr && table->canvasRectTransform != nullptr
               ? &table->canvasRectTransform->gameObject()
               : gameObject().parent();
}

SoundType IngredientIndependentContainer::PickUpSound() const {
    return IsMilk() ? SoundType::MilkIngredientPickUp : SoundType::TeaSpoonPickUp;
}

SoundType IngredientIndependentContainer::RejectSound() const {
    return IsMilk() ? SoundType::MilkIngredientReject : SoundType::TeaSpoonReject;
}

void IngredientIndependentContainer::OnDragBegan(float scale) {
    const float w = image != nullptr ? image->transform().rect().width : 0.0f;
    const float h = image != nullptr ? image->transform().rect().height : 0.0f;
    const InputManager* input = InputManager::Instance();
    if (input != nullptr && input->inputType == InputType::Touch) {
        engine::Log::Info(engine::Format("touch scale px: {0} scale {1} w: {2} h: {3}",
                                         ConvertCentimeterToPixels(dragScaleCentimeter), scale, w, h));
    } else {
        engine::Log::Info(engine::Format("pointer scale {0} w: {1} h: {2}", scale, w, h));
    }
}

void IngredientIndependentContainer::OnDropped(engine::Object* under, engine::Vector2 pointer) {
    // The vessel decides for itself; no catalogue test here. A tray is just somewhere else.
    const Offer offer = under != nullptr ? OfferToVessel(*under, false, false) : Offer::NotAVessel;
    // Refused and NotAVessel both fly home without a charge; only Refused adds the shake.
    if (offer != Offer::Taken) {
        GoBackToOriginalPlace(false, offer == Offer::Refused);
        return;
    }
    GoBackToOriginalPlace(true, false);
    // Without a catalogue entry the use is charged at 0 but still counted below.
    const float cost = ingredientScriptableObject != nullptr ? ingredientScriptableObject->cost : 0.0f;
    ChargeSupply(cost, pointer, &gameObject());
    Statistics::AddIngredientUsed(ingredient);
    // Milk makes no put-down sound here: the milk pan plays its own pour.
    if (!IsMilk()) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::TeaSpoonPutDown);
    }
}

}  // namespace game
