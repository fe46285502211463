#pragma once
// The base of every movable table object (cups, kettles, milk pans, ingredient sources): what it is, where
// it stands, its preparation log and the slot holding it. It owns only those links; the drag behaviour
// lives in DraggableVessel (vessels) or in the ingredient sources themselves.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/foundation/types/ItemLocation.h"
#include "game/foundation/types/ItemType.h"
#include "game/preparation/judging/PreparationSteps.h"

namespace engine {
class RectTransform;
}

namespace game {

class ItemSlot;

class Item : public engine::Component {
public:
    ItemType itemType = ItemType::Kettle;
    ItemLocation itemLocation = ItemLocation::InStorage;
    PreparationSteps preparationSteps;
    // The shelf point it flies back to when it returns to the pool; set by the spawner.
    engine::Handle<engine::Object> storageSlotTransform;

    ItemSlot* CurrentSlot() const { return _currentSlot.Get(); }
    // Sets the link only; ItemSlot::TryAccept keeps both sides in step.
    void SetSlot(ItemSlot* slot);
    void ReleaseFromSlot();
    // What every reset shares: the item's tweens killed, the drag lock freed when it holds this item, the
    // slot released.
    void ResetCommonState();

private:
    engine::Handle<ItemSlot> _currentSlot;
};

}  // namespace game
