/*
 * Shows the season calendar as a popup in two ways, both of which first rebuild the grid of day
 * cells. The automatic way grows the popup out of the calendar button, circles today, fades out
 * and then starts the new day. The manual way scales the popup in, pauses the game while it is
 * open and resumes it on closing. The three tween sequences and the manual-open flag together act
 * as a lock, so that one showing cannot begin during another.
 */
#include "game/panels/CalendarPanel.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/panels/CalendarDateCard.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

// Delay between the end of the automatic popup and the return of the calendar button.
constexpr float kButtonReturnSeconds = 5.0f;

// If no sprite is found under the name, the icon keeps its present one but is still switched on.
void ShowIcon(engine::Image* icon, const std::string& sprite) {
    if (icon == nullptr) return;
    if (const engine::Sprite* s = TableSprites::Get(sprite)) icon->SetSprite(s);
    icon->gameObject().SetActive(true);
}

// Falls back to day 1 when no save data is loaded, so the grid can still be drawn.
int CurrentDay() {
    GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? static_cast<int>(data->GetDayGameTime().day) : 1;
}

}  // namespace

// Zero alpha alone would leave an invisible panel catching taps, so raycasts are switched off as
// well.
void CalendarPanel::Start() {
    if (panelCanvasGroup != nullptr) {
        panelCanvasGroup->SetAlpha(0);
        panelCanvasGroup->SetBlocksRaycasts(false);
    }
}

// May return null. The grid is then still built, with the template's colours and no event icons.
const CalendarConfigurationScriptableObject* CalendarPanel::Configuration() const {
    const CalendarManager* calendar = CalendarManager::Instance();
    if (calendar == nullptr) return nullptr;
    // A saved city the scene does not know shows the first city's season rather than nothing.
    const LocationManager* locations = LocationManager::Instance();
    if (locations != nullptr) return calendar->GetConfigurationForLocation(locations->ShownLocation());
    return calendar->GetConfigurationForCurrentLocation();
}

// Without a configuration the frame keeps the colours it has.
void CalendarPanel::ColourFrame(const CalendarConfigurationScriptableObject* configuration) {
    if (configuration == nullptr) {
        engine::Log::Warning("No season colors found");
        return;
    }
    // Empty slots in the image lists are skipped.
    auto paint = [](const std::vector<engine::Image*>& images, engine::Color color) {
        for (engine::Image* image : images) {
            if (image != nullptr) image->SetColor(color);
        }
    };
    paint(imagesToApplyHeaderColor, configuration->headerColor);
    paint(imagesToApplyOutlineColor, configuration->outlineColor);
    paint(imagesToApplyContentColor, configuration->contentColor);
}

// Returns the zero-based index of today's cell. With the counter at 5, a manual opening gives 4,
// the cell numbered 5. The automatic popup gives 5, the cell numbered 6, unless the game manager
// reports the beginning of the city's day, which gives 4 again. The result can lie past the last
// cell.
int CalendarPanel::TodayIndex(bool manual) const {
    const int day = CurrentDay();
    // The automatic popup runs before the day start advances the counter: today is the day to be played.
    if (manual) return day - 1;
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->IsBeginningOfDayOfCity() ? day - 1 : day;
}

// Must run before either opening sequence is built, because it sets _currentDayCard, whose markers
// those methods fill.
void CalendarPanel::RefreshUI(bool manual) {
    if (dateContentRectTransform == nullptr) return;
    engine::Object& content = dateContentRectTransform->gameObject();
    // Off the grid at once, destroyed at the frame's end: the new cells take their places now.
    while (content.childCount() > 0) {
        // Detaching the child below is what lowers childCount and ends the loop; Destroy alone
        // would leave it attached until the end of the frame.
        engine::Object* child = content.GetChild(content.childCount() - 1);
        child->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
    const CalendarConfigurationScriptableObject* configuration = Configuration();
    ColourFrame(configuration);
    // Blank objects come first to push the days along the grid. With gapDaysCount at 3, day 1 is
    // the fourth child.
    for (int i = 0; i < gapDaysCount; ++i) {
        engine::Object::Create("EmptyDate", &content);
    }
    const int today = TodayIndex(manual);
    // The old card belongs to a cell that is being destroyed. The pointer stays null if today
    // falls outside the season.
    _currentDayCard = nullptr;
    for (int i = 0; i < kSeasonDays; ++i) AddDayCell(i, today, configuration);
}

// The index counts from 0, while the printed number and the event days count from 1.
void CalendarPanel::AddDayCell(int index, int today,
                               const CalendarConfigurationScriptableObject* configuration) {
    engine::Object* cell = engine::Instantiate(datePrefab, &dateContentRectTransform->gameObject(), {}, 0);
    cell->SetName(engine::Format("Date_{0}", index + 1));
    auto* card = cell->GetComponent<CalendarDateCard>();
    if (card == nullptr) return;
    if (card->dayNumberText != nullptr) card->dayNumberText->SetText(std::to_string(index + 1));
    if (configuration != nullptr) {
        if (card->outlineImage != nullptr) card->outlineImage->SetColor(configuration->outlineColor);
        if (card->cardImage != nullptr) card->cardImage->SetColor(configuration->cardBackground);
        const CalendarManager* calendar = CalendarManager::Instance();
        // The first event listed for a day wins, since the loop stops there even when its type has
        // no icon.
        for (const CalendarDayEvent& event : configuration->events) {
            if (event.day != index + 1) continue;
            const SpriteId* icon =
                calendar != nullptr ? calendar->GetIconForEventType(event.eventType) : nullptr;
            if (icon != nullptr) ShowIcon(card->iconImage, *icon);
            break;
        }
    }
    // This has to follow the event loop, as the later ShowIcon call overwrites the sprite. With
    // today at 4, days 1 to 4 are ticked and day 5 keeps its event icon.
    if (index < today) ShowIcon(card->iconImage, checkMark);  // a past day: the tick replaces the event
    // Once today is past the season, each cell is ticked and none is marked.
    if (today <= kSeasonDays - 1 && index == today) {
        _currentDayCard = card;
        // This only makes the markers active. OpenPanel animates their fill, and OpenPanelManually
        // sets it to full at once.
        for (engine::Image* marker : {card->markerImage1, card->markerImage2}) {
            if (marker != nullptr) marker->gameObject().SetActive(true);
        }
    }
}

// Does not cover a manual calendar that has finished opening and is resting on screen, which is
// why callers also check _isOpenManually.
bool CalendarPanel::Busy() const {
    return _autoSequence.IsActive() || _manualOpenSequence.IsActive() || _manualCloseSequence.IsActive();
}

// Leaves the button's alpha alone; the callers show or hide it themselves.
void CalendarPanel::SetButtonUsable(bool usable) {
    if (buttonCanvasGroup != nullptr) buttonCanvasGroup->SetBlocksRaycasts(usable);
    if (button != nullptr) button->SetInteractable(usable);
}

// Lays the popup exactly over the button, so that the tweens in OpenPanel start from there and
// grow to the rest place.
void CalendarPanel::PlaceOnButton() {
    if (popupRectTransform == nullptr) return;
    // Taken once, before the popup is first moved. Reading it again after an interrupted tween
    // would store a halfway place as the rest. It also comes before the button check, so the rest
    // values are valid even without a button.
    if (!restCaptured_) {
        restCaptured_ = true;
        restPosition_ = popupRectTransform->anchoredPosition();
        restSize_ = popupRectTransform->sizeDelta();
    }
    engine::RectTransform* parent = popupRectTransform->parent();
    if (buttonRectTransform == nullptr || parent == nullptr) return;
    // The button and the popup may have different parents, so the button's centre goes through
    // world space into the popup's parent space.
    const engine::Rect r = buttonRectTransform->rect();
    const engine::Vector3 world =
        buttonRectTransform->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    const engine::Vector3 local = parent->InverseTransformPoint(world);
    // The popup hangs from one anchor point of its parent; its anchored position counts from there.
    const engine::Rect area = parent->rect();
    const engine::Vector2 anchor = popupRectTransform->anchorMin();
    // For a parent area starting at x -500 and 1000 wide, an anchor of 0.5 lies at 0, so a local x
    // of 300 stays 300. With an anchor of 1 the reference is 500 and the result is -200.
    popupRectTransform->SetAnchoredPosition(
        {local.x - (area.x + anchor.x * area.width), local.y - (area.y + anchor.y * area.height)});
    popupRectTransform->SetSizeDelta({r.width, r.height});
}

void CalendarPanel::OpenPanel() {
    // A second open while one runs (a tap during the popup, two quick taps) would start the day twice.
    if (Busy() || _isOpenManually) {
        engine::Log::Info("CalendarPanel: open ignored, the calendar is already showing");
        return;
    }
    // The grid is filled before the popup shrinks onto the button and the panel becomes visible.
    RefreshUI(false);
    PlaceOnButton();
    if (panelCanvasGroup != nullptr) {
        panelCanvasGroup->SetAlpha(1);
        panelCanvasGroup->SetBlocksRaycasts(true);
    }
    if (buttonCanvasGroup != nullptr) buttonCanvasGroup->SetAlpha(0);
    SetButtonUsable(false);
    // A timer left from an earlier popup would otherwise bring the button back while the panel is
    // showing.
    buttonReturn_.Kill();

    _autoSequence = engine::Sequence::Create(*this);
    if (popupRectTransform != nullptr) {
        _autoSequence.Append(
            engine::DoAnchorPos(*popupRectTransform, restPosition_, 0.38f).SetEase(engine::Ease::OutBack, 2));
        _autoSequence.Join(
            engine::DoSizeDelta(*popupRectTransform, restSize_, 0.38f).SetEase(engine::Ease::OutBack, 2));
    } else {
        // Keeps the opening time the same without a popup, so the markers still start after 0.38
        // seconds.
        _autoSequence.AppendInterval(0.38f);
    }
    if (_currentDayCard != nullptr && _currentDayCard->markerImage1 && _currentDayCard->markerImage2) {
        _autoSequence.Append(engine::DoFillAmount(*_currentDayCard->markerImage1, 1, 0.44f));
        // The second marker starts at 0.60 seconds, while the first is still filling until 0.82,
        // so the two strokes overlap. The 0.38 here must match the length of the opening tweens.
        _autoSequence.Insert(0.38f + 0.22f, engine::DoFillAmount(*_currentDayCard->markerImage2, 1, 0.56f));
    }
    _autoSequence.AppendInterval(1.33f);
    if (panelCanvasGroup != nullptr) {
        _autoSequence.Append(engine::DoFade(*panelCanvasGroup, 0, 0.2f).SetEase(engine::Ease::InQuad));
    } else {
        _autoSequence.AppendInterval(0.2f);
    }
    _autoSequence.AppendInterval(0.2f);
    // The handle yields null if the panel is gone by then, so the callback does not touch a
    // destroyed object.
    _autoSequence.OnComplete([panel = engine::Handle<CalendarPanel>(this)] {
        if (CalendarPanel* p = panel.Get()) p->FinishAutomatic();
    });
}

// Starts the button timer first, so the button returns even when no game manager exists and no day
// can start.
void CalendarPanel::FinishAutomatic() {
    // A value tween as the timer: pausing the game pauses it too.
    buttonReturn_ = engine::Tween::Float(*this, 0, 1, kButtonReturnSeconds, [](float) {
                    }).OnComplete([panel = engine::Handle<CalendarPanel>(this)] {
        CalendarPanel* p = panel.Get();
        if (p == nullptr) return;
        if (p->buttonCanvasGroup != nullptr) p->buttonCanvasGroup->SetAlpha(1);
        p->SetButtonUsable(true);
    });
    // The fade changed only the alpha; until this line the invisible panel still catches taps.
    if (panelCanvasGroup != nullptr) panelCanvasGroup->SetBlocksRaycasts(false);
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // A day already under way refuses the start; its event must not be processed a second time.
    const bool dayUnderWay = game->IsDayActive();
    game->StartNewDay();
    if (dayUnderWay) return;
    // The day is read after StartNewDay, so the event processed is that of the day just started.
    if (CalendarManager* calendar = CalendarManager::Instance()) calendar->ProcessDayEvent(CurrentDay());
}

// Unlike the automatic popup, this one stays until ClosePanelManually and starts no day.
void CalendarPanel::OpenPanelManually() {
    if (Busy() || _isOpenManually) return;
    RefreshUI(true);
    if (_currentDayCard != nullptr) {
        for (engine::Image* marker : {_currentDayCard->markerImage1, _currentDayCard->markerImage2}) {
            if (marker != nullptr) marker->SetFillAmount(1);
        }
    }
    // Set before the sequence starts, so the lock holds without a gap when the sequence ends.
    _isOpenManually = true;
    if (panelCanvasGroup != nullptr) {
        panelCanvasGroup->SetAlpha(0);
        // Taps are caught from the first frame, while the panel is still fading in.
        panelCanvasGroup->SetBlocksRaycasts(true);
    }
    if (popupRectTransform != nullptr)
        popupRectTransform->SetLocalScale(engine::Vector3{0.85f, 0.85f, 0.85f});
    SetButtonUsable(false);

    _manualOpenSequence = engine::Sequence::Create(*this);
    if (panelCanvasGroup != nullptr) _manualOpenSequence.Join(engine::DoFade(*panelCanvasGroup, 1, 0.1f));
    if (buttonCanvasGroup != nullptr) _manualOpenSequence.Join(engine::DoFade(*buttonCanvasGroup, 0, 0.1f));
    if (popupRectTransform != nullptr) {
        _manualOpenSequence.Join(
            engine::DoScale(*popupRectTransform, 1.0f, 0.18f).SetEase(engine::Ease::OutBack, 1.6f));
    }
    // Pausing waits until the opening is done, since a paused game also holds tweens and would
    // freeze the panel halfway.
    _manualOpenSequence.OnComplete([] {
        if (GameManager* game = GameManager::Instance()) game->PauseGame();
        if (SoundManager* sound = SoundManager::Instance()) sound->PauseAllSFX();
    });
}

// Ignored while the opening still runs, so the pause made at its end cannot arrive after the
// resume below.
void CalendarPanel::ClosePanelManually() {
    if (Busy() || !_isOpenManually) return;
    _isOpenManually = false;
    // The game must run again before the closing tweens are made, or they would stand still.
    if (GameManager* game = GameManager::Instance()) game->PlayGame();
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllSFX();

    _manualCloseSequence = engine::Sequence::Create(*this);
    if (panelCanvasGroup != nullptr) _manualCloseSequence.Join(engine::DoFade(*panelCanvasGroup, 0, 0.1f));
    if (buttonCanvasGroup != nullptr) _manualCloseSequence.Join(engine::DoFade(*buttonCanvasGroup, 1, 0.1f));
    if (popupRectTransform != nullptr) {
        _manualCloseSequence.Join(
            engine::DoScale(*popupRectTransform, 0.85f, 0.12f).SetEase(engine::Ease::InBack));
    }
    _manualCloseSequence.OnComplete([panel = engine::Handle<CalendarPanel>(this)] {
        CalendarPanel* p = panel.Get();
        if (p == nullptr) return;
        if (p->panelCanvasGroup != nullptr) p->panelCanvasGroup->SetBlocksRaycasts(false);
        // Full scale is restored because OpenPanel animates position and size but not scale, and
        // would otherwise show the popup at 0.85.
        if (p->popupRectTransform != nullptr) p->popupRectTransform->SetLocalScale(engine::Vector3::one());
        p->SetButtonUsable(true);
    });
}

}  // namespace game
