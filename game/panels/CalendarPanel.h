#pragma once
// The calendar popup: the current city's 15 story days as a grid (blank cells first, ticks on past days,
// event icons, today circled). Opened automatically by the new-day button, it grows out of the calendar
// button, circles today, fades and then starts the day with its day event; opened by hand during play it
// pauses the game and its sounds until closed. An open while another open or close is under way is
// ignored, so a day can never be started twice from it. It owns its sequences; the widgets are the scene's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/ICalendarPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CalendarDateCard;
struct CalendarConfigurationScriptableObject;

class CalendarPanel : public engine::Component, public ICalendarPanel {
public:
    static constexpr int kSeasonDays = 15;

    engine::RectTransform* dateContentRectTransform = nullptr;
    engine::Prefab datePrefab;  // one day cell carrying a CalendarDateCard
    int gapDaysCount = 2;
    std::string checkMark = "ui/checkmark";
    std::vector<engine::Image*> imagesToApplyHeaderColor;
    std::vector<engine::Image*> imagesToApplyOutlineColor;
    std::vector<engine::Image*> imagesToApplyContentColor;
    engine::CanvasGroup* panelCanvasGroup = nullptr;
    engine::RectTransform* popupRectTransform = nullptr;
    engine::CanvasGroup* buttonCanvasGroup = nullptr;
    engine::RectTransform* buttonRectTransform = nullptr;
    engine::Button* button = nullptr;  // the calendar button's interactable part

    void OpenPanel() override;
    void OpenPanelOrRedirect() override { OpenPanel(); }
    bool IsOpenManually() const override { return _isOpenManually; }
    void OpenPanelManually();
    void ClosePanelManually();
    // Rebuilds the grid; the automatic popup circles the day about to be played.
    void RefreshUI(bool manual);

    CalendarDateCard* currentDayCard() const { return _currentDayCard; }
    const engine::Sequence& autoSequence() const { return _autoSequence; }

protected:
    void Start() override;

private:
    const CalendarConfigurationScriptableObject* Configuration() const;
    void ColourFrame(const CalendarConfigurationScriptableObject* configuration);
    void AddDayCell(int index, int today, const CalendarConfigurationScriptableObject* configuration);
    int TodayIndex(bool manual) const;
    bool Busy() const;
    void SetButtonUsable(bool usable);
    void PlaceOnButton();
    void FinishAutomatic();

    CalendarDateCard* _currentDayCard = nullptr;
    bool _isOpenManually = false;
    engine::Sequence _manualOpenSequence;
    engine::Sequence _manualCloseSequence;
    engine::Sequence _autoSequence;
    engine::Tween buttonReturn_;
    bool restCaptured_ = false;
    engine::Vector2 restPosition_;
    engine::Vector2 restSize_;
};

}  // namespace game
