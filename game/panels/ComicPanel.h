#pragma once

#include <functional>

#include "game/day/IComicPanel.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/ComicPage.h"

namespace game {

// The story comic.
// Still missing: the pages and their animation. This stand-in shows nothing: opening a page marks it seen
// in the save record and runs the finished action at once.
class ComicPanel : public Singleton<ComicPanel>, public IComicPanel {
public:
    // True when the save record lists the page as seen to the end.
    static bool IsComicSeen(ComicPage page);
    bool IsComicPageSeen(ComicPage page) const override { return IsComicSeen(page); }
    // Shows the page; onFinished runs when the player has closed it.
    void OpenComicPanel(ComicPage page, std::function<void()> onFinished) override;
    // True while a page is showing (never, here).
    bool IsOpen() const override { return false; }
};

}  // namespace game
