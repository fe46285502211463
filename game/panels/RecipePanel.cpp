/*
 * Shows one recipe at a time from a list that is fetched again at each page turn, because the
 * table's contents may have changed. Open, NextRecipe and PreviousRecipe pick an index and hand it
 * to RefreshUI, which limits it to the current list, stores it and rebuilds the page, or falls
 * back to ShowEmpty. Visibility and input go through one canvas group, which Fade controls.
 */
#include "game/panels/RecipePanel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/localization/LocalizedText.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

namespace {

// The entries' ingredients in the order of their Ingredient values; ties keep the recipe's order.
template <class Entry>
std::vector<const IngredientScriptableObject*> Sorted(const std::vector<Entry>& entries) {
    // Entries without an ingredient are dropped here, so the comparator below and the callers can
    // dereference each pointer without a check.
    std::vector<const IngredientScriptableObject*> out;
    for (const Entry& entry : entries) {
        if (entry.ingredientScriptableObject != nullptr) out.push_back(entry.ingredientScriptableObject);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) {
        return static_cast<int>(a->ingredient) < static_cast<int>(b->ingredient);
    });
    return out;
}

}  // namespace

void RecipePanel::Start() {
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    // Open may have run before Start. Hiding the panel unconditionally would then undo that
    // opening.
    if (!open_) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksRaycasts(false);
    }
}

RecipePanel::RecipeList RecipePanel::Recipes() const {
    // A set orderableRecipes replaces the table entirely, even when it returns nothing. Without
    // either source the list is empty, which leads to the empty state.
    if (orderableRecipes) return orderableRecipes();
    if (const PreparationTable* table = PreparationTable::Instance())
        return table->GetOrderableDrinkRecipes();
    return {};
}

void RecipePanel::Fade(float alpha) {
    // Looked up again because Fade can be called before Start has stored the group.
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (canvasGroup == nullptr) return;
    // Closing during the opening fade would otherwise leave two fades writing the same alpha.
    engine::Tweens::Kill(&gameObject());
    // Input switches at once, not when the fade ends: a closing panel stops blocking clicks while
    // it is still fading from view.
    canvasGroup->SetBlocksRaycasts(alpha > 0);
    canvasGroup->SetInteractable(alpha > 0);
    engine::DoFade(*canvasGroup, alpha, kFadeSeconds);
}

void RecipePanel::Open() {
    open_ = true;
    Fade(1);
    // The book reopens at the first recipe, wherever it was left.
    recipeIndex = 0;
    RefreshUI(recipeIndex);
}

void RecipePanel::Close() {
    open_ = false;
    Fade(0);
}

void RecipePanel::NextRecipe() {
    const int count = static_cast<int>(Recipes().size());
    if (count == 0) return ShowEmpty();  // nothing to page through
    // Wraps past the end: with 3 recipes, index 2 gives 3 >= 3 and returns to 0.
    recipeIndex = recipeIndex + 1 >= count ? 0 : recipeIndex + 1;
    RefreshUI(recipeIndex);
}

void RecipePanel::PreviousRecipe() {
    const int count = static_cast<int>(Recipes().size());
    if (count == 0) return ShowEmpty();
    // Wraps before the start: with 3 recipes, index 0 gives -1 and becomes 2. If the list has
    // shrunk to 3 while the index was 5, this yields 4 and RefreshUI limits it to 2. The zero
    // check above keeps count - 1 from being -1.
    recipeIndex = recipeIndex - 1 < 0 ? count - 1 : recipeIndex - 1;
    RefreshUI(recipeIndex);
}

void RecipePanel::ShowEmpty() {
    recipeIndex = 0;
    ClearRows();
    if (nameText != nullptr) nameText->SetTerm("");
    if (descriptionText != nullptr) descriptionText->SetTerm("");
    if (recipeImage != nullptr) recipeImage->gameObject().SetActive(false);
    if (emptyState != nullptr) emptyState->SetActive(true);
}

void RecipePanel::RefreshUI(int index) {
    const RecipeList recipes = Recipes();
    // A null first entry is treated like an empty list, whichever index was asked for.
    if (recipes.empty() || recipes[0] == nullptr) return ShowEmpty();
    // The list can shrink between two presses (a source put away): stay inside it.
    index = std::clamp(index, 0, static_cast<int>(recipes.size()) - 1);
    recipeIndex = index;
    const DrinkRecipeScriptableObject* recipe = recipes[static_cast<size_t>(index)];
    if (recipe == nullptr) return ShowEmpty();
    if (emptyState != nullptr) emptyState->SetActive(false);
    if (nameText != nullptr) nameText->SetTerm(recipe->recipeName);
    if (descriptionText != nullptr) descriptionText->SetTerm(recipe->recipeBookDescription);
    if (recipeImage != nullptr) {
        // ShowEmpty switches the picture's object off, so a real page has to switch it on again.
        recipeImage->gameObject().SetActive(true);
        recipeImage->SetSprite(SpriteLookup::Find(recipe->recipeBookSprite));
    }
    // The old rows must go before new ones are added, or the previous recipe's ingredients would
    // stay in the list.
    ClearRows();
    for (const IngredientScriptableObject* ingredient : Sorted(recipe->primaryIngredients))
        AddRow(*ingredient, kRequiredLabel, false);
    for (const IngredientScriptableObject* ingredient : Sorted(recipe->optionalIngredients))
        AddRow(*ingredient, kOptionalLabel, true);
}

void RecipePanel::ClearRows() {
    if (ingredientUIParent == nullptr) return;
    // Walks from the last child to the first, so removing one cannot shift those still to be
    // visited. With 3 children it visits 2, 1, 0; with none the body does not run.
    for (int i = ingredientUIParent->childCount(); i-- > 0;) {
        engine::Object* row = ingredientUIParent->GetChild(i);
        // Destroyed at the frame's end: out of the layout at once.
        row->SetActive(false);
        engine::Object::Destroy(row);
    }
}

void RecipePanel::AddRow(const IngredientScriptableObject& ingredient, const char* label, bool showLabel) {
    if (ingredientUIPrefab == nullptr || ingredientUIParent == nullptr) return;
    engine::Object* row = engine::Instantiate(*ingredientUIPrefab, ingredientUIParent,
                                              ingredientUIParent->transform().position(), 0);
    // Children 0 to 2 are read below, so a row with fewer than three stays as the prefab made it.
    if (row == nullptr || row->childCount() < 3) return;
    if (auto* image = row->GetChild(0)->GetComponent<engine::Image>())
        image->SetSprite(SpriteLookup::Find(ingredient.ingredientCardSprite));
    if (auto* name = row->GetChild(1)->GetComponent<engine::Text>()) name->SetText(ingredient.ingredientName);
    engine::Object* labelObject = row->GetChild(2);
    // The label's text is written even when the label is about to be hidden, as it is for required
    // ingredients.
    if (auto* text = labelObject->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    labelObject->SetActive(showLabel);
}

}  // namespace game
