/*
 * Looks up and updates the per-city clocks and the owned shop items in the save record. Both lists
 * are searched from the front and appended to only when nothing matches, which keeps one entry per
 * city or item.
 */
#include "game/foundation/save/GameDataVersion5.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Text.h"

namespace game {

namespace {

// Returns the first match. The pointer goes into the vector, so it must not be used after a
// push_back, which may move the entries.
LocationDayGameTime* FindEntry(std::vector<LocationDayGameTime>& entries, Location city) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [city](const LocationDayGameTime& e) { return e.location == city; });
    return it == entries.end() ? nullptr : &*it;
}

}  // namespace

DayGameTime GameDataVersion5::GetLocationDayTime(Location city) {
    // The caller gets a copy; changes to it reach the record only through SetLocationDayTime.
    if (const LocationDayGameTime* entry = FindEntry(locationDayTimes, city)) return entry->dayGameTime;
    const DayGameTime fresh(1, 7, 30);
    locationDayTimes.push_back({city, fresh});
    engine::Log::Info("newEntry: " + engine::Fmt::Enum(city) + " " + std::to_string(fresh.day) + " " +
                      std::to_string(fresh.time.hour) + " " + std::to_string(fresh.time.minute));
    return fresh;
}

void GameDataVersion5::SetLocationDayTime(Location city, const DayGameTime& dayGameTime) {
    if (LocationDayGameTime* entry = FindEntry(locationDayTimes, city)) {
        entry->dayGameTime = dayGameTime;
    } else {
        locationDayTimes.push_back({city, dayGameTime});
    }
}

void GameDataVersion5::AddUnlockedShopItem(ShopItemID id) {
    if (std::find(unlockedShopItems.begin(), unlockedShopItems.end(), id) == unlockedShopItems.end()) {
        unlockedShopItems.push_back(id);
    }
}

}  // namespace game
