#pragma once

#include <vector>

#include "game/foundation/types/ComicPage.h"

namespace game {

// The story comic pages watched to the end, in the order first seen.
struct ComicData {
    std::vector<ComicPage> seenComicPages;

    template <class V>
    void Fields(V& v) {
        v("seenComicPages", seenComicPages);
    }
};

}  // namespace game
