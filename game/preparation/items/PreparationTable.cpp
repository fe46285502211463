/*
 * Keeps what the pieces of the preparation table share and answers questions about it. A drag
 * takes the one lock, and HighlightItems then lights the drop targets whose conditions fit the
 * dragged item. The orderable recipes are worked out from the scene's active shelves and jars, the
 * drink catalogue and the save record. The washing door runs on one tween sequence, which each
 * full opening or closing kills and replaces.
 */
#include "game/preparation/items/PreparationTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/Highlightable.h"
#include "game/preparation/items/Item.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

// Anywhere is a wildcard on the wanted side only: an item whose actual location is Anywhere fits
// no condition that names a specific place.
bool LocationFits(ItemLocation wanted, ItemLocation actual) {
    return wanted == ItemLocation::Anywhere || wanted == actual;
}

template <class T>
bool Contains(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The ingredients that jars and dragged sources hand out (hidden ones too when asked).
std::vector<Ingredient> SourcedIngredients(bool includeInactive) {
    // Duplicates stay in, since GetOrderableDrinkRecipes only asks whether an ingredient is
    // present.
    std::vector<Ingredient> ingredients;
    for (const IngredientContainer* jar :
         engine::Object::FindObjectsOfType<IngredientContainer>(includeInactive))
        ingredients.push_back(jar->ingredient);
    for (const IngredientIndependentContainer* source :
         engine::Object::FindObjectsOfType<IngredientIndependentContainer>(includeInactive))
        ingredients.push_back(source->ingredient);
    return ingredients;
}

void PlaySound(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace

// Assigning nullptr empties the stored function, so from here on TableSprites::Get returns null
// for every id until another lookup is installed.
void PreparationTable::OnDestroy() {
    TableSprites::SetLookup(nullptr);
}

// ------------------------------------------------------------------------------------------- drag lock

bool PreparationTable::TryTakeDragLock(engine::Object& object) {
    engine::Object* holder = currentGameObjectBeingDragged.Get();
    // The holder may take the lock again and succeeds; only a different holder refuses.
    if (holder != nullptr && holder != &object) return false;
    currentGameObjectBeingDragged = &object;
    return true;
}

void PreparationTable::ReleaseDragLock(const engine::Object& object) {
    // A release from an object that does not hold the lock is ignored, so a late release cannot
    // end another object's drag.
    if (IsDragging(object)) currentGameObjectBeingDragged.Reset();
}

// --------------------------------------------------------------------------------------------- queries

const DrinkDatabaseScriptableObject* PreparationTable::Drinks() {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().drinkDatabase : nullptr;
}

std::optional<Container> PreparationTable::TryMapItemTypeToContainer(ItemType type) {
    switch (type) {
        case ItemType::Kettle:
        // Both kettle types count as the same container, so either one on a shelf satisfies a
        // recipe that needs a Kettle.
        case ItemType::ChineseKettle:
            return Container::Kettle;
        case ItemType::MilkPan:
            return Container::MilkPan;
        case ItemType::Zimbrel:
            return Container::Zimbrel;
        case ItemType::ZimbrelWithHandle:
            return Container::ZimbrelWithHandle;
        case ItemType::CoffeeCup:
            return Container::CoffeeCup;
        case ItemType::SaudiCoffeeCup:
            return Container::SaudiCoffee;
        case ItemType::ChineseCup:
            return Container::ChineseCup;
        default:
            return std::nullopt;
    }
}

// Works by elimination: the containers and ingredients on the table are collected once, then each
// recipe in the catalogue is dropped at the first test it fails. Without a catalogue or a save
// record the list is empty.
std::vector<const DrinkRecipeScriptableObject*> PreparationTable::GetOrderableDrinkRecipes() const {
    std::vector<const DrinkRecipeScriptableObject*> result;
    const DrinkDatabaseScriptableObject* drinks = Drinks();
    const GameDataVersion5* data = DataManager::GameData();
    if (drinks == nullptr || data == nullptr) return result;

    std::vector<Container> activeContainers;
    // Only active shelves are searched, so a cup whose shelf is hidden does not count as
    // available.
    for (const DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
        const std::optional<ItemType> type = shelf->SpawnedItemType();
        if (!type) continue;
        if (const std::optional<Container> container = TryMapItemTypeToContainer(*type)) {
            activeContainers.push_back(*container);
        }
    }
    const std::vector<Ingredient> activeIngredients = SourcedIngredients(false);
    // The two lists differ by the ingredients whose sources are all hidden; that difference is
    // what blocks a recipe below.
    const std::vector<Ingredient> ingredientsWithContainer = SourcedIngredients(true);

    for (const DrinkRecipeScriptableObject* recipe : drinks->drinkRecipeScriptableObjects) {
        if (recipe == nullptr || !recipe->isOrderable || !recipe->IsUnlocked(data->unlockedShopItems))
            continue;
        const auto required = recipe->GetRequiredContainers();
        // A recipe that requires no container passes, because all_of is true for an empty range.
        const bool cupsOnTable = std::all_of(required.begin(), required.end(),
                                             [&](Container c) { return Contains(activeContainers, c); });
        if (!cupsOnTable) continue;
        // A jar that exists but is hidden blocks its drinks; an ingredient with no jar anywhere does not.
        const bool jarsOnTable =
            std::none_of(recipe->primaryIngredients.begin(), recipe->primaryIngredients.end(),
                         [&](const PrimaryIngredient& p) {
                             if (p.ingredientScriptableObject == nullptr) return false;
                             const Ingredient i = p.ingredientScriptableObject->ingredient;
                             // With one hidden and one active jar of the same ingredient, it is in
                             // both lists and blocks nothing; with only the hidden jar it is in
                             // the first list alone and the recipe is dropped.
                             return Contains(ingredientsWithContainer, i) && !Contains(activeIngredients, i);
                         });
        if (jarsOnTable) result.push_back(recipe);
    }
    return result;
}

const IngredientScriptableObject* PreparationTable::GetIngredientScriptableObjectFromIngredient(
    Ingredient ingredient) const {
    const DrinkDatabaseScriptableObject* drinks = Drinks();
    return drinks != nullptr ? drinks->GetIngredientScriptableObjectFromIngredient(ingredient) : nullptr;
}

// ------------------------------------------------------------------------------------------ highlights

void PreparationTable::HighlightItems(const Item& item) {
    // Matches does the lighting itself, so its result is not needed here. Nothing is put out
    // first: lights from an earlier call stay until UnHighlightItems.
    for (const engine::Handle<Highlightable>& handle : highlightables) {
        Highlightable* target = handle.Get();
        if (target != nullptr) Matches(*target, item);
    }
}

// Lights the target once per matching pair of condition and dragged-item entry.
bool PreparationTable::Matches(Highlightable& target, const Item& dragged) {
    bool matched = false;
    const Item* own = nullptr;
    bool ownLooked = false;
    const ItemState draggedState = dragged.preparationSteps.GetState();
    for (const HighlightCondition& condition : target.highlightConditions) {
        for (const DraggedItemCondition& entry : condition.whenItemsAreDragged) {
            // The target's own item is looked up at the first entry and kept for the rest, so a
            // target without entries is neither searched nor warned about.
            if (!ownLooked) {
                own = target.gameObject().GetComponent<Item>();
                ownLooked = true;
            }
            if (own == nullptr) {
                const uint64_t id = target.gameObject().id();
                // The id is remembered because this runs for each highlighted drag and would
                // otherwise repeat the warning every time.
                if (!Contains(warnedTargets_, id)) {
                    warnedTargets_.push_back(id);
                    engine::Log::Warning("[PreparationTable] Highlightable has conditions but no Item: " +
                                         target.gameObject().name());
                }
                return false;
            }
            if (!LocationFits(condition.currentItemLocationIs, own->itemLocation)) continue;
            if (!LocationFits(entry.draggedItemLocationIs, dragged.itemLocation)) continue;
            // The target's own state counts only when the condition asks for it, whereas the
            // dragged item's state below is compared for every entry.
            if (condition.accountCurrentItemState &&
                condition.currentItemStateIs != own->preparationSteps.GetState()) {
                continue;
            }
            // States are compared as whole values, not flag by flag: a dragged item that has an
            // ingredient and is heated does not match an entry that names only the ingredient.
            if (entry.draggedItemStateIs != draggedState || entry.draggedItemType != dragged.itemType)
                continue;
            target.Highlight();
            matched = true;
        }
    }
    return matched;
}

void PreparationTable::UnHighlightItems() {
    for (const engine::Handle<Highlightable>& handle : highlightables) {
        if (Highlightable* target = handle.Get()) target->UnHighlight();
    }
}

// ----------------------------------------------------------------------------------------- washing door

Highlightable* PreparationTable::ClosedDoorHighlight() const {
    return washingDoorClosedGameObject != nullptr ? washingDoorClosedGameObject->GetComponent<Highlightable>()
                                                  : nullptr;
}

// Despite the name, this only lights the closed door's picture as a drop target;
// FullyOpenWashingDoor is what swaps the pictures.
void PreparationTable::OpenWashingDoor() {
    if (Highlightable* door = ClosedDoorHighlight()) door->Highlight();
}

void PreparationTable::CloseWashingDoor() {
    if (Highlightable* door = ClosedDoorHighlight()) door->UnHighlight();
}

// An interrupted opening can leave the pictures anywhere between scale 1.0 and 1.1, so the next
// swap starts by putting them back to one.
void PreparationTable::ResetDoorScales() {
    for (engine::Object* door : {washingDoorClosedGameObject, washingDoorOpenedGameObject}) {
        if (door != nullptr) door->transform().SetLocalScale(engine::Vector3::one());
    }
}

// Both door pictures scale together: the first step appends, the other joins it.
void PreparationTable::AppendDoorsScale(float scale) {
    bool first = true;
    for (engine::Object* door : {washingDoorClosedGameObject, washingDoorOpenedGameObject}) {
        if (door == nullptr) continue;
        engine::Tween step = engine::DoScale(door->transform(), scale, 0.1f);
        // The flag is cleared only after a picture that exists, so with no closed door the opened
        // one appends. If it joined instead, its scaling would run alongside the step before it.
        if (first)
            washingDoorSequence.Append(step);
        else
            washingDoorSequence.Join(step);
        first = false;
    }
}

// Shows one door picture after the delay, with its sound, on a fresh door sequence.
void PreparationTable::SwapDoorAfter(float delay, bool open) {
    CloseWashingDoor();
    ResetDoorScales();
    // Dropping the old sequence also drops a swap still waiting in it. When the pointer leaves 0.1
    // s after entering, the opening due at 0.2 s does not run and only the closing does.
    washingDoorSequence.Kill();
    engine::Object* closed = washingDoorClosedGameObject;
    engine::Object* opened = washingDoorOpenedGameObject;
    washingDoorSequence = engine::Sequence::Create(*this);
    // The pictures are captured as pointers by value, so the callback works on the ones set when
    // the swap was scheduled. It gives them opposite active flags, so one shows while the other is
    // hidden.
    washingDoorSequence.AppendInterval(delay).AppendCallback([closed, opened, open] {
        if (closed != nullptr) closed->SetActive(!open);
        if (opened != nullptr) opened->SetActive(open);
        PlaySound(open ? SoundType::CabinateOpen : SoundType::CabinateClose);
    });
}

void PreparationTable::FullyOpenWashingDoor() {
    // This has to come first, because it replaces the sequence that the two scale steps are added
    // to. In all: 0.2 s wait, swap and sound, 0.1 s up to 1.1, 0.1 s back to 1.0.
    SwapDoorAfter(0.2f, true);
    AppendDoorsScale(1.1f);
    AppendDoorsScale(1.0f);
}

void PreparationTable::FullyCloseWashingDoor() {
    // Closing swaps after a shorter wait and adds no scale steps.
    SwapDoorAfter(0.1f, false);
}

}  // namespace game
