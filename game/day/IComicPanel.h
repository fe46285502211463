#pragma once

#include <functional>

#include "game/foundation/types/ComicPage.h"

namespace game {

// The story comic as the day start and the Escape key reach it. Implemented by the comic panel.
class IComicPanel {
public:
    virtual ~IComicPanel() = default;
    // True when the save record lists the page as seen to the end.
    virtual bool IsComicPageSeen(ComicPage page) const = 0;
    // Shows the page; onFinished runs when the player has closed it.
    virtual void OpenComicPanel(ComicPage page, std::function<void()> onFinished) = 0;
    // True while a page is showing.
    virtual bool IsOpen() const = 0;
};

}  // namespace game
