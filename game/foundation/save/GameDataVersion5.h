#pragma once

#include <vector>

#include "game/foundation/save/ComicData.h"
#include "game/foundation/save/DailyLoginData.h"
#include "game/foundation/save/EquippedSkin.h"
#include "game/foundation/save/GameDataHeader.h"
#include "game/foundation/save/StatisticsData.h"
#include "game/foundation/save/TutorialData.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/DayGameTime.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/LocationDayGameTime.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

// The whole persistent state of a game, owned by the DataManager for the run; every subsystem changes its
// fields in place and the file is written only at checkpoints. Field order is the file's key order.
// The constructor gives the bare record; DataManager::CreateNewSave fills in a new game.
struct GameDataVersion5 : GameDataHeader {
    static constexpr uint32_t Version = 5;

    std::vector<LocationDayGameTime> locationDayTimes;
    float cash = 0;
    float rent = 0;
    Location location = Location::Erbil;
    StatisticsData statisticsData;
    std::vector<ShopItemID> unlockedShopItems;
    std::vector<EquippedSkin> equippedSkins;
    DailyLoginData dailyLogin;
    std::vector<Location> unlockedLocations{Location::Erbil};
    std::vector<Location> storyFinishedLocations;
    std::vector<Achievement> unlockedAchievements{Achievement::UnlockLocationErbil};
    TutorialData tutorialData;
    ComicData comicData;
    bool isChinaShaolinCustomerFlaggedAngry = false;

    GameDataVersion5() : GameDataHeader(Version) {}

    // The city's day and clock. A city with no entry yet gets one at day 1, 07:30, appended to the record
    // (with a log line), so a get can change the record.
    DayGameTime GetLocationDayTime(Location city);
    // Replaces the city's entry, or appends one. No clamping: pass constructor-built values.
    void SetLocationDayTime(Location city, const DayGameTime& dayGameTime);

    // The same for the current city.
    DayGameTime GetDayGameTime() { return GetLocationDayTime(location); }
    void SetDayGameTime(const DayGameTime& value) { SetLocationDayTime(location, value); }
    DayGameTime GetCurrentLocationDayTime() { return GetLocationDayTime(location); }
    void SetCurrentLocationDayTime(const DayGameTime& value) { SetLocationDayTime(location, value); }

    // Appends the shop entry unless it is already owned (keeps the order of first unlock).
    void AddUnlockedShopItem(ShopItemID id);

    template <class V>
    void Fields(V& v) {
        GameDataHeader::Fields(v);
        v("locationDayTimes", locationDayTimes);
        v("cash", cash);
        v("rent", rent);
        v("location", location);
        v("statisticsData", statisticsData);
        v("unlockedShopItems", unlockedShopItems);
        v("equippedSkins", equippedSkins);
        v("dailyLogin", dailyLogin);
        v("unlockedLocations", unlockedLocations);
        v("storyFinishedLocations", storyFinishedLocations);
        v("unlockedAchievements", unlockedAchievements);
        v("tutorialData", tutorialData);
        v("comicData", comicData);
        v("isChinaShaolinCustomerFlaggedAngry", isChinaShaolinCustomerFlaggedAngry);
    }
};

}  // namespace game
