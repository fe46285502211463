#pragma once

#include <functional>

#include "game/foundation/types/ComicPage.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// The story comic.
// Still missing: the pages and their animation. This stand-in shows nothing: opening a page marks it seen
// in the save record and runs the finished action at once.
class ComicPanel : public Singleton<ComicPanel> {
public:
    // True when the save record lists the page as seen to the end.
    static bool IsComicSeen(ComicPage page);
    // Shows the page; onFinished runs when the player has closed it.
    void OpenComicPanel(ComicPage page, std::function<void()> onFinished);
    // True while a page is showing.
    bool IsOpen() const { return isOpen; }

    bool isOpen = false;
};

}  // namespace game
