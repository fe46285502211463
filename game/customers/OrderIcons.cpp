/*
 * Puts an order's pictures into a set of icons and takes them out again. Fill only adds: it shows
 * the drink and the ingredients the order has and leaves the other icons as they are, so a Clear
 * belongs before each reuse. Clear also undoes what a stopped animation left behind.
 */
#include "game/customers/OrderIcons.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"

namespace game {

namespace {

const engine::Sprite* EmptySprite() {
    // Without a manager or a sprite database the result is null, and ClearIcon passes that on as
    // the sprite.
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Settings().databases().spriteDatabase != nullptr
               ? SpriteLookup::Find(game->Settings().databases().spriteDatabase->emptySprite)
               : nullptr;
}

void ClearIcon(engine::Image& image, const engine::Sprite* empty) {
    // An evaluation cut short leaves its icon squashed or shaken off its place.
    engine::Tweens::Kill(&image.gameObject());
    image.SetSprite(empty);
    // Only the alpha is reset; the icon keeps its tint.
    engine::Color color = image.color();
    color.a = 1;
    image.SetColor(color);
    image.transform().SetLocalScale({1, 1, 1});
    image.transform().SetAnchoredPosition({0, 0});
}

}  // namespace

void OrderIcons::Fill(const PickedDrinkRecipe& order) const {
    // An order without a recipe leaves the drink icon untouched, while its ingredients are still
    // shown.
    if (orderTypeImage != nullptr && order.recipe != nullptr) {
        orderTypeImage->SetSprite(SpriteLookup::Find(order.recipe->orderTypeUISprite));
        orderTypeImage->gameObject().SetActive(true);
    }
    for (size_t i = 0; i < order.allIngredients.size(); ++i) {
        // An icon needs its slot, so the shorter list sets the limit: four images with three slots
        // show three ingredients.
        if (i >= addOnsImages.size() || i >= addOnsSlot.size()) break;
        // A null entry leaves a gap and does not move the rest up: with the second of three
        // missing, icons 0 and 2 are filled. Evaluation relies on this equal numbering.
        if (addOnsImages[i] == nullptr || order.allIngredients[i] == nullptr) continue;
        addOnsImages[i]->SetSprite(SpriteLookup::Find(order.allIngredients[i]->ingredientCardSprite));
        if (addOnsSlot[i] != nullptr) addOnsSlot[i]->SetActive(true);
    }
}

void OrderIcons::Clear() const {
    const engine::Sprite* empty = EmptySprite();
    if (orderTypeImage != nullptr) {
        ClearIcon(*orderTypeImage, empty);
        orderTypeImage->gameObject().SetActive(false);
    }
    // Images and slots are walked separately, so lists of unequal length are still cleared to
    // their ends.
    for (engine::Image* image : addOnsImages) {
        if (image != nullptr) ClearIcon(*image, empty);
    }
    for (engine::Object* slot : addOnsSlot) {
        if (slot != nullptr) slot->SetActive(false);
    }
}

}  // namespace game
