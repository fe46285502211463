/*
 * Runs a vessel from filling at the samovar tap through taking ingredients and pouring to the
 * point where it is empty and needs washing. Two pieces of state carry this: pourAmount, counted
 * in pours, sets the liquid's height, and the preparation log decides its colour and what may
 * still be added. The pour that drains the vessel writes NeedWashing to the log, and
 * ResetFillState clears amount and log together. Tweens write to the same image and transform as
 * the direct setters, so a running one is killed before its value is set anew.
 */
#include "game/preparation/vessels/FillableVessel.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/IngredientRing.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/pouring/Samovar.h"

namespace game {

namespace {

Samovar* TheSamovar() {
    PreparationTable* table = PreparationTable::Instance();
    return table != nullptr ? table->samovar : nullptr;
}

}  // namespace

FillableVessel::FillableVessel() {
    shelfScale = 1.0f;
    normalScale = 1.0f;
    dragScale = 1.25f;
    returnToSlotSeconds = 0.3f;
}

void FillableVessel::Start() {
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    preparationSteps = PreparationSteps(OwnContainer());
    if (engine::Object* marker = requireRefillIndicator) {
        marker->SetActive(false);
        marker->transform().SetLocalScale(engine::Vector3::one());
        // The pulse is built once and loops without end; later code only switches the marker's
        // object on and off.
        refillPulse_ = engine::Sequence::Create(*marker);
        refillPulse_.Append(engine::DoScale(marker->transform(), 1.2f, kPulseSeconds))
            .Append(engine::DoScale(marker->transform(), 1.0f, kPulseSeconds))
            .SetLoops(-1, engine::LoopType::Restart);
    }
    SetIngredientListState(IngredientListState::Closed, true);
}

void FillableVessel::OnEnable() {
    // The returned handles are kept so that OnDisable can remove exactly these two listeners.
    picked_ = GameEvents::IngredientPicked.AddListener(
        [this](const IngredientScriptableObject* ingredient) { HandleIngredientPicked(ingredient); }, this);
    dropped_ = GameEvents::IngredientDropped.AddListener(
        [this](const IngredientScriptableObject* ingredient) { HandleIngredientDropped(ingredient); }, this);
}

void FillableVessel::OnDisable() {
    GameEvents::IngredientPicked.RemoveListener(picked_);
    GameEvents::IngredientDropped.RemoveListener(dropped_);
    PouringVessel::OnDisable();
}

void FillableVessel::Reset(bool force) {
    // Any remaining amount blocks an unforced reset, even half a pour.
    if (pourAmount <= 0 || force) {
        ReturnToPool();
        return;
    }
    std::string name(SessionName());
    // The cast to unsigned char is needed because toupper is undefined for the negative values a
    // signed char can hold.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    engine::Log::Info(name +
                      " will not be moved back to storage and reset, as it has couple of pours left in it");
}

bool FillableVessel::IsEmptyAndDirty() const {
    // The washing mark is a log entry, so water alone does not lift it; only a new log does.
    return preparationSteps.Exists(Step::NeedWashing);
}

bool FillableVessel::HoldsLiquid() const {
    const DrinkDatabaseScriptableObject* drinks = PreparationTable::Drinks();
    return drinks != nullptr && preparationSteps.ExistsLiquidIngredient(*drinks);
}

// ------------------------------------------------------------------------------------------ ingredients

bool FillableVessel::IsIngredientAllowedInDependingOnItemState(const IngredientScriptableObject& record,
                                                               bool writeLog) const {
    // Heating closes the vessel to mainly primary ingredients, while others may still be added
    // afterwards.
    if (preparationSteps.Exists(Step::Heat) && record.isIngredientMainlyPrimary) {
        if (writeLog)
            engine::Log::Info("Container is already heated, we can't put primary ingredients into it");
        return false;
    }
    return true;
}

bool FillableVessel::TakesIngredientsHere() const {
    return !isPouring && itemLocation != ItemLocation::InStorage;
}

// Returns the catalogue record only when every check passes, and null otherwise. The place check
// comes first and refuses silently; the later refusals write a log line. Nothing is added here,
// which is the work of TakeIngredient.
const IngredientScriptableObject* FillableVessel::AdmitIngredient(Ingredient ingredient) const {
    if (!TakesIngredientsHere()) return nullptr;
    PreparationTable* table = PreparationTable::Instance();
    const IngredientScriptableObject* record =
        table != nullptr ? table->GetIngredientScriptableObjectFromIngredient(ingredient) : nullptr;
    if (record == nullptr || !record->IsAllowedIn(OwnContainer())) {
        engine::Log::Info(engine::Format("Ingredient {0} not allowed in item", ingredient));
        return nullptr;
    }
    if (IsEmptyAndDirty()) {
        engine::Log::Info("Container is empty and dirty, we can't put ingredients into it");
        return nullptr;
    }
    return IsIngredientAllowedInDependingOnItemState(*record, true) ? record : nullptr;
}

// Makes no checks of its own; AdmitIngredient holds them. A repeated ingredient is listed again.
void FillableVessel::TakeIngredient(Ingredient ingredient) {
    ingredientsIn.push_back(ingredient);
    // The entry has to be logged before EvaluateContents, which finds the recipe from the log and
    // would otherwise colour the liquid for the mix without this ingredient.
    preparationSteps.Log(Step::AddIngredient, ingredient, Container::IngredientContainer, OwnContainer());
    EvaluateContents();
    IngredientRing::Refresh(ingredientImages, ingredientsIn);
}

void FillableVessel::HandleIngredientPicked(const IngredientScriptableObject* ingredient) {
    // The event is not addressed to one vessel, so each listener decides by its own container
    // whether the ingredient concerns it.
    if (ingredient == nullptr || !ingredient->IsAllowedIn(OwnContainer())) return;
    OnOwnIngredientPicked(*ingredient);
    OpenIngredientList();
}

void FillableVessel::HandleIngredientDropped(const IngredientScriptableObject* ingredient) {
    if (ingredient == nullptr || !ingredient->IsAllowedIn(OwnContainer())) return;
    OnOwnIngredientDropped();
}

void FillableVessel::EvaluateContents() {
    const DrinkDatabaseScriptableObject* drinks = PreparationTable::Drinks();
    if (drinks == nullptr || liquidImage == nullptr) return;
    const DrinkRecipeScriptableObject* recipe = preparationSteps.FindClosestMatchingRecipe(*drinks);
    if (recipe == nullptr) return;
    colorTween_.Kill();
    // With no water in, the liquid is hidden and its colour can change at once; a visible liquid
    // blends to the new recipe's colour.
    if (pourAmount <= 0) {
        liquidImage->SetColor(recipe->liquidColor);
    } else {
        colorTween_ = engine::DoColor(*liquidImage, recipe->liquidColor, liquidColorSeconds);
    }
}

// ---------------------------------------------------------------------------------------------- level

float FillableVessel::LiquidYFor(float pours) const {
    // The image must be set here; UpdateLiquidAmount and AnimateLiquid check it before they call.
    const float h = liquidImage->transform().rect().height;
    if (pours <= 0) return -h;
    const float f = pours / static_cast<float>(maxPourCountBeforeRefill);
    // With height 100, start 0.2, end 0.8 and a maximum of 4, two pours give f = 0.5 and y = -50,
    // and four give y = -20. The smallest amount sits near -80, while an empty vessel goes to
    // -100.
    return -h * (1 - (anchorPosStartPercentage + (anchorPosEndPercentage - anchorPosStartPercentage) * f));
}

void FillableVessel::UpdateLiquidAmount() {
    // Clamping comes before the image check, so the amount stays in range even for a vessel
    // without a picture.
    pourAmount = std::clamp(pourAmount, 0.0f, static_cast<float>(maxPourCountBeforeRefill));
    if (liquidImage == nullptr) return;
    // A level tween left by AnimateLiquid would move the liquid away from the position set below.
    levelTween_.Kill();
    engine::RectTransform& liquid = liquidImage->transform();
    liquid.SetAnchoredPosition({liquid.anchoredPosition().x, LiquidYFor(pourAmount)});
    liquidImage->gameObject().SetActive(pourAmount > 0);
}

engine::Tween FillableVessel::AnimateLiquid() {
    pourAmount = std::clamp(pourAmount, 0.0f, static_cast<float>(maxPourCountBeforeRefill));
    if (liquidImage == nullptr) return {};
    levelTween_.Kill();
    levelTween_ = engine::DoAnchorPosY(liquidImage->transform(), LiquidYFor(pourAmount), 0.2f);
    // At 0 the liquid is hidden at once rather than at the end of the tween, so the last drop in
    // level is not seen.
    liquidImage->gameObject().SetActive(pourAmount > 0);
    return levelTween_;
}

// --------------------------------------------------------------------------------------------- the tap

void FillableVessel::StartWaterFillAnimation() {
    // ResetFillState clears this flag; until then a vessel that was once full is not topped up,
    // even after pouring.
    if (hasFilledToTop) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::LiquidPour);
    if (Samovar* samovar = TheSamovar()) samovar->PourWaterAnimation();
    const float max = static_cast<float>(maxPourCountBeforeRefill);
    waterFillSequence.Kill();
    waterFillSequence = engine::Sequence::Create(*this);
    // The time shrinks with the water already in, which together with the linear ease keeps the
    // rise at one speed: with 1 of 4 pours in, the fill takes three quarters of kSecondsToFill.
    waterFillSequence
        .Append(engine::Tween::Float(*this, pourAmount, max, kSecondsToFill * (max - pourAmount) / max,
                                     [this](float value) {
                                         // The amount itself follows the tween, so a fill broken
                                         // off midway leaves what has run in so far, fractions
                                         // included.
                                         pourAmount = value;
                                         UpdateLiquidAmount();
                                     })
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([this, max] {
            hasFilledToTop = true;
            pourAmount = max;
            AnimateLiquid();
            StopFillSoundAndWater();
        });
}

void FillableVessel::StopFillSoundAndWater() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SoundType::LiquidPour, true);
    if (Samovar* samovar = TheSamovar()) samovar->StopPourWaterAnimation();
}

// Killing the sequence before its last callback leaves hasFilledToTop false, so a vessel taken
// away early can go on filling when it returns.
void FillableVessel::StopWaterFillAnimation() {
    StopFillSoundAndWater();
    waterFillSequence.Kill();
}

// -------------------------------------------------------------------------------------------- pouring

void FillableVessel::OnPointerDown(engine::PointerEventData&) {
    // The local pointer keeps the session alive while Complete runs, since the callbacks may
    // release _session.
    if (std::shared_ptr<PourSession> session = _session) session->Complete();
    OnPressed();
}

void FillableVessel::BeforeDragBegins() {
    PouringVessel::BeforeDragBegins();
    if (itemLocation == ItemLocation::InSamovarWaterArea) StopWaterFillAnimation();
}

// Appended steps run one after the other: the vessel slides to the offset, then tilts by 45
// degrees.
void FillableVessel::StartPourAnimation() {
    isPouring = true;
    pouringSequence.Kill();
    pouringSequence = engine::Sequence::Create(*this);
    pouringSequence.Append(engine::DoAnchorPos(transform(), pouringAnimationOffset, 0.2f))
        .Append(engine::DoLocalRotateZ(transform(), 45, 0.2f));
}

// Rights the tilt left by StartPourAnimation, alongside the step last added to animationSequence.
void FillableVessel::JoinReturnSteps() {
    if (engine::Image* picture = UprightPicture())
        animationSequence.Join(engine::DoAnchorPosY(picture->transform(), 0, 0.1f));
    animationSequence.Join(engine::DoLocalRotateZ(transform(), 0, 0.1f));
}

void FillableVessel::StopPouring() {
    if (!isPouring) return;
    // Cleared first, so a repeated call returns above and does not use up a second pour.
    isPouring = false;
    pouringSequence.Kill();
    GoBackToOriginalPlaceBeforeDrag(false);
    ConsumeLiquid();
}

void FillableVessel::ConsumeLiquid() {
    // The amount can be fractional after a fill that was broken off: 2.5 goes to 1.5, to 0.5 and
    // then to -0.5, which AnimateLiquid clamps to 0, so the vessel gives three pours.
    pourAmount -= 1;
    AnimateLiquid();
    if (pourAmount > 0) return;
    if (requireRefillIndicator != nullptr) requireRefillIndicator->SetActive(true);
    // From this entry on IsEmptyAndDirty holds, which turns away ingredients, the icon ring and
    // the tap.
    preparationSteps.Log(Step::NeedWashing, OwnContainer());
    OnEmptied();
}

// ------------------------------------------------------------------------------------------ dropping

void FillableVessel::OnDroppedOnPlace(ItemSlot& slot, engine::Object*) {
    // Only the tap and the two heating places keep a vessel; any other location takes the default
    // branch.
    switch (slot.SlotLocation()) {
        case ItemLocation::InSamovarWaterArea:
        case ItemLocation::InSamovarHeatingArea:
        case ItemLocation::InGasStoveHeatingArea:
            OnDroppedOnVesselPlace(slot);
            return;
        default:
            // No vessel rests on a serving place or a wildcard place: it would stay there, untouchable.
            slot.Release(this);
            ShakeThenReturnToPool();
            return;
    }
}

void FillableVessel::OnBackInSlot(ItemSlot& slot) {
    // A clean vessel resumes its fill here, and one that has already been full is stopped by the
    // check inside the call.
    if (slot.SlotLocation() == ItemLocation::InSamovarWaterArea && !IsEmptyAndDirty())
        StartWaterFillAnimation();
}

// --------------------------------------------------------------------------------------- icon ring

bool FillableVessel::CanOpenIngredientList() const {
    return !isPouring && !IsEmptyAndDirty() && !ingredientsIn.empty();
}

void FillableVessel::SetIngredientListState(IngredientListState state, bool isImmediate) {
    // A repeated request would restart the ring's tween. An immediate one passes, which lets Start
    // and ResetFillState force the ring shut even when the state already reads Closed.
    if (state == _ingredientListState && !isImmediate) return;
    engine::CanvasGroup* ring = rectTransformIngredientRadialGroup;
    if (state == IngredientListState::Open) {
        // The state changes only after this check, so a refused opening leaves it as it was and a
        // later request is tried afresh.
        if (!CanOpenIngredientList()) return;
        _ingredientListState = state;
        ingredientListOpenTween.Kill();
        if (ring != nullptr) ingredientListOpenTween = IngredientRing::Open(*ring, 0.3f);
        return;
    }
    _ingredientListState = IngredientListState::Closed;
    ingredientListOpenTween.Kill();
    if (ring != nullptr) ingredientListOpenTween = IngredientRing::Close(*ring, isImmediate, 0.3f, 0.5f);
}

void FillableVessel::OnPointerEnter(engine::PointerEventData&) {
    OpenIngredientList();
}

void FillableVessel::OnPointerExit(engine::PointerEventData&) {
    PreparationTable* table = PreparationTable::Instance();
    // While this vessel is being dragged, the pointer leaving it does not close the ring.
    if (table != nullptr && table->IsDragging(gameObject())) return;
    CloseIngredientList(false);
}

// --------------------------------------------------------------------------------------------- reset

void FillableVessel::ResetFillState() {
    // Read before the resets below can change the state it depends on.
    const bool wasFilling = IsFillingAtTap();
    ResetDragState();
    // The samovar's water runs on the samovar's own sequence: it would keep running for a kettle that
    // is no longer under the tap.
    if (wasFilling) StopWaterFillAnimation();
    // This drops the vessel's own hold on the session and neither completes nor cancels it.
    _session.reset();
    // Set directly, because StopPouring would also start the return move and consume a pour.
    isPouring = false;
    pouringSequence.Kill();
    // The killed sequence may have stopped at any angle up to 45 degrees.
    transform().SetLocalRotationZ(0);
    ingredientsIn.clear();
    preparationSteps = PreparationSteps(OwnContainer());
    if (requireRefillIndicator != nullptr) requireRefillIndicator->SetActive(false);
    // The amount is zeroed before the update, which then lowers the liquid fully and hides it.
    pourAmount = 0;
    UpdateLiquidAmount();
    SetIngredientListState(IngredientListState::Closed, true);
    hasFilledToTop = false;
}

}  // namespace game
