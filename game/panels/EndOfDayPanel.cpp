/*
 * Fills the results table and the stars from the game manager's day data, then decides where the
 * single button leads. Open blanks the old results and picks the button mode before it asks for
 * the screen change; the counting and star sequences start only once that change has arrived, and
 * they run side by side. The button handler relies on the mode and the used flag that Open
 * prepared, so Open has to come first. Totals and star count are read when the animations start,
 * not when the panel opens.
 */
#include "game/panels/EndOfDayPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/day/IAchievements.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/LocationPanel.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

// The scale a star waits at while still transparent. AnimateStars brings it from 2.0 to 1.3 and
// then to 1.0, so it seems to land on the panel.
constexpr float kStarRestScale = 2.0f;
// Seconds for one sway step. Six steps take 0.7 s, the same as the fall and the fade in
// AppendStarFall, so change them together.
constexpr float kSwing = 0.11666667f;

// The tolerance grows with the larger value: 1000 and 1000.0005 count as equal because 0.0005 is
// below 0.001. Against 0 no non-zero value passes, however small.
bool NearlyEqual(float a, float b) {
    if (a == b) return true;
    return std::fabs(a - b) <= 1e-6f * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

std::string EndOfDayPanel::GetSignSymbol(float value) {
    if (value > 0) return "+";
    if (value < 0) return "-";
    return " ";
}

// The number is printed without its own sign, so -12.5 gives one minus and "12.50". The sign is
// picked before rounding, so only an exact zero gets the blank.
std::string EndOfDayPanel::FormatCash(float value) {
    return engine::Format("{0}{1:N2} <sprite name=\"Cash\">", GetSignSymbol(value), std::fabs(value));
}

void EndOfDayPanel::Open() {
    // Done before the screen change, so the previous day's figures and stars don't show while the
    // screen comes in.
    ResetAndRefresh();
    RefreshPrepareButton();
    buttonUsed_ = false;
    const GameManager* game = GameManager::Instance();
    // Read once, as the panel opens: the retry has already stepped the day back.
    const bool failed = game == nullptr || game->IsFailedDay();
    // New achievements' stickers start locked and pop once the panel is up.
    if (IAchievements* achievements = IAchievements::Current()) achievements->RefreshAchievementStickers();
    // Holds a handle instead of the bare pointer because the panel may be gone when the screen
    // arrives. The refill, the stickers and the event don't depend on the panel and still run
    // then.
    auto arrived = [panel = engine::Handle<EndOfDayPanel>(this), failed] {
        if (GameManager* g = GameManager::Instance()) g->ResetAndRefillItems();
        if (EndOfDayPanel* p = panel.Get()) {
            p->AnimateStars();
            p->AnimateUI();
        }
        if (IAchievements* achievements = IAchievements::Current())
            achievements->AnimateUnlockedAchievements();
        // Raised after the animations have been started, not after they have finished. A missing
        // game manager counts as a failed day, so nothing is raised then either.
        if (!failed) GameEvents::RaiseEndOfDayTriggered();
    };
    // Forced: the close may come while another change still runs.
    UIManager* ui = UIManager::Instance();
    engine::Sequence screen = ui != nullptr ? ui->OpenScreen(ScreenID::EndOfDay, true) : engine::Sequence{};
    if (screen.IsActive()) {
        screen.AppendCallback(arrived);
    } else {
        arrived();  // no screen change to wait for: the results show at once
    }
}

void EndOfDayPanel::ResetAndRefresh() {
    for (engine::Text* text : {salesText, tipsText, suppliesCostText, netIncome}) {
        if (text != nullptr) text->SetText(FormatCash(0));
    }
    ResetStars();
}

void EndOfDayPanel::ResetStars() {
    for (engine::RectTransform* star : starRectTransforms) {
        if (star == nullptr) continue;
        // Running tweens go first, or they would overwrite the values set below. A completed fall
        // leaves y at -140 with x and rotation back at 0, while an interrupted one can leave all
        // three off.
        engine::Tweens::Kill(&star->gameObject());
        star->SetLocalScale(engine::Vector3{kStarRestScale, kStarRestScale, kStarRestScale});
        star->SetAnchoredPosition({0, 0});
        star->SetLocalRotationZ(0);
    }
    for (engine::CanvasGroup* group : starCanvasGroups) {
        if (group != nullptr) group->SetAlpha(0);
    }
}

void EndOfDayPanel::RefreshPrepareButton() {
    const GameManager* game = GameManager::Instance();
    auto show = [this](const std::string& term) {
        if (prepareForNextDayButtonText != nullptr) prepareForNextDayButtonText->SetTerm(term);
    };
    if (game == nullptr || game->IsFailedDay()) {
        show(retryDayLabel);  // the unlock mode keeps its value; a failed day's button ignores it
        return;
    }
    const GameDataVersion5* data = DataManager::GameData();
    const LocationPanel* cities = LocationPanel::Instance();
    // Only a starting value. The && chain below asks whether this city is unlocked only after
    // TryGetNextLocation has succeeded.
    Location next = Location::Erbil;
    const bool finished =
        data != nullptr && std::find(data->storyFinishedLocations.begin(), data->storyFinishedLocations.end(),
                                     data->location) != data->storyFinishedLocations.end();
    // All three must hold: the current city's story is finished, another city follows, and that
    // city is still locked. If it is already unlocked, the button just prepares the next day.
    _isUnlockLocationMode = finished && cities != nullptr &&
                            cities->TryGetNextLocation(data->location, next) &&
                            !game->IsLocationUnlocked(next);
    show(_isUnlockLocationMode ? unlockLocationLabel : prepareForNextDayLabel);
}

engine::Tween EndOfDayPanel::AnimateCashText(engine::Text& text, float target, float duration, float start) {
    text.SetText(FormatCash(start));
    // A zero total has nothing to count, but AnimateLine still needs a tween to append, since the
    // punch joins whatever was appended last. This zero-length one keeps the punch on its own
    // line.
    if (NearlyEqual(start, target)) return engine::Tween::Float(*this, 0, 0, 0, [](float) {});
    return engine::Tween::Float(text.gameObject(), start, target, duration,
                                [t = engine::Handle<engine::Text>(&text)](float value) {
                                    if (engine::Text* shown = t.Get()) shown->SetText(FormatCash(value));
                                })
        .SetEase(engine::Ease::OutQuad);
}

// The punch runs beside the count, and the shrink waits for the longer of the two. For sales the
// count takes 0.3 s and the punch 0.24 s, so the shrink runs from 0.3 to 0.36 s and the next line
// follows.
void EndOfDayPanel::AnimateLine(engine::Sequence& sequence, engine::Text* text, float target, float count,
                                float punch, float back) {
    if (text == nullptr) return;
    engine::RectTransform& rect = text->gameObject().transform();
    sequence.Append(AnimateCashText(*text, target, count, 0));
    sequence.Join(engine::DoScale(rect, 1.1f, punch).SetEase(engine::Ease::OutQuad));
    sequence.Append(engine::DoScale(rect, 1.0f, back).SetEase(engine::Ease::InQuad));
}

engine::Sequence EndOfDayPanel::AnimateUI() {
    const GameManager* game = GameManager::Instance();
    const DayTotals totals = game != nullptr ? game->Totals() : DayTotals{};
    // ResetAndRefresh resets the texts but not their scale, so a punch cut short earlier is undone
    // here.
    for (engine::Text* text : {salesText, tipsText, suppliesCostText, netIncome}) {
        if (text != nullptr) text->gameObject().transform().SetLocalScale(engine::Vector3::one());
    }
    engine::Sequence sequence = engine::Sequence::Create(*this);
    AnimateLine(sequence, salesText, totals.sales, 0.3f, 0.24f, 0.06f);
    AnimateLine(sequence, tipsText, totals.tips, 0.3f, 0.24f, 0.06f);
    // Negated so that the cost shows with a minus. With sales 120, tips 15 and supplies 40, this
    // line reads -40.00 and the net line +95.00.
    AnimateLine(sequence, suppliesCostText, -totals.supplyCost, 0.3f, 0.24f, 0.06f);
    AnimateLine(sequence, netIncome, totals.sales + totals.tips - totals.supplyCost, 0.4f, 0.32f, 0.08f);
    return sequence;
}

engine::Sequence EndOfDayPanel::AnimateStars() {
    const GameManager* game = GameManager::Instance();
    const int stars = game != nullptr ? game->GetStarCount() : 0;
    engine::Sequence sequence = engine::Sequence::Create(*this);
    // A day with no stars still shows one, which then falls. The limit also respects both lists,
    // so three stars with only two canvas groups show two, and an empty list gives an empty
    // sequence.
    const size_t shown = std::min(
        {static_cast<size_t>(std::max(1, stars)), starRectTransforms.size(), starCanvasGroups.size()});
    for (size_t i = 0; i < shown; ++i) {
        engine::RectTransform* star = starRectTransforms[i];
        engine::CanvasGroup* group = starCanvasGroups[i];
        if (star == nullptr || group == nullptr) continue;
        sequence.Append(engine::DoFade(*group, 1.0f, 0.25f));
        sequence.Join(engine::DoScale(*star, 1.3f, 0.25f).SetEase(engine::Ease::OutBack));
        sequence.Append(engine::DoScale(*star, 1.0f, 0.15f).SetEase(engine::Ease::InQuad));
        if (stars == 0) AppendStarFall(sequence, *star, *group);
    }
    return sequence;
}

void EndOfDayPanel::AppendStarFall(engine::Sequence& sequence, engine::RectTransform& star,
                                   engine::CanvasGroup& group) {
    sequence.AppendInterval(0.45f);
    // The fall is appended and the sway, tilt and fade join it, so all four start together after
    // the pause. Another Append in between would move the later joins off the fall.
    sequence.Append(engine::DoAnchorPosY(star, -140.0f, 0.7f).SetEase(engine::Ease::InQuad));
    engine::Sequence sway = engine::Sequence::Create(star.gameObject());
    engine::Sequence tilt = engine::Sequence::Create(star.gameObject());
    for (int swing = 0; swing < 6; ++swing) {
        // Even steps swing out and odd steps return to 0, so the star makes three swings to one
        // side and ends centred and upright.
        const bool out = swing % 2 == 0;
        sway.Append(engine::DoAnchorPosX(star, out ? 18.0f : 0.0f, kSwing).SetEase(engine::Ease::InOutSine));
        tilt.Append(
            engine::DoLocalRotateZ(star, out ? 25.0f : 0.0f, kSwing).SetEase(engine::Ease::InOutSine));
    }
    sequence.Join(sway);
    sequence.Join(tilt);
    sequence.Join(engine::DoFade(group, 0.0f, 0.7f).SetEase(engine::Ease::InQuad));
}

void EndOfDayPanel::OnPrepareButtonTapped() {
    // A second tap (the screen is still on its way out) must not unlock a second city.
    if (buttonUsed_) return;
    buttonUsed_ = true;
    const GameManager* game = GameManager::Instance();
    // Checked before the unlock mode, because RefreshPrepareButton leaves that mode at its old
    // value on a failed day.
    if (game != nullptr && game->IsFailedDay()) {
        engine::Log::Info(
            engine::Format("Day failed with Start count: {0}, Also day was reset", game->GetStarCount()));
    } else if (_isUnlockLocationMode) {
        LocationPanel* cities = LocationPanel::Instance();
        const GameDataVersion5* data = DataManager::GameData();
        Location next = Location::Erbil;
        // Only the mode was stored, not the city, so the target is looked up again from the saved
        // location.
        if (cities != nullptr && data != nullptr && cities->TryGetNextLocation(data->location, next)) {
            cities->UnlockAndMoveToLocation(next);
        }
    }
    Close();
}

void EndOfDayPanel::Close() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(ScreenID::NewDay, false);
}

void EndOfDayPanel::DoubleTips() {
    if (GameManager* game = GameManager::Instance()) game->DoubleTips();
}

}  // namespace game
