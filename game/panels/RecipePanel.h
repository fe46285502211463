#pragma once
// The recipe book: an overlay that pages through the drinks the player can make now with what stands on
// the preparation table. A page shows the recipe's name, description and picture and one row per
// ingredient, the required ones first, then the optional ones labelled "Optional". It owns its page
// index and the rows, which are made anew at every page; with nothing to make it shows its empty state.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/runtime/Singleton.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizedText;
class Object;
class Text;
struct Prefab;
}  // namespace engine

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;

class RecipePanel : public Singleton<RecipePanel> {
public:
    using RecipeList = std::vector<const DrinkRecipeScriptableObject*>;
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr const char* kRequiredLabel = "1 Scoop";
    static constexpr const char* kOptionalLabel = "Optional";

    engine::CanvasGroup* canvasGroup = nullptr;  // the panel's own, taken at start
    engine::LocalizedText* nameText = nullptr;
    engine::LocalizedText* descriptionText = nullptr;
    engine::Image* recipeImage = nullptr;
    // One row: child 0 an image, child 1 a text, child 2 a label holding a text somewhere inside.
    const engine::Prefab* ingredientUIPrefab = nullptr;
    engine::Object* ingredientUIParent = nullptr;
    engine::Object* emptyState = nullptr;  // shown instead of a page when nothing can be made
    int recipeIndex = 0;
    // Where the recipes come from. Unset: what the preparation table can make.
    std::function<RecipeList()> orderableRecipes;

    void Open();
    void Close();
    void NextRecipe();
    void PreviousRecipe();
    bool IsOpen() const { return open_; }

protected:
    void Start() override;

private:
    RecipeList Recipes() const;
    void RefreshUI(int index);
    void ShowEmpty();
    void ClearRows();
    void AddRow(const IngredientScriptableObject& ingredient, const char* label, bool showLabel);
    void Fade(float alpha);

    bool open_ = false;
};

}  // namespace game
