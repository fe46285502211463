#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/platform/Json.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/SaveTestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::SaveTest;

enum class Disk { Missing, Unchanged, Rewritten };

struct LoadCase {
    const char* name;
    const char* fixture;  // nullptr: no save file
    float cash;           // 500 for a new game, 777.5 (or the file's) when the file was used
    std::optional<int32_t> baghdadDay;
    LogLevel level;
    const char* line;
    Disk disk;
    bool backup;
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

const LoadCase kLoadCases[] = {
    {"NoFile", nullptr, 500.0f, 1, LogLevel::Info,
     "[DataManager.Load] save file not found \u2014 creating new save from scratch", Disk::Missing, false},
    {"Version3", "version3.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] unrecognized save version 3; creating new save", Disk::Unchanged, true},
    {"Empty", "empty.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] unrecognized save version 0; creating new save", Disk::Unchanged, false},
    {"NotJson", "not_json.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] unrecognized save version 0; creating new save", Disk::Unchanged, true},
    {"Truncated", "truncated.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] unrecognized save version 0; creating new save", Disk::Unchanged, true},
    {"WrongTypes", "wrong_types.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] save file is unreadable (\"cash\": expected a number, found string); creating new "
     "save",
     Disk::Unchanged, true},
    {"Version4Clamped", "v4_day17_hour25.json", 777.5f, 15, LogLevel::Info,
     "[DataManager.MigrateV4ToV5] clamped Baghdad day 17 -> 15", Disk::Rewritten, false},
    {"Version5Day20", "v5_day20.json", 777.5f, 20, LogLevel::Info,
     "[DataManager.Load] save is already at latest version v5; loading directly", Disk::Unchanged, false},
    {"ByteOrderMark", "v5_bom.json", 777.5f, 20, LogLevel::Info,
     "[DataManager.Load] save is already at latest version v5; loading directly", Disk::Unchanged, false},
    {"UnknownKeys", "v5_unknown_keys.json", 777.5f, 20, LogLevel::Info,
     "[DataManager.Load] save is already at latest version v5; loading directly", Disk::Unchanged, false},
    // Keys a file lacks keep their new-game values.
    {"MissingKeys", "v5_missing_keys.json", 777.5f, 20, LogLevel::Info,
     "[DataManager.Load] save is already at latest version v5; loading directly", Disk::Unchanged, false},
    // A record or entry written as null reads as missing rather than spoiling the file.
    {"Nulls", "v5_nulls.json", 777.5f, 20, LogLevel::Info,
     "[DataManager.Load] save is already at latest version v5; loading directly", Disk::Unchanged, false},
};

class LoadDecision : public SaveTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadDecision, GameLogAndDisk) {
    const LoadCase& c = GetParam();
    SaveFile file(dir / "gamedata_production.json");
    std::string original;
    if (c.fixture != nullptr) {
        original = Fixture(c.fixture);
        WriteFile(file.path(), original);
    }

    std::unique_ptr<GameDataVersion5> data = file.Load();

    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->cash, c.cash);
    EXPECT_EQ(data->saveVersion, 5u);
    if (c.baghdadDay) {
        EXPECT_EQ(data->GetLocationDayTime(Location::Baghdad).day, *c.baghdadDay);
    }
    EXPECT_TRUE(log.Contains(c.level, c.line)) << c.line;
    EXPECT_EQ(log.Contains(LogLevel::Info, "[DataManager.Load] reading save from " + file.path().string()),
              true);

    switch (c.disk) {
        case Disk::Missing:
            EXPECT_FALSE(std::filesystem::exists(file.path()));
            break;
        case Disk::Unchanged:
            EXPECT_EQ(ReadFile(file.path()), original);
            break;
        case Disk::Rewritten:
            EXPECT_EQ(ReadFile(file.path()), engine::Json::Write(*data));
            break;
    }
    EXPECT_EQ(std::filesystem::exists(file.BackupPath()), c.backup);
    if (c.backup) {
        EXPECT_EQ(ReadFile(file.BackupPath()), original);
    }
    // Whatever the file held, every list and record the game reads is there.
    EXPECT_FALSE(data->unlockedLocations.empty());
    EXPECT_FALSE(data->unlockedAchievements.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LoadDecision, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTest, NewGameFileMatchesGoldenBytes) {
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();
    data->AddUnlockedShopItem(ShopItemID::BlackTeaLeaves);
    data->AddUnlockedShopItem(ShopItemID::Zimbrel);
    data->AddUnlockedShopItem(ShopItemID::BlackTeaLeaves);  // owned already: not added twice
    ticks = kSaved;

    ASSERT_TRUE(file.Save(*data));

    EXPECT_EQ(ReadFile(file.path()), Golden("new_game.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "saved to: " + file.path().string()));
}

TEST_F(SaveTest, MigrationRewritesFileAndKeepsCreation) {
    SaveFile file(dir / "gamedata_production.json");
    WriteFile(file.path(), Fixture("v4_day17_hour25.json"));
    ticks = kSaved;

    std::unique_ptr<GameDataVersion5> data = file.Load();

    EXPECT_EQ(ReadFile(file.path()), Golden("v4_migrated.json"));
    EXPECT_EQ(
        log.Texts(LogLevel::Info),
        (std::vector<std::string>{
            "[DataManager.Load] reading save from " + file.path().string(),
            "[DataManager.Load] save file found (1153 chars). raw json: " + Fixture("v4_day17_hour25.json"),
            "[DataManager.Load] detected saveVersion=4, latest=5",
            "[DataManager.Load] OLD save detected (v4); migrating to v5",
            "[DataManager.MigrateV4ToV5] begin: cash=777.5, location=Baghdad, unlockedItems=2, "
            "unlockedLocations=2",
            "[DataManager.MigrateV4ToV5] clamped Baghdad day 17 -> 15",
            "[DataManager.MigrateV4ToV5] done: locationDayTimes=2, saveVersion=5",
            "saved to: " + file.path().string(),
            "[DataManager.Load] migration complete: v4 -> v5; save file rewritten",
        }));
}

TEST_F(SaveTest, MigrationFillsWhatAnOldFileLacks) {
    SaveFile file(dir / "gamedata_production.json");
    WriteFile(file.path(), Fixture("v4_sparse.json"));

    std::unique_ptr<GameDataVersion5> data = file.Load();

    // The null city entry is skipped; the other is clamped by the constructor (day with a log, time without).
    ASSERT_EQ(data->locationDayTimes.size(), 1u);
    EXPECT_EQ(data->locationDayTimes[0], (LocationDayGameTime{Location::Jordan, DayGameTime(1, 0, 59)}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[DataManager.MigrateV4ToV5] clamped Jordan day 0 -> 1"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info,
                     "[DataManager.MigrateV4ToV5] begin: cash=12.25, location=Erbil, unlockedItems=0, "
                     "unlockedLocations=0"));
    EXPECT_EQ(data->createdAtUTC, 5);
    EXPECT_EQ(data->unlockedLocations, std::vector<Location>{Location::Erbil});
    EXPECT_EQ(data->unlockedAchievements, std::vector<Achievement>{Achievement::UnlockLocationErbil});
    EXPECT_EQ(data->dailyLogin, DailyLoginData{});
    EXPECT_EQ(engine::Json::Write(data->statisticsData), engine::Json::Write(StatisticsData{}));
}

TEST_F(SaveTest, RoundTripIsExact) {
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();
    data->cash = 0.1f;
    data->rent = std::numeric_limits<float>::max();
    data->createdAtUTC = std::numeric_limits<int64_t>::max();
    data->dailyLogin.lastTimeRewardReceivedAtUtcTimestamp = 638700000000000001;
    data->statisticsData.customerServed.total = std::numeric_limits<uint64_t>::max();
    data->statisticsData.satisfaction.average = 1.0 / 3.0;
    data->statisticsData.tip.total = 1e-7f;
    data->location = Location::China;
    data->unlockedShopItems = {ShopItemID::CustomerTableMarble};
    data->equippedSkins = {{ItemType::CustomerTable, SkinID::CustomerTableMarble}};
    ticks = kSaved;
    ASSERT_TRUE(file.Save(*data));
    const std::string written = ReadFile(file.path());

    std::unique_ptr<GameDataVersion5> back = file.Load();

    EXPECT_EQ(engine::Json::Write(*back), written);
    EXPECT_EQ(back->cash, 0.1f);
    EXPECT_EQ(back->createdAtUTC, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(back->savedAtUTC, kSaved);
    EXPECT_EQ(back->statisticsData.customerServed.total, std::numeric_limits<uint64_t>::max());
    // Enumerations are stored as their numbers.
    EXPECT_NE(written.find("\"location\":4,\"statisticsData\""), std::string::npos);
    EXPECT_NE(written.find("\"unlockedShopItems\":[205]"), std::string::npos);
    EXPECT_NE(written.find("{\"itemType\":10000,\"skinScriptableObjectId\":35}"), std::string::npos);
}

TEST_F(SaveTest, FailedWriteIsLoggedAndTheGameGoesOn) {
    SaveFile file(dir / "missing_folder" / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();

    EXPECT_FALSE(file.Save(*data));

    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "saved to: "));
}

TEST_F(SaveTest, UnreadableSaveIsMovedAsideAndTheGameGoesOn) {
    SaveFile file(dir / "gamedata_production.json");
    std::filesystem::create_directory(file.path());  // exists, but cannot be read as a file

    std::unique_ptr<GameDataVersion5> data = file.Load();

    EXPECT_EQ(data->cash, 500.0f);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(std::filesystem::exists(file.BackupPath()));
    EXPECT_TRUE(file.Save(*data));
}

TEST_F(SaveTest, DeleteRemovesOnlyTheFile) {
    SaveFile file(dir / "gamedata_production.json");
    WriteFile(file.path(), Fixture("v5_day20.json"));

    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    EXPECT_TRUE(file.Delete());  // nothing left to delete is fine
}

}  // namespace
}  // namespace game
