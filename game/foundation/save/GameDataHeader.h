#pragma once

#include <cstdint>
#include <string>

namespace game {

// The header every save record starts with: its format version, the game version and time of the last
// save, and where and when the save was first created. Times are UTC ticks (100 ns since 0001-01-01).
struct GameDataHeader {
    uint32_t saveVersion = 0;
    std::string gameVersion;
    int64_t savedAtUTC = 0;
    uint32_t createdInSaveVersion = 0;
    int64_t createdAtUTC = 0;
    std::string createdInEnvironment;

    explicit GameDataHeader(uint32_t version) : saveVersion(version) {}

    template <class V>
    void Fields(V& v) {
        v("saveVersion", saveVersion);
        v("gameVersion", gameVersion);
        v("savedAtUTC", savedAtUTC);
        v("createdInSaveVersion", createdInSaveVersion);
        v("createdAtUTC", createdAtUTC);
        v("createdInEnvironment", createdInEnvironment);
    }
};

}  // namespace game
