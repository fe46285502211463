#pragma once
// A storage-shelf place that hands out a fresh item from the object pool when the player drags from it,
// and passes the drag on to that item, whose own handlers do the rest. While another drag holds the table's
// drag lock (a second finger, a press during another drag) it spawns nothing at all.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/types/ItemType.h"

namespace engine {
class Canvas;
struct Prefab;
}  // namespace engine

namespace game {

class DragSpawnUI : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    const engine::Prefab* dragPrefab = nullptr;
    // The type of the Item the template builds, authored with it (a template is only a build function);
    // none when the template makes no Item.
    std::optional<ItemType> dragPrefabItemType;
    engine::Canvas* canvas = nullptr;  // authored, not read

    // The template's item type; none without a template or when it makes no Item.
    std::optional<ItemType> SpawnedItemType() const;
    engine::Object* spawned() const { return spawned_.Get(); }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

private:
    engine::Object* Spawn();

    engine::Handle<engine::Object> spawned_;
    int32_t pointerId_ = 0;  // the pointer whose drag spawned it; other pointers' drags are not passed on
};

}  // namespace game
