/*
 * Turns a drag that starts on a storage place into a drag of a pooled item. OnBeginDrag spawns the
 * item and remembers the pointer; after that the place only forwards the events of that pointer,
 * until OnEndDrag forgets the item and sends it the last one.
 */
#include "game/preparation/items/DragSpawnUI.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/preparation/items/Item.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/SkinnableItem.h"

namespace game {

std::optional<ItemType> DragSpawnUI::SpawnedItemType() const {
    if (dragPrefab == nullptr) return std::nullopt;
    return dragPrefabItemType;
}

engine::Object* DragSpawnUI::Spawn() {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    PreparationTable* table = PreparationTable::Instance();
    if (pool == nullptr || dragPrefab == nullptr) return nullptr;
    engine::Object* layer = table != nullptr && table->itemParentRectTransform != nullptr
                                ? &table->itemParentRectTransform->gameObject()
                                : nullptr;
    engine::Object* item = pool->SpawnObject(*dragPrefab, layer, engine::Vector3::zero(), 0);
    if (item == nullptr) return nullptr;
    // The game manager's list holds the item while it is out; DraggableVessel::ReturnToPool takes
    // it off again.
    if (GameManager* game = GameManager::Instance()) game->Items().push_back(item);
    // The item remembers this place as its shelf; a vessel without a slot to return to flies here.
    if (auto* own = item->GetComponent<Item>()) own->storageSlotTransform = &gameObject();
    for (SkinnableItem* skin : item->GetComponentsInChildren<SkinnableItem>(true)) skin->Initialize();
    return item;
}

void DragSpawnUI::OnBeginDrag(engine::PointerEventData& data) {
    // Spawning under a held lock would leave an item on the table that no drag ever picks up.
    PreparationTable* table = PreparationTable::Instance();
    if (table != nullptr && !table->IsDragLockFree()) return;
    // A second pointer cannot take over an item still held here, while the same pointer beginning
    // again reuses it instead of spawning another.
    if (spawned_ && data.pointerId != pointerId_) return;
    if (!spawned_) spawned_ = Spawn();
    pointerId_ = data.pointerId;
    engine::ExecuteEvents::Execute(spawned_.Get(), data, engine::PointerEventKind::BeginDrag);
}

void DragSpawnUI::OnDrag(engine::PointerEventData& data) {
    if (spawned_ && data.pointerId == pointerId_) {
        engine::ExecuteEvents::Execute(spawned_.Get(), data, engine::PointerEventKind::Drag);
    }
}

void DragSpawnUI::OnEndDrag(engine::PointerEventData& data) {
    if (!spawned_ || data.pointerId != pointerId_) return;
    engine::Object* item = spawned_.Get();
    // Cleared before the event goes out, because the item's own handler may return it to the pool
    // at once.
    spawned_.Reset();
    engine::ExecuteEvents::Execute(item, data, engine::PointerEventKind::EndDrag);
}

}  // namespace game
