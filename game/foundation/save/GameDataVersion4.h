#pragma once

#include <optional>
#include <vector>

#include "game/foundation/save/ComicData.h"
#include "game/foundation/save/DailyLoginData.h"
#include "game/foundation/save/EquippedSkin.h"
#include "game/foundation/save/GameDataHeader.h"
#include "game/foundation/save/StatisticsData.h"
#include "game/foundation/save/TutorialData.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/Location.h"
#include "game/foundation/types/LocationDayGameTime.h"
#include "game/foundation/types/ShopItemID.h"

namespace game {

// The previous save format, read only to migrate it: the same keys as the current record without the last.
// Everything past the header is optional, so the migration can tell a missing (or null) list or record
// from an empty one and fill in the new-game value; a null city entry is kept as empty and skipped.
struct GameDataVersion4 : GameDataHeader {
    static constexpr uint32_t Version = 4;

    std::optional<std::vector<std::optional<LocationDayGameTime>>> locationDayTimes;
    float cash = 0;
    float rent = 0;
    Location location = Location::Erbil;
    std::optional<StatisticsData> statisticsData;
    std::optional<std::vector<ShopItemID>> unlockedShopItems;
    std::optional<std::vector<EquippedSkin>> equippedSkins;
    std::optional<DailyLoginData> dailyLogin;
    std::optional<std::vector<Location>> unlockedLocations;
    std::optional<std::vector<Location>> storyFinishedLocations;
    std::optional<std::vector<Achievement>> unlockedAchievements;
    std::optional<TutorialData> tutorialData;
    std::optional<ComicData> comicData;

    GameDataVersion4() : GameDataHeader(Version) {}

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
    }
};

}  // namespace game
