#pragma once

namespace game {

// The tutorial card as the tutorial queue drives it: shown (pausing the game) and refreshed from the
// queue while a tutorial is current, hidden otherwise; whether hiding it resumes the game is the queue's
// choice (a review started from a paused game leaves it paused).
class ITutorialCard {
public:
    virtual ~ITutorialCard() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Reads the current tutorial and page from the queue.
    virtual void RefreshFromManager() = 0;
    virtual void SetResumeGameOnHide(bool resume) = 0;
};

}  // namespace game
