/*
 * Plays the animations of an order view: showing, hiding, serving, zooming under the pointer,
 * opening the popup and marking a served drink. Refresh stores the order and fills the icons, and
 * a later click hands that stored order to the popup. The evaluation shows nothing by itself; it
 * appends tweens and callbacks to the caller's sequence, so sprites change when the sequence
 * reaches them. It works from the order it is given, not the stored one. Showing, hiding, drawing
 * and hovering all drive the scale of the same transform, so what runs at the same time matters.
 */
#include "game/customers/OrderBubble.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/customers/OrderBubblePopup.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/preparation/judging/PreparationSteps.h"

namespace game {

// One flag for all views; while it is false, hovering changes nothing, but clicks still work.
bool OrderBubble::canZoom = false;

namespace {

using engine::Sequence;

void SetScale(engine::Object& object, float scale) {
    object.transform().SetLocalScale({scale, scale, 1});
}

// The image shows the sprite from this point of the sequence on.
void SwapSprite(Sequence& sequence, engine::Image& image, const SpriteId& sprite) {
    // The sequence can outlive the image, so the callback holds a handle and does nothing once the
    // image is gone. The sprite id is captured by value because the caller's reference may have
    // ended by then.
    sequence.AppendCallback([target = engine::Handle<engine::Image>(&image), sprite] {
        if (engine::Image* i = target.Get()) i->SetSprite(SpriteLookup::Find(sprite));
    });
}

// Squashes the image flat, swaps its sprite and opens it again.
void Flip(Sequence& sequence, engine::Image& image, const SpriteId& sprite, float closing, float opening) {
    engine::RectTransform& rect = image.transform();
    sequence.Append(engine::DoScaleX(rect, 0, closing));
    // Sits between the two halves, when the width is 0, so the change of sprite is not seen.
    SwapSprite(sequence, image, sprite);
    sequence.Append(engine::DoScaleX(rect, 1, opening));
}

void Pulse(Sequence& sequence, engine::Image& image, float seconds) {
    // Two yoyo loops go out to 1.1 and back, so the image ends at the scale it started from.
    sequence.Append(engine::DoScale(image.transform(), 1.1f, seconds).SetLoops(2, engine::LoopType::Yoyo));
}

void Shake(Sequence& sequence, engine::Image& image, float seconds) {
    // This moves the anchored position; a shake stopped halfway leaves the icon off its place
    // until OrderIcons::Clear resets it.
    sequence.Append(
        engine::DoShakeAnchorPos(image.transform(), seconds, engine::Vector2{8, 8}, 10, 90, false, true));
}

bool IsPrimary(const DrinkRecipeScriptableObject& recipe, const IngredientScriptableObject* ingredient) {
    // Compares addresses, so the ingredient must be the same catalogue object and not just one
    // with equal contents.
    return std::any_of(
        recipe.primaryIngredients.begin(), recipe.primaryIngredients.end(),
        [ingredient](const PrimaryIngredient& p) { return p.ingredientScriptableObject == ingredient; });
}

// A null result means there is no crossed picture for this container, and EvaluateRightDrink then
// keeps the sprite already shown.
const SpriteId* CrossedCup(Container container, const SpriteDatabaseScriptableObject& sprites) {
    switch (container) {
        case Container::Zimbrel:
            return &sprites.crossZimbrelSprite;
        case Container::ZimbrelWithHandle:
            return &sprites.crossZimbrelWithHandleSprite;
        case Container::CoffeeCup:
            return &sprites.crossCoffeeCupSprite;
        default:
            return nullptr;
    }
}

}  // namespace

// On waking rather than at the first frame: a pooled card is shown in the frame it is placed.
void OrderBubble::Awake() {
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(isVisibleAtStart ? 1 : 0);
    // The resting size is set for a hidden bubble too; at the start the alpha alone decides
    // whether it is seen.
    SetScale(gameObject(), visibleScale);
}

// ------------------------------------------------------------------------------------------ contents

void OrderBubble::Refresh(const PickedDrinkRecipe& order) {
    // Fill writes only the icons this order needs. A view reused for a shorter order needs Reset
    // first: after four ingredients, an order with two would leave the last two icons showing.
    pickedDrinkRecipe = order;
    icons.Fill(order);
}

void OrderBubble::Reset() {
    // Only the icons are emptied; pickedDrinkRecipe keeps the last order until the next Refresh.
    icons.Clear();
}

// ---------------------------------------------------------------------------------- showing and hiding

void OrderBubble::Show() {
    // An unfinished Hide would otherwise go on shrinking the bubble and set its alpha to 0 after
    // this call.
    engine::Tweens::Kill(&gameObject());
    SetScale(gameObject(), 0);
    // The alpha rises once the tween starts, with the scale already at 0, so the bubble does not
    // flash at its old size. The handle covers a bubble destroyed before that.
    engine::DoScale(transform(), visibleScale, 0.3f).OnStart([view = engine::Handle<OrderBubble>(this)] {
        if (OrderBubble* v = view.Get(); v != nullptr && v->canvasGroup != nullptr)
            v->canvasGroup->SetAlpha(1);
    });
}

void OrderBubble::Hide() {
    engine::Tweens::Kill(&gameObject());
    // The alpha drops only after the shrink has finished; dropping it earlier would hide the
    // animation.
    engine::DoScale(transform(), 0, 0.3f).OnComplete([view = engine::Handle<OrderBubble>(this)] {
        if (OrderBubble* v = view.Get(); v != nullptr && v->canvasGroup != nullptr)
            v->canvasGroup->SetAlpha(0);
    });
}

void OrderBubble::Serve() {
    // The target is a position and not an offset: a card 300 units high ends at y 300 wherever it
    // started. The fade goes to 1, so the card is opaque at the end of the slide, not faded out.
    engine::DoAnchorPosY(transform(), transform().rect().height, 0.3f);
    if (canvasGroup != nullptr) engine::DoFade(*canvasGroup, 1, 0.3f);
}

engine::Tween OrderBubble::DrawCard() {
    // The tween is returned and not stored, so ZoomTo, which kills only autoCloseSequence, does
    // not stop it. OutBack overshoots the target a little before settling.
    return engine::DoScale(transform(), zoomScale, 0.1f).SetEase(engine::Ease::OutBack);
}

engine::Tween OrderBubble::UnDrawCard() {
    return engine::DoScale(transform(), visibleScale, 0.1f).SetEase(engine::Ease::OutBack);
}

// ---------------------------------------------------------------------------------------- the pointer

void OrderBubble::ZoomTo(float scale) {
    // Drops the previous hover zoom so that only the latest target counts: leaving the card during
    // the growth to 0.5 turns it back towards 0.45 from the size it has reached.
    autoCloseSequence.Kill();
    autoCloseSequence = Sequence::Create(gameObject());
    autoCloseSequence.Append(engine::DoScale(transform(), scale, 0.16f));
}

void OrderBubble::OnPointerEnter(engine::PointerEventData&) {
    if (isZoomable && canZoom) ZoomTo(zoomDoubleScale);
}

void OrderBubble::OnPointerExit(engine::PointerEventData&) {
    // Returns to zoomScale and not to visibleScale, since that is the size DrawCard gives the
    // card; UnDrawCard brings it down to visibleScale.
    if (isZoomable && canZoom) ZoomTo(zoomScale);
}

void OrderBubble::OnPointerClick(engine::PointerEventData&) {
    if (!isZoomable) return;
    // Shows the order of the last Refresh. A view whose matching popup is not set ignores the
    // click.
    if (OrderBubblePopup* shown = isVIP ? popupVIP : popup) shown->Show(pickedDrinkRecipe);
}

// ----------------------------------------------------------------------------------------- evaluation

void OrderBubble::EvaluateAndAnimate(Sequence& sequence, const PreparationSteps& steps, Container container,
                                     const PickedDrinkRecipe& order) {
    const GameManager* game = GameManager::Instance();
    // The two evaluation methods use the databases and the recipe without testing them, so this
    // guard has to come first. The pause is still appended, which keeps a step in the caller's
    // sequence.
    if (game == nullptr || game->Settings().databases().drinkDatabase == nullptr ||
        game->Settings().databases().spriteDatabase == nullptr || order.recipe == nullptr) {
        engine::Log::Warning("OrderBubble: no drink or sprite database; the serve shows no marks");
        sequence.AppendInterval(0.5f);
        return;
    }
    // Too little liquid sends even a matching drink down the wrong branch, where the flag also
    // picks the extra liquid mark.
    const bool tooLittle =
        steps.GetTotalLiquidAmountRelativeToGreenZone() == PreparationSteps::RangeComparison::Below;
    if (steps.CheckOrderMatchingCurrentRecipe(*game->Settings().databases().drinkDatabase, order) &&
        !tooLittle) {
        EvaluateRightDrink(sequence, steps, container, order, *game->Settings().databases().spriteDatabase);
    } else {
        EvaluateWrongDrink(sequence, tooLittle, *game->Settings().databases().spriteDatabase);
    }
    // Holds the last mark in view before whatever the caller appends next.
    sequence.AppendInterval(0.5f);
}

void OrderBubble::EvaluateRightDrink(Sequence& sequence, const PreparationSteps& steps, Container container,
                                     const PickedDrinkRecipe& order,
                                     const SpriteDatabaseScriptableObject& sprites) {
    const std::vector<Ingredient> matching = steps.GetMatchingOptionalIngredients(order);
    // Icon i belongs to ingredient i, so the shorter list sets the limit: five ingredients on four
    // icons give four marks.
    const size_t shown = std::min(order.allIngredients.size(), icons.addOnsImages.size());
    for (size_t i = 0; i < shown; ++i) {
        const IngredientScriptableObject* ingredient = order.allIngredients[i];
        engine::Image* icon = icons.addOnsImages[i];
        if (icon == nullptr || ingredient == nullptr) continue;
        // The recipe has already matched here, so a primary ingredient counts as right without a
        // further test; only an extra missing from the matching list gets a cross.
        const bool right =
            IsPrimary(*order.recipe, ingredient) ||
            std::find(matching.begin(), matching.end(), ingredient->ingredient) != matching.end();
        if (right) {
            Pulse(sequence, *icon, 0.1f);
            Flip(sequence, *icon, sprites.checkmarkSprite, 0.05f, 0.05f);
        } else {
            Shake(sequence, *icon, 0.1f);
            Flip(sequence, *icon, sprites.crossSprite, 0.05f, 0.05f);
        }
    }
    engine::Image* drink = icons.orderTypeImage;
    if (drink == nullptr) return;
    Pulse(sequence, *drink, 0.3f);
    const GameManager* game = GameManager::Instance();
    // The cup is judged by the recipe closest to what was prepared, not by order.recipe. The game
    // and its databases were tested in EvaluateAndAnimate.
    const DrinkRecipeScriptableObject* closest =
        steps.FindClosestMatchingRecipe(*game->Settings().databases().drinkDatabase);
    const SpriteId* mark = &sprites.checkmarkSprite;
    // Finding no closest recipe counts as a wrong cup as well.
    if (closest == nullptr || container != closest->defaultDrinkContainer) {
        engine::Log::Info("Wrong cup used");
        mark = CrossedCup(container, sprites);
    }
    sequence.Append(engine::DoScaleX(drink->transform(), 0, 0.1f));
    // Without a mark the icon still folds and opens, but with the same sprite.
    if (mark != nullptr) SwapSprite(sequence, *drink, *mark);
    sequence.Append(engine::DoScaleX(drink->transform(), 1, 0.1f));

    // At most one heat mark follows, and it replaces the cup mark. A missing heat step is tested
    // first, so the heat amounts are read only for a drink that was heated; a well heated drink
    // keeps its cup mark.
    if (!steps.Exists(Step::Heat)) {
        engine::Log::Info("Drink is not heated at all");
        Flip(sequence, *drink, sprites.unheatedSprite, 0.1f, 0.15f);
    } else if (steps.GetAverageHeatAmountRelativeToGreenZone() ==
               PreparationSteps::HeatComparision::Overheat) {
        engine::Log::Info("Drink is heating but too hot");
        Flip(sequence, *drink, sprites.overheatSprite, 0.1f, 0.15f);
    } else if (steps.IsCold()) {
        engine::Log::Info("Drink is heated but too cold");
        Flip(sequence, *drink, sprites.coldSprite, 0.1f, 0.15f);
    }
}

void OrderBubble::EvaluateWrongDrink(Sequence& sequence, bool tooLittle,
                                     const SpriteDatabaseScriptableObject& sprites) {
    // Goes through all icons, not only those the order fills, so icons in hidden slots take up
    // time in the sequence too.
    for (engine::Image* icon : icons.addOnsImages) {
        if (icon == nullptr) continue;
        Shake(sequence, *icon, 0.1f);
        SwapSprite(sequence, *icon, sprites.crossSprite);
    }
    engine::Image* drink = icons.orderTypeImage;
    if (drink == nullptr) return;
    Shake(sequence, *drink, 0.3f);
    Flip(sequence, *drink, sprites.crossSprite, 0.1f, 0.1f);
    if (tooLittle) {
        engine::Log::Info("Drink does not have enough liquid");
        // Comes after the cross and replaces it, so the liquid mark is the one that stays.
        Flip(sequence, *drink, sprites.littleLiquidSprite, 0.1f, 0.15f);
    }
}

}  // namespace game
