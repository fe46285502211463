/*
 * Keeps a jar's units, the single clump lying on it and its paid refills. UseIngredient takes
 * units out, and ReturnIngredientClump replaces a returned clump while units are left. A click on
 * an empty jar starts a timed refill, which lays out a clump when it ends; RefillOffscreen does
 * the same work in one step. Refresh clamps the amount and moves the picture to match, clump_
 * prevents a second clump, and an active refillSequence prevents a second charge.
 */
#include "game/preparation/ingredients/IngredientContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/preparation/ingredients/IngredientClump.h"
#include "game/preparation/ingredients/IngredientSource.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

// The member pointer picks the sprite, so both indicator pictures share the same null tests. A
// null result tells the caller to keep the present picture.
const engine::Sprite* DatabaseSprite(SpriteId SpriteDatabaseScriptableObject::*which) {
    const GameManager* game = GameManager::Instance();
    const SpriteDatabaseScriptableObject* sprites =
        game != nullptr ? game->Settings().databases().spriteDatabase : nullptr;
    return sprites != nullptr ? TableSprites::Get(sprites->*which) : nullptr;
}

}  // namespace

void IngredientContainer::Start() {
    if (PreparationTable* table = PreparationTable::Instance())
        ingredientScriptableObject = table->GetIngredientScriptableObjectFromIngredient(ingredient);
    if (ingredientScriptableObject != nullptr && ingredientImage != nullptr) {
        if (const engine::Sprite* sprite =
                TableSprites::Get(ingredientScriptableObject->ingredientImageSprite))
            ingredientImage->SetSprite(sprite);
    }
    ShowRefillProgress(false);
    if (refillIndicatorImage != nullptr) refillIndicatorImage->gameObject().SetActive(false);
    // Laid out even when the jar starts empty; IngredientClump asks the jar for units on a drop,
    // so such a clump gives nothing.
    CreateIngredientClump();
    Refresh();
}

// Without a record a unit costs 0, which makes the refills free.
float IngredientContainer::CostOfOneUnit() const {
    return ingredientScriptableObject != nullptr ? ingredientScriptableObject->cost : 0.0f;
}

engine::Vector2 IngredientContainer::ChargePosition() const {
    const engine::Vector3 at = transform().position();
    return {at.x, at.y};
}

void IngredientContainer::ShowRefillProgress(bool shown) {
    if (refillProgressBackground != nullptr) refillProgressBackground->SetActive(shown);
}

// ---------------------------------------------------------------------------------------------- clumps

void IngredientContainer::CreateIngredientClump() {
    // With this test callers need not check first: a refill that ends while a clump is still out
    // adds no second one.
    if (clump_) return;
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (pool == nullptr || ingredientClumpPrefab == nullptr) return;
    engine::Object* object =
        pool->SpawnObject(*ingredientClumpPrefab, &gameObject(), transform().position(), 0);
    auto* clump = object != nullptr ? object->GetComponent<IngredientClump>() : nullptr;
    if (clump == nullptr) {
        engine::Log::Warning("[IngredientContainer] the clump template makes no IngredientClump: " +
                             gameObject().name());
        // An object of the wrong kind goes back to the pool, so it does not stay on the jar.
        if (object != nullptr) pool->ReturnObjectToPool(object);
        return;
    }
    // A reused clump keeps what its last use left, so everything that depends on the jar is set
    // anew.
    clump->ingredientContainer = this;
    clump->SetIngredientType(ingredient);
    clump->itemType = itemType;
    clump->itemLocation = itemLocation;
    clump->SetScales(ingredientNormalScale, ingredientDragScale, ingredientDragScaleCentimeter);
    clump_ = clump;
}

void IngredientContainer::ReturnIngredientClump(IngredientClump& clump) {
    // The handle is cleared before the next clump is made, or CreateIngredientClump would find the
    // old one and return. A clump that is not the current one is pooled without touching the
    // handle.
    if (clump_.Get() == &clump) clump_.Reset();
    if (ObjectPoolingManager* pool = ObjectPoolingManager::Instance())
        pool->ReturnObjectToPool(&clump.gameObject());
    if (ingredientAmount > 0) CreateIngredientClump();
}

// ----------------------------------------------------------------------------------------------- units

void IngredientContainer::Refresh() {
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    ingredientAmount = std::clamp(ingredientAmount, 0, std::max(maxIngredientAmount, 0));
    if (ingredientImage == nullptr) return;
    const float h = ingredientImage->transform().rect().height;
    // An empty jar has its picture lowered by the full height. Otherwise the fill share runs
    // between the two percentages: with h = 100, 0.2 to 0.9 and 5 of 10 units, the share is 0.55
    // and y is -45.
    float y = -h;
    if (ingredientAmount > 0 && maxIngredientAmount > 0) {
        const float t = engine::Mathf::Clamp01(static_cast<float>(ingredientAmount) /
                                               static_cast<float>(maxIngredientAmount));
        y = -h * (1 - (anchorPosStartPercentage + (anchorPosEndPercentage - anchorPosStartPercentage) * t));
    }
    // A refill calls this on every step, so the last move is dropped before a new one starts;
    // otherwise several would pull at the same picture.
    contentsTween_.Kill();
    contentsTween_ = engine::DoAnchorPosY(ingredientImage->transform(), y, 0.2f);
}

bool IngredientContainer::UseIngredient(int32_t amount) {
    // All or nothing: asking for 3 with 2 left returns false and leaves the 2 in place.
    if (ingredientAmount - amount < 0) {
        engine::Log::Info("Not enough ingredient");
        return false;
    }
    ingredientAmount -= amount;
    Refresh();
    if (ingredientAmount <= 0) PulseEmptyIndicator();
    return true;
}

// The empty picture shows during the first pulse only, the refill picture after it.
void IngredientContainer::PulseEmptyIndicator() {
    engine::Image* indicator = refillIndicatorImage;
    if (indicator == nullptr) return;
    if (const engine::Sprite* empty = DatabaseSprite(&SpriteDatabaseScriptableObject::emptyIndicatorSprite))
        indicator->SetSprite(empty);
    indicator->gameObject().SetActive(true);
    // A pulse killed midway leaves the scale between 1 and 1.1, so the new one starts from 1.
    indicator->transform().SetLocalScale(engine::Vector3::one());
    const engine::Sprite* refill = DatabaseSprite(&SpriteDatabaseScriptableObject::refillIndicatorSprite);
    indicatorPulse_.Kill();
    indicatorPulse_ = engine::Sequence::Create(indicator->gameObject());
    // One pulse takes 0.7 seconds and the three take 2.1. The swap at the end of the first is
    // repeated by the later ones without effect, and the indicator stays up until a refill hides
    // it.
    indicatorPulse_.Append(engine::DoScale(indicator->transform(), 1.1f, 0.35f))
        .Append(engine::DoScale(indicator->transform(), 1.0f, 0.35f))
        .AppendCallback([indicator, refill] {
            if (refill != nullptr) indicator->SetSprite(refill);
        })
        .SetLoops(3, engine::LoopType::Restart);
}

// ---------------------------------------------------------------------------------------------- refills

void IngredientContainer::OnPointerClick(engine::PointerEventData&) {
    RefillUntilFull();
}

void IngredientContainer::RefillUntilFull() {
    // The amount alone is not enough: early in a refill it still rounds to 0, and a second click
    // would charge again.
    if (IsRefilling() || ingredientAmount > 0) return;
    // The whole jar is paid for before the tween starts: at a cost of 2 and a capacity of 10 that
    // is 20. RefillOffscreen relies on this when it cuts a refill short.
    IngredientSource::ChargeSupply(CostOfOneUnit() * static_cast<float>(maxIngredientAmount),
                                   ChargePosition(), &gameObject());
    indicatorPulse_.Kill();
    if (refillIndicatorImage != nullptr) refillIndicatorImage->gameObject().SetActive(false);
    ShowRefillProgress(true);
    refillTimer = 0;
    refillSequence = engine::Tween::Float(*this, 0.0f, 1.0f, refillDuration,
                                          [this](float timer) {
                                              refillTimer = timer;
                                              if (refillProgressBarImage != nullptr)
                                                  refillProgressBarImage->SetFillAmount(timer);
                                              // With a capacity of 10 a timer of 0.34 gives 3
                                              // units, so the contents rise in whole units.
                                              ingredientAmount = engine::Mathf::RoundToInt(
                                                  timer * static_cast<float>(maxIngredientAmount));
                                              Refresh();
                                          })
                         .SetEase(engine::Ease::InOutSine)
                         .OnComplete([this] {
                             // Set outright, so the full amount does not rest on the rounding of
                             // the last step.
                             ingredientAmount = maxIngredientAmount;
                             ShowRefillProgress(false);
                             CreateIngredientClump();
                         });
}

void IngredientContainer::RefillOffscreen() {
    // Read now because the amount is overwritten below.
    const bool wasEmpty = ingredientAmount <= 0;
    const bool stopped = IsRefilling();
    if (stopped) {
        refillSequence.Kill();  // that refill was charged for the whole jar already
    } else {
        // Only the missing units are charged: with 7 of 10 left, that is 3.
        const float charge = CostOfOneUnit() * static_cast<float>(maxIngredientAmount - ingredientAmount);
        IngredientSource::ChargeSupply(charge, ChargePosition(), &gameObject());
    }
    // A stopped refill never reaches its completion, which would have laid out the clump, and its
    // amount may already be above 0, so wasEmpty alone would miss it. A jar with units and no
    // refill is not given a new one here.
    if (wasEmpty || stopped) CreateIngredientClump();
    ingredientAmount = maxIngredientAmount;
    ShowRefillProgress(false);
    // The pulse would otherwise go on scaling an indicator that is now hidden.
    indicatorPulse_.Kill();
    if (refillIndicatorImage != nullptr) refillIndicatorImage->gameObject().SetActive(false);
    Refresh();
}

}  // namespace game
