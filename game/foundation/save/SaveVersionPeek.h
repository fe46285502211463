#pragma once

#include <cstdint>

namespace game {

// Reads only the format version of a save file; every other key is ignored by the reader.
struct SaveVersionPeek {
    uint32_t saveVersion = 0;

    template <class V>
    void Fields(V& v) {
        v("saveVersion", saveVersion);
    }
};

}  // namespace game
