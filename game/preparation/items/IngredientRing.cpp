/*
 * Fills a fixed row of icons from an ingredient list and animates the ring that holds them. It
 * keeps no state of its own, so the ring's scale, alpha and active flag carry everything between
 * calls. Open works on scale and Close on alpha, and each puts back what the other needs next
 * time.
 */
#include "game/preparation/items/IngredientRing.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

void IngredientRing::Refresh(const std::vector<engine::Image*>& icons,
                             const std::vector<Ingredient>& ingredients) {
    // Hiding every holder first clears icons left from a longer list.
    for (engine::Image* icon : icons) {
        if (icon != nullptr && icon->gameObject().parent() != nullptr)
            icon->gameObject().parent()->SetActive(false);
    }
    const DrinkDatabaseScriptableObject* drinks = PreparationTable::Drinks();
    size_t shown = 0;
    for (size_t i = 0; i < ingredients.size() && shown < icons.size(); ++i) {
        const Ingredient ingredient = ingredients[i];
        // Searches only the entries before i: for A, B, A the third entry finds the first and is
        // skipped, leaving two icons.
        if (std::find(ingredients.begin(), ingredients.begin() + i, ingredient) != ingredients.begin() + i)
            continue;  // only its first appearance gets an icon
        engine::Image* icon = icons[shown++];
        // The place is already counted, so a null icon uses up its turn and the ingredient does
        // not move to the next one.
        if (icon == nullptr) continue;
        if (icon->gameObject().parent() != nullptr) icon->gameObject().parent()->SetActive(true);
        const IngredientScriptableObject* record =
            drinks != nullptr ? drinks->GetIngredientScriptableObjectFromIngredient(ingredient) : nullptr;
        if (record == nullptr) continue;
        if (const engine::Sprite* sprite = TableSprites::Get(record->ingredientSingularSprite))
            icon->SetSprite(sprite);
    }
}

engine::Tween IngredientRing::Open(engine::CanvasGroup& ring, float duration) {
    engine::CanvasGroup* list = &ring;
    return engine::DoScale(ring.transform(), 1.0f, duration).SetEase(engine::Ease::OutCubic).OnStart([list] {
        list->SetAlpha(1);
        list->gameObject().SetActive(true);
    });
}

engine::Tween IngredientRing::Close(engine::CanvasGroup& ring, bool immediate, float duration, float delay) {
    engine::CanvasGroup* list = &ring;
    // Leaves the same end state as the fade, but the caller gets an empty tween.
    if (immediate) {
        ring.SetAlpha(0);
        ring.transform().SetLocalScale({0, 0, 1});
        ring.gameObject().SetActive(false);
        return {};
    }
    return engine::DoFade(ring, 0, duration)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(delay)
        .OnComplete([list] {
            // The scale drops to zero only once the ring is hidden, so it fades at its current
            // size and the next Open grows from nothing.
            list->gameObject().SetActive(false);
            list->transform().SetLocalScale({0, 0, 1});
        });
}

}  // namespace game
