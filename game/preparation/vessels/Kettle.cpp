/*
 * Runs a tea vessel from tap to cup. A drop on the tap logs hot water and starts the fill; a drop
 * on a heating place logs the heat step and sets isOnStove, which lets Update raise the gauge
 * frame by frame. A press or a drag takes the vessel off the heat, and the reading then stays in
 * the gauge until HandReadingTo gives it to a cup or ResetState clears it. The puffs outlive the
 * heat by up to one cycle, unless the star cuts them short.
 */
#include "game/preparation/vessels/Kettle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/day/TutorialManager.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PerfectStar.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {

namespace {

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) image->gameObject().SetActive(shown);
}

}  // namespace

Kettle::Kettle() {
    pickUpSound = SoundType::KettlePickUp;
    putDownSound = SoundType::KettlePutDown;
    rejectSound = SoundType::KettleReject;
    pouringAnimationOffset = {117, 136};
}

// ------------------------------------------------------------------------------------------ life cycle

void Kettle::Start() {
    // Filled before the base Start runs, so that it finds the list complete; pictures left
    // unassigned are dropped and need no null check later.
    bodyImages = {kettleBody, kettleLid};
    std::erase(bodyImages, nullptr);
    FillableVessel::Start();
    SetShown(boilingPuffsImage, false);
    SetShown(starImage, false);
    if (heatingGauge != nullptr) heatingGauge->Hide(true);
}

void Kettle::ResetState() {
    // Has to be read before isOnStove is cleared below. The sound is stopped by its type, not per
    // vessel, so resetting a kettle that is off the heat leaves it alone.
    if (isOnStove) {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->StopSound(SoundType::WaterBoiling, false);
    }
    ResetFillState();
    isOnStove = false;
    stopPuffsAtCycleEnd_ = false;
    boilSequence.Kill();
    starSequence.Kill();
    SetShown(boilingPuffsImage, false);
    SetShown(starImage, false);
    if (heatingGauge != nullptr) {
        heatingGauge->Reset();
        heatingGauge->Hide(false);
    }
    CloseLid();
}

// ------------------------------------------------------------------------------------------ ingredients

bool Kettle::AddIngredient(Ingredient ingredient) {
    // The refusal comes before the sound, so an ingredient that is turned away is neither heard
    // nor taken. Hot water gets no drop sound.
    if (AdmitIngredient(ingredient) == nullptr) return false;
    if (ingredient != Ingredient::HotWater) Play(SoundType::IngredientDropInWater);
    TakeIngredient(ingredient);
    return true;
}

void Kettle::OnOwnIngredientPicked(const IngredientScriptableObject& ingredient) {
    // Passing true writes the reason to the log when the ingredient is refused; the lid then stays
    // as it is.
    if (IsIngredientAllowedInDependingOnItemState(ingredient, true)) OpenLid();
}

// ------------------------------------------------------------------------------------------------ lid

void Kettle::OpenLid() {
    if (isPouring || itemLocation == ItemLocation::InStorage || IsEmptyAndDirty()) return;
    SetShown(kettleLid, false);
}

void Kettle::CloseLid() {
    // At the tap the lid stays off while the water runs in.
    if (itemLocation != ItemLocation::InSamovarWaterArea) SetShown(kettleLid, true);
    // The ring closes even at the tap, where the lid stays off.
    CloseIngredientList(false);
}

// Without a lid picture the kettle counts as closed.
bool Kettle::IsLidOpen() const {
    return kettleLid != nullptr && !kettleLid->gameObject().activeSelf();
}

bool Kettle::CanOpenIngredientList() const {
    return !isOnStove && FillableVessel::CanOpenIngredientList();
}

// ------------------------------------------------------------------------------------------- dragging

bool Kettle::IsOnHeatingPlace() const {
    // Tells where the kettle stands, not whether it is heating: after a press it can still stand
    // here with isOnStove already false.
    return itemLocation == ItemLocation::InSamovarHeatingArea ||
           itemLocation == ItemLocation::InGasStoveHeatingArea;
}

void Kettle::OnPressed() {
    if (IsOnHeatingPlace()) RemoveFromStove();
}

void Kettle::BeforeDragBegins() {
    FillableVessel::BeforeDragBegins();
    // If a press has already taken it off the heat, RemoveFromStove returns at once, so the star
    // is not played twice.
    if (IsOnHeatingPlace()) RemoveFromStove();
}

void Kettle::OnDroppedOnVesselPlace(ItemSlot& slot) {
    if (slot.SlotLocation() == ItemLocation::InSamovarWaterArea) {
        DropOnTap(slot);
    } else {
        // Every place other than the tap is treated as heat, the samovar's top as well as the gas
        // stove.
        DropOnHeat(slot);
    }
}

void Kettle::DropOnTap(ItemSlot& slot) {
    // Tea leaves alone do not block the tap, but a liquid or an earlier heating does. The slot is
    // released before the flight home so that it does not stay taken by a kettle that left.
    if (HoldsLiquid() || preparationSteps.Exists(Step::Heat)) {
        slot.Release(this);
        GoBackToOriginalPlaceBeforeDrag(true);
        return;
    }
    SnapOnto(slot, slot.gameObject());
    OpenLid();
    OpenIngredientList();
    // A dirty kettle may stand at the tap, but neither water nor a new fill starts.
    if (!IsEmptyAndDirty()) {
        AddIngredient(Ingredient::HotWater);
        StartWaterFillAnimation();  // whether or not the water went in
    }
    Play(putDownSound);
}

void Kettle::DropOnHeat(ItemSlot& slot) {
    // Leaves without water fail on pourAmount 0, while a fill broken off at 1.2 pours is enough.
    const bool ready = preparationSteps.Exists(Step::AddIngredient) && !preparationSteps.Exists(Step::Heat) &&
                       pourAmount > 0;
    if (!ready) {
        slot.Release(this);
        GoBackToOriginalPlaceBeforeDrag(true);
        return;
    }
    SnapOnto(slot, slot.gameObject());
    CloseLid();
    // Logged on arrival, not when the heating ends: even a kettle lifted off after a moment is
    // refused here until its log is reset.
    preparationSteps.Log(Step::Heat, Container::Kettle);
    PutOnStove();
    Play(putDownSound);
}

// -------------------------------------------------------------------------------------------- heating

void Kettle::Update() {
    GameManager* game = GameManager::Instance();
    if (!isOnStove || heatingGauge == nullptr || game == nullptr || !game->isPlaying()) return;
    // Scaled by frame time, so the rise does not depend on the frame rate: at the default 0.2 per
    // second, a frame of 0.05 s adds 0.01.
    heatingGauge->UpdateValue(heatingGauge->fillAmount + engine::Time::deltaTime() * heatingSpeed);
    if (heatingGauge->IsOverRange() && boilingPuffsImage != nullptr)
        boilingPuffsImage->SetColor(kOverheatedPuffs);
}

void Kettle::PutOnStove() {
    isOnStove = true;
    if (heatingGauge != nullptr) heatingGauge->Show();
    StartPuffAnimation();
    Play(SoundType::WaterBoiling);
}

// Safe to call twice, since the second call stops at the isOnStove check. The gauge is hidden but
// not reset, because the range check below and the later pour still need its reading.
void Kettle::RemoveFromStove() {
    if (!isOnStove) return;
    isOnStove = false;
    if (heatingGauge != nullptr) heatingGauge->Hide(false);
    StopPuffAnimation();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SoundType::WaterBoiling, false);
    if (heatingGauge != nullptr && heatingGauge->IsInsideRange()) StarAnimation();
}

void Kettle::StartPuffAnimation() {
    // A loop left over from an earlier heating would otherwise go on changing the same picture,
    // and a pending stop would end the new loop after one cycle.
    boilSequence.Kill();
    stopPuffsAtCycleEnd_ = false;
    engine::Image* puffs = boilingPuffsImage;
    if (puffs != nullptr) {
        puffs->SetColor(engine::Color::white());
        puffs->gameObject().SetActive(true);
    }
    boilSequence = engine::Sequence::Create(*this);
    for (const engine::Sprite* sprite : boilingPuffsSprites) {
        boilSequence.AppendCallback([puffs, sprite] {
            if (puffs != nullptr && sprite != nullptr) puffs->SetSprite(sprite);
        });
        boilSequence.AppendInterval(kPuffFrameSeconds);
    }
    // Gives the endless loop a length even when there are no sprites. With four sprites a cycle
    // takes 4 x 0.25 = 1 s at normal speed.
    if (boilingPuffsSprites.empty()) boilSequence.AppendInterval(kPuffFrameSeconds);
    // A stop lets the running cycle finish before the puffs go.
    boilSequence.SetLoops(-1, engine::LoopType::Restart).OnStepComplete([this, puffs] {
        if (!stopPuffsAtCycleEnd_) return;
        if (puffs != nullptr) puffs->gameObject().SetActive(false);
        boilSequence.Kill();
    });
    engine::Tween::TimeScaleOf(*this, boilSequence, 1.25f, 3.0f);
}

// Only leaves a request; the step callback set in StartPuffAnimation hides the puffs and kills the
// loop when the running cycle ends.
void Kettle::StopPuffAnimation() {
    stopPuffsAtCycleEnd_ = true;
}

void Kettle::StarAnimation() {
    // Killing the loop also drops the callback that would have hidden the puffs, so they are
    // hidden here by hand, even when there is no star to show.
    boilSequence.Kill();
    SetShown(boilingPuffsImage, false);
    if (starImage == nullptr) return;
    starSequence.Kill();
    starSequence = PerfectStar::Play(*this, *starImage);
}

// ---------------------------------------------------------------------------------------------- pours

bool Kettle::CanPourInto(Zimbrel&) {
    // Heating is not required: a kettle with nothing but an ingredient logged may pour too.
    return preparationSteps.Exists(Step::Heat) || preparationSteps.Exists(Step::AddIngredient);
}

void Kettle::HandReadingTo(Zimbrel& cup) {
    if (heatingGauge == nullptr) return;
    const bool hasWater =
        std::find(ingredientsIn.begin(), ingredientsIn.end(), Ingredient::HotWater) != ingredientsIn.end();
    // Water that never went on the heat gives the cup no heat at all.
    if (hasWater && heatingGauge->fillAmount == 0) return;
    // The zone limits travel with the reading, so the cup gets the range this gauge used. Without
    // hot water inside, a reading of 0 is handed over as well.
    cup.AddHeat(heatingGauge->fillAmount, heatingGauge->marginOfError, heatingGauge->greenZoneMin,
                heatingGauge->greenZoneMax, Container::Kettle);
}

void Kettle::OnEmptied() {
    // Appended to the running steps instead of called directly, so the tutorial is queued after
    // the steps already in the sequence.
    animationSequence.AppendCallback([] {
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->Enqueue(TutorialID::ExplainWashing);
    });
}

}  // namespace game
