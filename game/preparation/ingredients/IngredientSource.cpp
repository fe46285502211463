/*
 * Runs the drag of an ingredient from pick-up to home again. OnBeginDrag takes the table's drag
 * lock, remembers parent, sibling index and position, and lifts the object into the subclass's
 * layer. OnDrag moves it only while it holds the lock, and OnEndDrag gives the lock up before
 * passing the drop to OnDropped. The subclass can offer the ingredient there with OfferToVessel
 * and start GoBackToOriginalPlace, whose sequence ends in FinishReturn. Pick-up and return share
 * one sequence, and a new drag is turned away while it is active.
 */
#include "game/preparation/ingredients/IngredientSource.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/runtime/InputManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/PointerPosition.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/vessels/FillableVessel.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/MilkPan.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {

namespace {

constexpr const char* kTrayTag = "ServingTrayDropdown";

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

}  // namespace

// --------------------------------------------------------------------------------------------- shared

float IngredientSource::PixelsPerCentimeter() {
    const float dpi = engine::Screen::dpi();
    // There are 2.54 cm to the inch, so 96 dpi gives about 37.8 pixels per centimetre, the same as
    // the default. A density of 0 or less counts as unknown.
    return dpi > 0 ? dpi / 2.54f : kDefaultPixelsPerCentimeter;
}

float IngredientSource::ConvertCentimeterToPixels(float centimeters) {
    return centimeters * PixelsPerCentimeter();
}

void IngredientSource::ChargeSupply(float amount, engine::Vector2 at, engine::Object* parent) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    game->SubtractCashAmount(amount, at, parent);
    game->Totals().supplyCost += amount;
}

void IngredientSource::Start() {
    // Values set beforehand win: the canvas group here and the catalogue entry below are looked up
    // only while they are null.
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(normalAlpha);
    if (image != nullptr) image->transform().SetLocalScale({normalScale, normalScale, 1});
    if (ingredientScriptableObject == nullptr) {
        if (PreparationTable* table = PreparationTable::Instance())
            ingredientScriptableObject = table->GetIngredientScriptableObjectFromIngredient(ingredient);
    }
}

void IngredientSource::SetCatchesPointer(bool catches) {
    if (image != nullptr) image->SetRaycastTarget(catches);
}

float IngredientSource::ChosenDragScale() const {
    const InputManager* input = InputManager::Instance();
    if (input == nullptr || input->inputType != InputType::Touch || image == nullptr) return dragScale;
    // On a touchscreen the mean side of the picture is brought to dragScaleCentimeter. At 1.5 cm
    // and 96 dpi that is about 56.7 pixels, so a 60 by 40 rect, mean 50, gets a scale of about
    // 1.13. An empty rect would divide by zero and takes dragScale instead.
    const engine::Rect rect = image->transform().rect();
    const float size = (rect.width + rect.height) * 0.5f;
    return size > 0 ? ConvertCentimeterToPixels(dragScaleCentimeter) / size : dragScale;
}

// ------------------------------------------------------------------------------------------- dragging

void IngredientSource::OnBeginDrag(engine::PointerEventData&) {
    PreparationTable* table = PreparationTable::Instance();
    // From here on the object holds the lock, so an exit before the drag proper has to release it,
    // as the one below does.
    if (table == nullptr || !table->TryTakeDragLock(gameObject())) return;
    if (IsReturning()) {  // still flying back from the last drag
        table->ReleaseDragLock(gameObject());
        return;
    }
    // Home is recorded before the object is lifted out, because SetParent and SetAsLastSibling
    // change the parent and the index.
    parentBeforeDrag = gameObject().parent();
    siblingIndexBeforeDrag = gameObject().GetSiblingIndex();
    positionBeforeDrag = transform().position();
    gameObject().SetParent(DragLayer(), true);
    gameObject().SetAsLastSibling();
    SetCatchesPointer(false);  // the drop must see what lies under it
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(normalAlpha);
    transform().SetLocalScale(engine::Vector3::one());
    const float scale = ChosenDragScale();
    OnDragBegan(scale);
    animationSequence.Kill();
    animationSequence = engine::Sequence::Create(*this);
    if (image != nullptr) {
        image->transform().SetLocalScale({normalScale, normalScale, 1});
        image->transform().SetAnchoredPosition({0, 0});
    }
    // The fade takes 0.05 s and the growth beside it waits 0.05 s, then runs 0.3 s, so the pick-up
    // lasts about 0.35 s. IsReturning is true during this time too, as it only asks whether the
    // sequence is active.
    if (canvasGroup != nullptr) animationSequence.Append(engine::DoFade(*canvasGroup, dragAlpha, 0.05f));
    if (image != nullptr)
        animationSequence.Join(
            engine::DoScale(image->transform(), scale, 0.3f).SetDelay(0.05f).SetEase(engine::Ease::InSine));
    table->HighlightItems(*this);
    Play(PickUpSound());
}

void IngredientSource::FollowPointer() {
    if (const std::optional<engine::Vector2> point = CurrentPointerPosition())
        transform().SetPosition({point->x, point->y, 0});
}

void IngredientSource::OnDrag(engine::PointerEventData& data) {
    PreparationTable* table = PreparationTable::Instance();
    // A drag that was turned away at its beginning may still send its later events; the lock test
    // drops them here and in OnEndDrag.
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    FollowPointer();
    gameObject().SetAsLastSibling();
    OnDragMoved(data);
}

void IngredientSource::OnEndDrag(engine::PointerEventData& data) {
    PreparationTable* table = PreparationTable::Instance();
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    // The lock is free before OnDropped runs, so another item can be dragged while this one is on
    // its way back.
    table->ReleaseDragLock(gameObject());
    table->UnHighlightItems();
    OnDropped(data.pointerCurrentObject(), data.position);
}

void IngredientSource::OnDisable() {
    PreparationTable* table = PreparationTable::Instance();
    // An object switched off while held would keep the lock and block other drags. Only the hold
    // is ended here: nothing is offered and no way back starts.
    if (table == nullptr || !table->IsDragging(gameObject())) return;
    table->ReleaseDragLock(gameObject());
    table->UnHighlightItems();
}

IngredientSource::Offer IngredientSource::OfferToVessel(engine::Object& under, bool checkVesselAllowed,
                                                        bool trayRefuses) const {
    // No catalogue entry means allowed nowhere: a cup then refuses, and so does a kettle or milk
    // pan when checkVesselAllowed is set.
    const auto allowed = [this](Container container) {
        return ingredientScriptableObject != nullptr && ingredientScriptableObject->IsAllowedIn(container);
    };
    const auto missing = [&under](const char* what) {
        engine::Log::Warning(std::string("[IngredientSource] ") + under.name() + " is tagged " + under.tag() +
                             " but has no " + what + "; the ingredient goes back");
        return Offer::Refused;
    };
    if (under.CompareTag(Kettle::kTag) || under.CompareTag(MilkPan::kTag)) {
        // The tagged object may be a child of the vessel, hence the search through its parents.
        // The vessel has the last word: the offer is Taken only when AddIngredient returns true.
        FillableVessel* vessel = under.GetComponentInParent<FillableVessel>();
        if (vessel == nullptr) return missing("vessel");
        const Container container = under.CompareTag(Kettle::kTag) ? Container::Kettle : Container::MilkPan;
        if (checkVesselAllowed && !allowed(container)) return Offer::Refused;
        return vessel->AddIngredient(ingredient) ? Offer::Taken : Offer::Refused;
    }
    if (under.CompareTag(PouringVessel::kCupTag)) {
        Zimbrel* cup = under.GetComponentInParent<Zimbrel>();
        if (cup == nullptr) return missing("cup");
        if (!allowed(Container::Zimbrel)) return Offer::Refused;
        return cup->AddIngredient(ingredient) ? Offer::Taken : Offer::Refused;
    }
    if (under.CompareTag(kTrayTag) && trayRefuses) return Offer::Refused;
    return Offer::NotAVessel;
}

// -------------------------------------------------------------------------------------------- returns

void IngredientSource::GoBackToOriginalPlace(bool drop, bool shake) {
    // A short drag can end before the pick-up is over; its fade and growth must not compete with
    // the way back.
    animationSequence.Kill();
    animationSequence = engine::Sequence::Create(*this);
    // After a use nothing flies: the picture shrinks and fades to normal where it was let go, for
    // 0.2 s, and then the object jumps home. It catches the pointer again only in FinishReturn.
    if (drop) {
        if (image != nullptr)
            animationSequence.Append(engine::DoScale(image->transform(), normalScale, 0.2f));
        if (canvasGroup != nullptr) animationSequence.Join(engine::DoFade(*canvasGroup, normalAlpha, 0.2f));
        const engine::Vector3 back = positionBeforeDrag;
        animationSequence.AppendCallback([this, back] { transform().SetPosition(back); });
        animationSequence.AppendCallback([this] { FinishReturn(); });
        return;
    }
    SetCatchesPointer(false);
    engine::Object* layer = DragLayer();
    gameObject().SetParent(layer, true);
    gameObject().SetAsLastSibling();
    // Home is where it lay when the drag began (a clump lies on its jar's origin; a source anywhere).
    const engine::Vector3 world = positionBeforeDrag;
    // DoLocalMove works in the layer's coordinates, so the world position of home is converted
    // after the object has been put into that layer.
    const engine::Vector3 point = layer != nullptr ? layer->transform().InverseTransformPoint(world) : world;
    const float settle = shake ? 0.35f : 0.2f;
    if (shake && image != nullptr) {
        Play(RejectSound());
        // The yoyo returns to the colour it started from, so white is set first; otherwise a flash
        // cut off midway would leave its tint behind.
        image->SetColor(engine::Color::white());
        animationSequence.Append(
            engine::DoShakeAnchorPos(image->transform(), 0.3f, engine::Vector2{15, 15}, 10, 90, false, true));
        // Red and back takes 2 × 0.125 = 0.25 s and fits inside the 0.3 s shake. The flight
        // follows at 0.3 s, so a shaken return lasts 0.8 s against 0.5 s for a plain one.
        animationSequence.Join(
            engine::DoColor(*image, engine::Color{1, 0, 0, 1}, 0.125f).SetLoops(2, engine::LoopType::Yoyo));
    }
    animationSequence.Append(engine::DoLocalMove(transform(), point, 0.5f));
    if (image != nullptr) animationSequence.Join(engine::DoScale(image->transform(), normalScale, settle));
    if (canvasGroup != nullptr) animationSequence.Join(engine::DoFade(*canvasGroup, normalAlpha, settle));
    animationSequence.AppendCallback([this] { FinishReturn(); });
}

void IngredientSource::FinishReturn() {
    // Every way back ends here. With the old parent gone the object stays in the drag layer, but
    // it still catches the pointer again and OnReturned still runs. The index counts among the
    // parent's children, so it is set after the parent.
    if (engine::Object* parent = parentBeforeDrag.Get()) {
        gameObject().SetParent(parent, true);
        gameObject().SetSiblingIndex(siblingIndexBeforeDrag);
    }
    SetCatchesPointer(true);
    OnReturned();
}

}  // namespace game
