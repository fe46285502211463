/*
 * Moves one city card between its locked, unselected, selected and unlocking looks. Each change
 * goes through UpdateToState, which ends the previous state's tweens before it applies the new
 * look, partly at once and partly by fresh tweens. The two unlocking states are temporary: their
 * sequences finish by calling UpdateToState again, with Selected on success and Locked on failure.
 * The strip scroll and the hover scale are kept apart from the state tweens, so a state change
 * doesn't stop them.
 */
#include "game/panels/LocationCard.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/foundation/runtime/GameIdentity.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/panels/LocationPanel.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

// Tints for the character images: black makes silhouettes on a locked card, grey dims them on an
// unselected one, and white shows them in full. Alpha stays at 1 in all three.
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.8274511f, 0.8274511f, 0.8274511f, 1};
// Seconds for one full pass of the strips. Hovering doubles the speed, so a pass then takes 50 s.
constexpr float kScrollSeconds = 100.0f;

void ShowSprite(engine::Image* image, const std::string& id) {
    if (image == nullptr) return;
    // An id without a sprite leaves the current picture in place instead of clearing it.
    if (const engine::Sprite* sprite = TableSprites::Get(id)) image->SetSprite(sprite);
}

}  // namespace

void LocationCard::Bind(const LocationScriptableObject& location) {
    // Keeps a pointer, not a copy, so the location object must outlive the card. It is set first
    // because SetCharacterSprites reads it and does nothing without it.
    _locationScriptableObject = &location;
    cardLocation = location.location;
    if (locationNameText != nullptr) locationNameText->SetTerm(location.locationName);
    ShowSprite(locationBackground, location.cardBackgroundSprite);
    SetCharacterSprites(false);
}

void LocationCard::Start() {
    // Any state given to the card before Start runs is replaced by Locked, so set the real one
    // afterwards.
    UpdateToState(LocationCardState::Locked);
    // Never stopped: the strips keep scrolling behind whatever state the card shows.
    lockScroll_ = engine::Tween::Float(*this, 0, 1, kScrollSeconds,
                                       [card = engine::Handle<LocationCard>(this)](float y) {
                                           LocationCard* c = card.Get();
                                           if (c == nullptr) return;
                                           for (engine::RawImage* strip : c->lockStrips) {
                                               if (strip == nullptr) continue;
                                               engine::Rect uv = strip->uvRect();
                                               // Only y moves; the strip's width and height are
                                               // kept. The jump from 1 back to 0 is one whole
                                               // texture height, so a repeating texture shows no
                                               // seam.
                                               strip->SetUvRect({0, y, uv.width, uv.height});
                                           }
                                       })
                      .SetEase(engine::Ease::Linear)
                      .SetLoops(-1, engine::LoopType::Restart);
}

// Without this, a fade from the old state could go on writing over values the new state has just
// set. It also runs from the closing callback of an unlock sequence, while that sequence hands
// over to the next state.
void LocationCard::KillStateTweens() {
    for (const engine::TweenHandle& tween : stateTweens_) tween.Kill();
    stateTweens_.clear();
}

void LocationCard::ShowLock(float alpha) {
    if (lockIcon != nullptr) lockIcon->SetAlpha(alpha);
    for (engine::CanvasGroup* group : lockStripGroups) {
        if (group != nullptr) group->SetAlpha(alpha);
    }
}

void LocationCard::SetDayCount() {
    if (locationDayCountGroup != nullptr) locationDayCountGroup->SetAlpha(1);
    if (locationDayCountText == nullptr) return;
    const GameManager* game = GameManager::Instance();
    const int day = game != nullptr ? game->GetLocationDayCount(cardLocation) : 0;
    // The parameter only supplies the number; OnLocalize then rebuilds the label with it. Without
    // a game manager the count is 0.
    locationDayCountText->SetParameter("DAY_COUNT", std::to_string(day));
    locationDayCountText->OnLocalize();
}

void LocationCard::SetCharacters(engine::Color color) {
    for (engine::Image* image : {femaleCharacterImage, maleCharacterImage}) {
        if (image != nullptr) image->SetColor(color);
    }
}

void LocationCard::SetCharacterSprites(bool happy) {
    if (_locationScriptableObject == nullptr) return;
    const LocationScriptableObject& city = *_locationScriptableObject;
    ShowSprite(femaleCharacterImage,
               happy ? city.femaleCharacterHappySprite : city.femaleCharacterNormalSprite);
    ShowSprite(maleCharacterImage, happy ? city.maleCharacterHappySprite : city.maleCharacterNormalSprite);
}

engine::Sequence LocationCard::CharacterSequence(bool happy, float scale, float y) {
    engine::Sequence sequence = Track(engine::Sequence::Create(*this));
    // The sprite swap sits at the start of the sequence, and the scaling and moving of both
    // characters run together after it for 0.2 s. The sequence is returned so that a caller can
    // append to it, as OnPointerClick does.
    sequence.AppendCallback([card = engine::Handle<LocationCard>(this), happy] {
        if (LocationCard* c = card.Get()) c->SetCharacterSprites(happy);
    });
    for (engine::Image* image : {femaleCharacterImage, maleCharacterImage}) {
        if (image == nullptr) continue;
        engine::RectTransform& rect = image->gameObject().transform();
        sequence.Join(engine::DoScale(rect, scale, 0.2f).SetEase(engine::Ease::OutCubic));
        sequence.Join(engine::DoAnchorPosY(rect, y, 0.2f).SetEase(engine::Ease::OutCubic));
    }
    return sequence;
}

void LocationCard::UseMaterial(const std::shared_ptr<const engine::Material>& material) {
    if (locationBackground == nullptr) return;
    // The card gets its own copy of the material, because PlayBeingUnlocked animates material
    // values and would otherwise change every card that shares it. Null removes the custom
    // material.
    locationBackground->SetSharedMaterial(material ? std::make_shared<engine::Material>(*material) : nullptr);
}

engine::Sequence LocationCard::UpdateToState(LocationCardState newState) {
    state = newState;
    KillStateTweens();
    engine::RectTransform& card = gameObject().transform();
    switch (newState) {
        case LocationCardState::Locked:
            UseMaterial(lockedMaterial);
            // The icon waits until the strips have faded in: they take 0 to 0.2 s and the icon 0.2
            // to 0.4 s.
            if (lockIcon != nullptr)
                Track(engine::DoFade(*lockIcon, 1, 0.2f).SetDelay(0.2f).SetEase(engine::Ease::OutCubic));
            for (engine::CanvasGroup* group : lockStripGroups) {
                if (group != nullptr) Track(engine::DoFade(*group, 1, 0.2f).SetEase(engine::Ease::OutCubic));
            }
            Track(engine::DoScale(card, cardUnselectedScale, 0.25f).SetEase(engine::Ease::OutCubic));
            if (locationDayCountGroup != nullptr) locationDayCountGroup->SetAlpha(0);
            SetCharacters(kBlack);
            return {};
        case LocationCardState::Unselected:
        case LocationCardState::Selected: {
            const bool selected = newState == LocationCardState::Selected;
            Track(engine::DoScale(card, selected ? cardSelectedScale : cardUnselectedScale, 0.25f)
                      .SetEase(engine::Ease::OutCubic));
            // The lock disappears at once here. After a successful unlock it has already faded to
            // 0, so nothing visibly jumps.
            ShowLock(0);
            SetDayCount();
            if (cardOutlineImage != nullptr)
                cardOutlineImage->SetColor(selected ? outlineSelectedColor : outlineUnselectedColor);
            SetCharacters(selected ? kWhite : kGrey);
            UseMaterial(selected ? nullptr : unselectedMaterial);
            // A selected card's characters look happy and stand 25 units higher than on an
            // unselected card.
            return selected ? CharacterSequence(true, characterSelectedScale, -25)
                            : CharacterSequence(false, characterUnSelectedScale, -50);
        }
        case LocationCardState::BeingUnlocked:
            return PlayBeingUnlocked();
        case LocationCardState::UnlockFail:
            return PlayUnlockFail();
    }
    return {};
}

engine::Sequence LocationCard::PlayBeingUnlocked() {
    // The game's location changes as the animation begins, not when it ends, so cutting the
    // animation short doesn't lose the new city.
    if (GameManager* game = GameManager::Instance()) game->SetLocation(cardLocation);
    engine::RectTransform& card = gameObject().transform();
    engine::Sequence sequence = Track(engine::Sequence::Create(*this));
    // The card shrinks from 0 to 0.2 s, then grows back and shakes until 0.6 s. Changing these
    // durations also shifts how the fades below line up.
    sequence.Append(engine::DoScale(card, cardSelectedScale * 0.9f, 0.2f).SetEase(engine::Ease::InCubic));
    sequence.Append(engine::DoScale(card, cardSelectedScale, 0.4f).SetEase(engine::Ease::OutCubic));
    sequence.Join(engine::DoShakeAnchorPos(card, 0.4f, 10.0f, 10, 90.0f, false, true, true));
    if (lockIcon != nullptr) {
        sequence.Join(engine::DoShakeAnchorPos(lockIcon->gameObject().transform(), 0.4f, 10.0f, 10, 90.0f,
                                               false, true, true));
    }
    // Measured from the start of the sequence, not from its last step. The 0.2 s fades therefore
    // run from 0.4 to 0.6 s and end together with the shake.
    const float fadeAt = 0.4f;
    auto at = [&sequence, fadeAt](engine::Tween tween) {
        sequence.Insert(fadeAt, tween.SetEase(engine::Ease::OutCubic));
    };
    if (lockIcon != nullptr) at(engine::DoFade(*lockIcon, 0, 0.2f));
    for (engine::CanvasGroup* group : lockStripGroups) {
        if (group != nullptr) at(engine::DoFade(*group, 0, 0.2f));
    }
    if (locationDayCountGroup != nullptr) at(engine::DoFade(*locationDayCountGroup, 1, 0.2f));
    for (engine::Image* image : {femaleCharacterImage, maleCharacterImage}) {
        if (image == nullptr) continue;
        at(engine::DoColor(*image, kWhite, 0.2f));
        at(engine::DoScale(image->gameObject().transform(), characterSelectedScale, 0.2f));
    }
    if (cardOutlineImage != nullptr) at(engine::DoColor(*cardOutlineImage, outlineSelectedColor, 0.2f));
    // Selected removes this material altogether, so the locked look is eased out first instead of
    // vanishing in one frame.
    if (locationBackground != nullptr) {
        at(engine::DoMaterialFloat(*locationBackground, GameIdentity::kHsvBright, 1, 0.2f));
        at(engine::DoMaterialFloat(*locationBackground, GameIdentity::kGreyscaleLuminosity, 0, 0.2f));
        at(engine::DoMaterialColor(*locationBackground, GameIdentity::kGreyscaleTintColor, kWhite, 0.2f));
    }
    // Runs at 0.6 s and applies the complete selected look, including the day count text and the
    // happy characters, which the fades above don't set.
    sequence.AppendCallback([card = engine::Handle<LocationCard>(this)] {
        if (LocationCard* c = card.Get()) c->UpdateToState(LocationCardState::Selected);
    });
    return sequence;
}

engine::Sequence LocationCard::PlayUnlockFail() {
    engine::Sequence sequence = Track(engine::Sequence::Create(*this));
    // The strength has no y part, so the card shakes sideways only. Until the callback runs the
    // state stays UnlockFail, and OnPointerClick ignores taps.
    sequence.Append(engine::DoShakeAnchorPos(gameObject().transform(), 0.4f, engine::Vector2{10, 0}, 10,
                                             90.0f, false, true, true));
    sequence.AppendCallback([card = engine::Handle<LocationCard>(this)] {
        if (LocationCard* c = card.Get()) c->UpdateToState(LocationCardState::Locked);
    });
    return sequence;
}

void LocationCard::TransitionToUnselected() {
    // A locked card is left alone, so callers needn't check the state before calling this.
    if (state != LocationCardState::Locked) UpdateToState(LocationCardState::Unselected);
}

// A selected card just closes the panel, and an unselected one is selected first. Taps in the
// other states do nothing, so a locked card can't be chosen and a running unlock isn't disturbed.
void LocationCard::OnPointerClick(engine::PointerEventData&) {
    LocationPanel* panel = LocationPanel::Instance();
    if (state == LocationCardState::Selected) {
        if (panel != nullptr) panel->CloseLocationPanel();
    } else if (state == LocationCardState::Unselected) {
        engine::Sequence sequence = UpdateToState(LocationCardState::Selected);
        // Appended to the 0.2 s character sequence, so the player sees the card change before the
        // panel closes. The panel is looked up again at that moment because it may no longer
        // exist.
        sequence.AppendCallback([] {
            if (LocationPanel* p = LocationPanel::Instance()) p->CloseLocationPanel();
        });
        if (panel != nullptr) {
            panel->UnselectOtherCards(cardLocation);
            panel->ChangeCity(cardLocation);
        }
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SoundType::Button);
    }
}

void LocationCard::HoverTo(engine::Vector3 scale) {
    // Moving quickly in and out would otherwise leave two hover tweens pulling the scale in
    // different directions. The new one continues from the current size.
    scaleTween.Kill();
    scaleTween = engine::DoScale(gameObject().transform(), scale, 0.25f).SetEase(engine::Ease::OutCubic);
}

void LocationCard::OnPointerEnter(engine::PointerEventData&) {
    HoverTo(cardSelectedScale);
    lockScroll_.SetTimeScale(2);
}

void LocationCard::OnPointerExit(engine::PointerEventData&) {
    // Returns to the size that fits the state at this moment, so a card selected while hovered
    // stays large. All other states use the unselected size.
    HoverTo(state == LocationCardState::Selected ? cardSelectedScale : cardUnselectedScale);
    lockScroll_.SetTimeScale(1);
}

}  // namespace game
