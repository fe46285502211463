#pragma once

#include "game/foundation/types/DayGameTime.h"
#include "game/foundation/types/Location.h"

namespace game {

// One city's story day and clock, as the save keeps it per city. Whoever creates one sets both fields.
struct LocationDayGameTime {
    Location location = Location::Erbil;
    DayGameTime dayGameTime;

    bool operator==(const LocationDayGameTime&) const = default;

    template <class V>
    void Fields(V& v) {
        v("location", location);
        v("dayGameTime", dayGameTime);
    }
};

}  // namespace game
