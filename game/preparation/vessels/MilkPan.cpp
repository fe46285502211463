/*
 * Takes a pan of milk or water through heating that happens in a separate mini game. A drop on the
 * stove opens the game with a callback; ReceiveHeat later logs the heat step and keeps the foam,
 * and from then on the pan may pour and hand that foam to a cup. Two numbers tie a result to its
 * pan: heatingGame_ names the game this pan opened, 0 meaning none, and contents_ changes on every
 * reset so that a late result can be told apart.
 */
#include "game/preparation/vessels/MilkPan.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/heating/MilkPanMiniGame.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {

namespace {

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace

MilkPan::MilkPan() {
    liquidColorSeconds = 0.2f;
    pouringAnimationOffset = {-11, 140};
    pickUpSound = SoundType::MilkPotPickUp;
    putDownSound = SoundType::MilkPotPutDown;
    rejectSound = SoundType::MilkPotReject;
}

void MilkPan::Start() {
    bodyImages = {milkpotBack, milkpotBody};
    std::erase(bodyImages, nullptr);
    FillableVessel::Start();
}

void MilkPan::ResetState() {
    MilkPanMiniGame* game = MilkPanMiniGame::Instance();
    // The running game may belong to another pan, and a reset must not cancel that one.
    const bool ownGameRuns = heatingGame_ != 0 && game != nullptr && game->CurrentGame() == heatingGame_;
    ResetFillState();
    if (ownGameRuns) game->Cancel();
    heatingGame_ = 0;
    // A callback still under way carries the old number: opened at 4 and arriving at 5, it is
    // dropped by ReceiveHeat.
    ++contents_;
    liquidDrainTween.Kill();
}

// ------------------------------------------------------------------------------------------ ingredients

bool MilkPan::TakesIngredientsHere() const {
    // A pouring pan stands on a preparation slot and still takes ingredients.
    return itemLocation == ItemLocation::InPreparationSlot ||
           itemLocation == ItemLocation::InSamovarWaterArea ||
           itemLocation == ItemLocation::InGasStoveHeatingArea;
}

bool MilkPan::AddIngredient(Ingredient ingredient) {
    // Checked first, so an ingredient offered in the wrong place leaves no entry in the log.
    if (!TakesIngredientsHere()) return false;
    engine::Log::Info(engine::Format("AddIngredient to item at location: {0}", itemLocation));
    const IngredientScriptableObject* record = AdmitIngredient(ingredient);
    if (record == nullptr) return false;
    TakeIngredient(ingredient);
    // Milk fills the pan in one go, whereas hot water only enters the log here and gets its level
    // from the tap fill.
    if (ingredient == Ingredient::Milk && record->form == IngredientForm::Liquid) FillWithMilk();
    return true;
}

void MilkPan::FillWithMilk() {
    // Full at once: a tap fill still running has nothing left to fill.
    if (IsFillingAtTap()) StopWaterFillAnimation();
    // Marks the fill as completed, so the tap adds nothing more. With the default of 3 pours, a
    // pan that had reached 1.2 jumps straight to 3.
    hasFilledToTop = true;
    pourAmount = static_cast<float>(maxPourCountBeforeRefill);
    Play(SoundType::LiquidPour);
    engine::Tween level = AnimateLiquid();
    const auto stop = [] {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SoundType::LiquidPour, true);
    };
    // An inactive tween would give no kill event to end the pouring sound, so in that case it is
    // stopped directly.
    if (level.IsActive()) {
        level.OnKill(stop);  // also when the level tween ends
    } else {
        stop();
    }
}

// ------------------------------------------------------------------------------------------- dropping

void MilkPan::OnDroppedOnVesselPlace(ItemSlot& slot) {
    switch (slot.SlotLocation()) {
        case ItemLocation::InSamovarWaterArea:
            DropOnTap(slot);
            return;
        case ItemLocation::InGasStoveHeatingArea:
            DropOnStove(slot);
            return;
        default:
            // The samovar's top heats no pan: it would stay there, untouchable.
            slot.Release(this);
            GoBackToOriginalPlaceBeforeDrag(true);
            return;
    }
}

void MilkPan::DropOnTap(ItemSlot& slot) {
    // Water counts as liquid just as milk does, so a pan that already had its water logged is sent
    // back as well.
    if (HoldsLiquid() || preparationSteps.Exists(Step::Heat)) {
        engine::Log::Info("Not allowed to fill with water, There is liquid in the pan, or the pan is heated");
        slot.Release(this);
        GoBackToOriginalPlaceBeforeDrag(true);
        return;
    }
    SnapOnto(slot, slot.gameObject());
    if (!IsEmptyAndDirty()) {
        // Has to follow the snap, because AddIngredient refuses unless itemLocation is one of the
        // places where the pan takes ingredients.
        AddIngredient(Ingredient::HotWater);
        StartWaterFillAnimation();
    }
    Play(putDownSound);
}

void MilkPan::DropOnStove(ItemSlot& slot) {
    // A result of this pan's own game still fading out arrives first: it may be heated by now.
    if (MilkPanMiniGame* game = MilkPanMiniGame::Instance()) game->SettlePendingResult();
    // Hot water alone is enough to be heated; a pan holding only dry ingredients goes back.
    if (preparationSteps.Exists(Step::Heat) || !HoldsLiquid()) {
        slot.Release(this);
        GoBackToOriginalPlaceBeforeDrag(true);
        return;
    }
    SnapOnto(slot, slot.gameObject());
    Play(putDownSound);
    // Unlike the kettle, nothing is logged yet: the heat step is written when the game delivers
    // its result.
    HandToMiniGame();
}

// -------------------------------------------------------------------------------------------- heating

void MilkPan::HandToMiniGame() {
    MilkPanMiniGame* game = MilkPanMiniGame::Instance();
    // The pan has already been set on the stove and stays there, without a heat step and so unable
    // to pour.
    if (game == nullptr) {
        engine::Log::Warning("[MilkPan] no milk heating game in the scene; the pan stays unheated");
        return;
    }
    const DrinkDatabaseScriptableObject* drinks = PreparationTable::Drinks();
    // Matched against the steps logged so far, so the game shows the colour of the nearest drink,
    // or white when there is no match.
    const DrinkRecipeScriptableObject* recipe =
        drinks != nullptr ? preparationSteps.FindClosestMatchingRecipe(*drinks) : nullptr;
    const engine::Color color = recipe != nullptr ? recipe->liquidColor : engine::Color::white();
    // Copied by value to record which filling the game was opened for. The handle beside it yields
    // null once the pan is gone, so a late result finds nothing to write to.
    const uint64_t contents = contents_;
    engine::Handle<MilkPan> self(this);
    heatingGame_ = game->OpenAndReset(color, [self, contents](float foam) {
        if (MilkPan* pan = self.Get()) pan->ReceiveHeat(contents, foam);
    });
}

void MilkPan::ReceiveHeat(uint64_t contents, float foam) {
    if (contents != contents_) return;  // reset meanwhile: the result is for milk that is gone
    heatingGame_ = 0;
    // The logged heat is a constant, whatever the player reached; the player's result lives in
    // foamAmount alone.
    preparationSteps.Log(Step::Heat, kHeat, 0.0f, kHeatZoneMin, kHeatZoneMax, Container::MilkPan,
                         Container::Zimbrel);
    foamAmount = foam;
}

bool MilkPan::IsHeatingNow() const {
    const MilkPanMiniGame* game = MilkPanMiniGame::Instance();
    // An open game is not enough: it has to be this pan's own and have its heat on.
    return heatingGame_ != 0 && game != nullptr && game->CurrentGame() == heatingGame_ && game->isOnHeat();
}

// ---------------------------------------------------------------------------------------------- pours

bool MilkPan::CanPourInto(Zimbrel&) {
    // Stricter than the kettle: an unheated pan does not pour, whatever it holds.
    return preparationSteps.Exists(Step::Heat) && !ingredientsIn.empty();
}

void MilkPan::HandReadingTo(Zimbrel& cup) {
    cup.AddMilkFoam(foamAmount, Container::MilkPan);
}

// The pour is not yet taken off pourAmount here, hence the minus one: with 3 pours left the
// picture sinks to the level for 2.
void MilkPan::StartPourAnimation() {
    FillableVessel::StartPourAnimation();
    liquidDrainTween.Kill();
    if (liquidImage == nullptr) return;
    // The level sinks by one pour while the cup fills, however long the cup takes.
    liquidDrainTween =
        engine::DoAnchorPosY(liquidImage->transform(), LiquidYFor(pourAmount - 1), kDrainSeconds)
            .SetEase(engine::Ease::Linear);
}

void MilkPan::StopPouring() {
    // Done ahead of the base call, which uses up the pour, so that the old drain does not keep
    // moving the level afterwards.
    if (isPouring) liquidDrainTween.Kill();
    FillableVessel::StopPouring();
}

}  // namespace game
