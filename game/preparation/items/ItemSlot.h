#pragma once
// A place on the table that holds at most one item: which item types it takes (none listed: all), what
// kind of place it is, and where an item sits on it. The slot and its item point at each other.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/foundation/types/ItemLocation.h"
#include "game/foundation/types/ItemType.h"

namespace game {

class Item;

class ItemSlot : public engine::Component {
public:
    // Outline colours of the authoring view; the running game draws no outline.
    static constexpr engine::Color SlotEmptyGizmoColor{0.2f, 1, 0.2f, 0.7f};
    static constexpr engine::Color SlotTakenGizmoColor{1, 0.2f, 0.2f, 0.7f};

    struct ItemPositionOverride {
        ItemType Type = ItemType::Kettle;
        engine::Vector2 Offset;
    };

    std::vector<ItemType> _acceptedItemTypes;
    ItemLocation _slotLocation = ItemLocation::InPreparationSlot;
    engine::Vector2 _itemPositionOffset;
    std::vector<ItemPositionOverride> _itemPositionOverrides;

    Item* CurrentItem() const { return _currentItem.Get(); }
    ItemLocation SlotLocation() const { return _slotLocation; }
    bool IsEmpty() const { return CurrentItem() == nullptr; }

    // The first override for the item's type, else the default offset.
    engine::Vector2 GetItemPositionOffset(const Item& item) const;
    // That offset from the slot's local space in world space.
    engine::Vector3 GetItemWorldPosition(const Item& item) const;
    // Free (or holding this very item) and of an accepted type.
    virtual bool CanAccept(const Item& item) const;
    // Takes the item when it can: the item's old slot lets go and the item takes this slot's location.
    // The item is not moved; the caller places it.
    bool TryAccept(Item& item);
    // Lets go of the item when it is the one held; its location stays as it was.
    void Release(const Item* item);

private:
    engine::Handle<Item> _currentItem;
};

}  // namespace game
