/*
 * Decides which item may stand in a slot and keeps the link between the two. TryAccept checks
 * first and changes nothing on refusal; otherwise it frees the old slot and then writes both sides
 * and the item's location.
 */
#include "game/preparation/items/ItemSlot.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/preparation/items/Item.h"

namespace game {

engine::Vector2 ItemSlot::GetItemPositionOffset(const Item& item) const {
    for (const ItemPositionOverride& entry : _itemPositionOverrides) {
        if (entry.Type == item.itemType) return entry.Offset;
    }
    return _itemPositionOffset;
}

engine::Vector3 ItemSlot::GetItemWorldPosition(const Item& item) const {
    const engine::Vector2 offset = GetItemPositionOffset(item);
    return transform().TransformPoint({offset.x, offset.y, 0});
}

bool ItemSlot::CanAccept(const Item& item) const {
    const Item* held = CurrentItem();
    // The item already held passes, so it can be put back into its own slot.
    if (held != nullptr && held != &item) return false;
    return _acceptedItemTypes.empty() || std::find(_acceptedItemTypes.begin(), _acceptedItemTypes.end(),
                                                   item.itemType) != _acceptedItemTypes.end();
}

bool ItemSlot::TryAccept(Item& item) {
    if (!CanAccept(item)) return false;
    ItemSlot* previous = item.CurrentSlot();
    // Must come before SetSlot below, because Release clears the item's link and would wipe the
    // new one.
    if (previous != nullptr && previous != this) previous->Release(&item);
    _currentItem = &item;
    item.SetSlot(this);
    item.itemLocation = _slotLocation;
    return true;
}

void ItemSlot::Release(const Item* item) {
    Item* held = CurrentItem();
    // A late call for an item this slot no longer holds must not evict the present one.
    if (held == nullptr || held != item) return;
    held->SetSlot(nullptr);
    _currentItem.Reset();
}

}  // namespace game
