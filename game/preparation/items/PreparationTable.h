#pragma once
// The preparation table's shared state and the questions asked about it: the single drag lock, the item
// layer that dragged and placed items live in, every drop target with the dragged-item highlighting, the
// samovar, the shared highlight materials, the washing cabinet's door, and which recipes can be ordered
// from what stands on the table. It sits beside the game manager because the table's pieces (items,
// slots, highlights, shelves) are this layer's; the order planner and the recipe book ask it from above.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/ItemType.h"

namespace engine {
class Material;
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class DrinkDatabaseScriptableObject;
class DrinkRecipeScriptableObject;
class Highlightable;
class IngredientScriptableObject;
class IServingCounter;
class Item;
class Samovar;

class PreparationTable : public Singleton<PreparationTable> {
public:
    std::vector<engine::Handle<Highlightable>> highlightables;
    engine::Handle<engine::Object> currentGameObjectBeingDragged;
    engine::RectTransform* canvasRectTransform = nullptr;
    engine::RectTransform* itemParentRectTransform = nullptr;
    Samovar* samovar = nullptr;
    std::shared_ptr<engine::Material> materialShineGlobal;
    std::shared_ptr<engine::Material> materialOutlineGlobal;
    engine::Object* washingDoorClosedGameObject = nullptr;
    engine::Object* washingDoorOpenedGameObject = nullptr;
    engine::Sequence washingDoorSequence;
    // The customers a filled cup is served to; set by the scene.
    IServingCounter* servingCounter = nullptr;

    // ---- the drag lock
    // Takes the lock for the object; false (nothing changes) while another object holds it.
    bool TryTakeDragLock(engine::Object& object);
    bool IsDragging(const engine::Object& object) const {
        return currentGameObjectBeingDragged.Get() == &object;
    }
    bool IsDragLockFree() const { return !currentGameObjectBeingDragged; }
    // Clears the lock when the object holds it.
    void ReleaseDragLock(const engine::Object& object);

    // ---- queries
    // The recipes, in catalogue order, that are orderable, unlocked, have their cup on an active shelf and
    // whose primary ingredients are not stuck behind a hidden jar. Computed anew at every call.
    std::vector<const DrinkRecipeScriptableObject*> GetOrderableDrinkRecipes() const;
    // Lights every target whose conditions match the dragged item; UnHighlightItems puts out every target.
    void HighlightItems(const Item& item);
    void UnHighlightItems();
    const IngredientScriptableObject* GetIngredientScriptableObjectFromIngredient(
        Ingredient ingredient) const;
    // The cup or vessel kind of a table item type; none for everything else.
    static std::optional<Container> TryMapItemTypeToContainer(ItemType type);

    // ---- the washing cabinet
    void OpenWashingDoor();
    void CloseWashingDoor();
    void FullyOpenWashingDoor();
    void FullyCloseWashingDoor();

    // The catalogue's drinks (the game manager's), or null without one.
    static const DrinkDatabaseScriptableObject* Drinks();

protected:
    // The scene's sprite lookup goes with the scene.
    void OnDestroy() override;

private:
    bool Matches(Highlightable& target, const Item& dragged);
    Highlightable* ClosedDoorHighlight() const;
    void ResetDoorScales();
    void AppendDoorsScale(float scale);
    void SwapDoorAfter(float delay, bool open);

    std::vector<uint64_t> warnedTargets_;  // targets with conditions but no item, warned once each
};

}  // namespace game
