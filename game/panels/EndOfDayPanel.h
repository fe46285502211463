#pragma once
// The results screen that closes every day. Opening it forces the end-of-day screen; once that has
// arrived it clears and refills the table, then counts the sales, tips, supply cost and net up line by
// line with a punch each, pops the day's stars in (a failed day's single star falls away), and, unless the
// day failed, raises EndOfDayTriggered. Its one button retries, unlocks the next city or prepares the next
// day, and always leads to the new-day screen; it acts once per opening.
// It owns its animations and the button mode; the texts, stars and button label are the scene's.
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/day/IEndOfDayPanel.h"
#include "game/foundation/runtime/Singleton.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class EndOfDayPanel : public Singleton<EndOfDayPanel>, public IEndOfDayPanel {
public:
    engine::Text* salesText = nullptr;
    engine::Text* tipsText = nullptr;
    engine::Text* suppliesCostText = nullptr;
    engine::Text* netIncome = nullptr;
    engine::LocalizedText* prepareForNextDayButtonText = nullptr;
    std::string prepareForNextDayLabel = "EndOfDay/PrepareForNextDay";
    std::string unlockLocationLabel = "EndOfDay/UnlockLocation";
    std::string retryDayLabel = "EndOfDay/RetryDay";
    std::vector<engine::RectTransform*> starRectTransforms;
    std::vector<engine::CanvasGroup*> starCanvasGroups;

    // Shows the closed day's results (the game manager's close of day).
    void Open() override;
    // The main button: a retry note, or the next city's unlock, then the new-day screen. Once per opening.
    void OnPrepareButtonTapped();
    // Opens the new-day screen.
    void Close();
    // The double-tips button.
    void DoubleTips();
    // The stars and the count-up of the four totals, each in its own sequence.
    engine::Sequence AnimateStars();
    engine::Sequence AnimateUI();

    bool isUnlockLocationMode() const { return _isUnlockLocationMode; }
    // "+12.50 <sprite name="Cash">": the sign ("+", "-" or a blank at 0) and the absolute value.
    static std::string FormatCash(float value);
    static std::string GetSignSymbol(float value);

private:
    void ResetAndRefresh();
    void ResetStars();
    void RefreshPrepareButton();
    void AnimateLine(engine::Sequence& sequence, engine::Text* text, float target, float count, float punch,
                     float back);
    engine::Tween AnimateCashText(engine::Text& text, float target, float duration, float start);
    void AppendStarFall(engine::Sequence& sequence, engine::RectTransform& star, engine::CanvasGroup& group);

    bool _isUnlockLocationMode = false;
    bool buttonUsed_ = false;
};

}  // namespace game
