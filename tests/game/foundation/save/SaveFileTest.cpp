/*
 * Checks what SaveFile does with a save that is absent, current, old, damaged or impossible to
 * write. A test puts a file into its own directory, calls Load or Save, and compares the record,
 * the log and the bytes on disk. Load returns a playable record in each of these cases: the file's
 * own, a migrated one or a new game. A save that cannot be used is kept as a numbered backup
 * unless it is empty. Much of the text is compared exactly, so a changed log line or JSON layout
 * changes the results expected here.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <limits>
#include <optional>

#include "engine/platform/Json.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/save/SaveTestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::SaveTest;

// What must be at the save path after Load. Unchanged compares with the bytes put there
// beforehand, Rewritten with the JSON text of the record that Load returned.
enum class Disk { Missing, Unchanged, Rewritten };

struct LoadCase {
    // Becomes the end of the test's name, so it must be unique and alphanumeric.
    const char* name;
    const char* fixture;  // nullptr: no save file
    float cash;           // 500 for a new game, 777.5 (or the file's) when the file was used
    // Without a value, the day is not checked.
    std::optional<int32_t> baghdadDay;
    LogLevel level;
    // One whole line expected at the given level; other lines may be logged as well.
    const char* line;
    Disk disk;
    // True when the original bytes must also be found at the first backup path.
    bool backup;
};
// GoogleTest finds this through the argument's type, so it has to stay in LoadCase's namespace.
// Failures then show the row's name and not its raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// A rejected file stays in place and is copied to a backup; an empty one has nothing to keep. Text
// that cannot be parsed counts as version 0. One field of the wrong type rejects the whole file,
// so no half-read record is played. The day limit belongs to the migration: day 17 of a version 4
// file becomes 15, while a version 5 file keeps day 20.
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
    // Nested 52,000 arrays deep: refused before anything walks it (it used to overflow the stack).
    {"NestedTooDeep", "v5_nested_52000.json", 500.0f, 1, LogLevel::Warning,
     "[DataManager.Load] save file cannot be parsed: not valid JSON at line 1, column 139: nested deeper "
     "than 100 levels",
     Disk::Unchanged, true},
};

// Joins the directory, clock and log of SaveTest with one table row per test.
class LoadDecision : public SaveTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadDecision, GameLogAndDisk) {
    const LoadCase& c = GetParam();
    SaveFile file(dir / "gamedata_production.json");
    // Stays empty in the row without a file, which compares neither the save nor a backup with it.
    std::string original;
    if (c.fixture != nullptr) {
        original = Fixture(c.fixture);
        WriteFile(file.path(), original);
    }

    std::unique_ptr<GameDataVersion5> data = file.Load();

    // A fatal check, so a null record ends the test before it is dereferenced.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->cash, c.cash);
    // Version 5 whatever the file said: older saves are migrated and rejected ones replaced by a
    // new game.
    EXPECT_EQ(data->saveVersion, 5u);
    if (c.baghdadDay) {
        // This lookup can append an entry for a city that has none. The Rewritten row compares the
        // record with the file afterwards, which works because its save already has Baghdad.
        EXPECT_EQ(data->GetLocationDayTime(Location::Baghdad).day, *c.baghdadDay);
    }
    EXPECT_TRUE(log.Contains(c.level, c.line)) << c.line;
    // Expected in the NoFile row too, so this line does not show that a file was found.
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
    // The backup holds the bytes as they were, including those that could not be parsed, so they
    // survive when the next checkpoint overwrites the save.
    if (c.backup) {
        EXPECT_EQ(ReadFile(file.BackupPath()), original);
    }
    // Whatever the file held, every list and record the game reads is there.
    EXPECT_FALSE(data->unlockedLocations.empty());
    EXPECT_FALSE(data->unlockedAchievements.empty());
}

// Makes one test per row, with names such as Files/LoadDecision.GameLogAndDisk/Version3.
INSTANTIATE_TEST_SUITE_P(Files, LoadDecision, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares whole files, so the order of keys and the format of numbers count as well as the
// values.
TEST_F(SaveTest, NewGameFileMatchesGoldenBytes) {
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();
    data->AddUnlockedShopItem(ShopItemID::BlackTeaLeaves);
    data->AddUnlockedShopItem(ShopItemID::Zimbrel);
    data->AddUnlockedShopItem(ShopItemID::BlackTeaLeaves);  // owned already: not added twice
    // Moved after NewGame has stamped the creation time, so the two times differ in the golden
    // text.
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
    // The whole Info log, in order. The excerpt shows 200 of 1153 characters, which leaves 953.
    // The "saved to" line comes before "migration complete" because completion is reported after
    // the write has succeeded.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "[DataManager.Load] reading save from " + file.path().string(),
                  "[DataManager.Load] save file found (1153 chars). raw json: " +
                      Fixture("v4_day17_hour25.json").substr(0, 200) + "... (953 more bytes)",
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

// The begin line is logged before anything is filled in, hence its zeros. The current city, Erbil,
// then supplies the one unlocked location and its achievement, while the creation time 5 is kept.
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
    // Compared as JSON text, so each stored field counts.
    EXPECT_EQ(engine::Json::Write(data->statisticsData), engine::Json::Write(StatisticsData{}));
}

TEST_F(SaveTest, RoundTripIsExact) {
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();
    // Has no exact binary form, so the written digits must lead back to the very same float.
    data->cash = 0.1f;
    data->rent = std::numeric_limits<float>::max();
    data->createdAtUTC = std::numeric_limits<int64_t>::max();
    // Above 2^53, where a double no longer holds every integer: a detour through double would lose
    // the final 1.
    data->dailyLogin.lastTimeRewardReceivedAtUtcTimestamp = 638700000000000001;
    // Above the int64 range, so it must be written and read as unsigned.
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

    // Writing the loaded record again must give the same text, which also covers the fields not
    // checked below.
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
    // The parent folder does not exist and Save does not create it: the call returns false and
    // logs an error.
    SaveFile file(dir / "missing_folder" / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();

    EXPECT_FALSE(file.Save(*data));

    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "saved to: "));
}

// A folder in the save's place is moved aside even when a backup exists, so the save path is free again.
TEST_F(SaveTest, UnreadableSaveIsMovedAsideBesideOlderBackups) {
    SaveFile file(dir / "gamedata_production.json");
    // Takes the first backup place, so the folder has to go to the second.
    WriteFile(file.BackupPath(), "older damaged save");
    std::filesystem::create_directory(file.path());  // exists, but cannot be read as a file

    std::unique_ptr<GameDataVersion5> data = file.Load();

    EXPECT_EQ(data->cash, 500.0f);
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(ReadFile(file.BackupPath()), "older damaged save");
    // The folder itself is moved, whereas a damaged file is copied: left in place, it would block
    // later writes to this path.
    EXPECT_TRUE(std::filesystem::is_directory(file.BackupPath(2)));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[DataManager.Load] save file could not be read; creating new "
                             "save; the old file is kept as " +
                                 file.BackupPath(2).string()));
    EXPECT_TRUE(file.Save(*data));
}

// Each damaged save gets a backup of its own; none replaces an older one.
TEST_F(SaveTest, BackupsAreNumberedAndNeverReplaced) {
    SaveFile file(dir / "gamedata_production.json");
    // Three different texts, so each backup can be matched to the save it came from.
    const std::string damaged[] = {Fixture("not_json.json"), Fixture("version3.json"),
                                   Fixture("truncated.json")};
    for (const std::string& text : damaged) {
        WriteFile(file.path(), text);
        file.Load();
        file.Load();  // started again before a checkpoint replaced it: no second copy
    }
    // Six loads leave three backups, since the second load of each text finds it already backed
    // up.
    EXPECT_FALSE(std::filesystem::exists(file.BackupPath(4)));
    // The first backup carries no number; later ones have theirs before the .bak ending.
    EXPECT_EQ(file.BackupPath(), dir / "gamedata_production.json.bak");
    EXPECT_EQ(file.BackupPath(3), dir / "gamedata_production.json.3.bak");
    // Backups count from 1 and the array from 0.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadFile(file.BackupPath(n)), damaged[n - 1]) << n;
}

// The parse error (where and why) comes before the version lines, which still follow.
TEST_F(SaveTest, UnparsableSaveLogsTheParseErrorFirst) {
    SaveFile file(dir / "gamedata_production.json");
    // On the second line a space, six characters of quoted key and a colon come before the l of
    // lots, which is therefore column 9.
    WriteFile(file.path(), "{\"saveVersion\":5,\n \"cash\":lots}");

    file.Load();

    const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
    // Ends the test before warnings[0] and warnings[1] are read from a shorter list.
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_EQ(
        warnings[0],
        "[DataManager.Load] save file cannot be parsed: not valid JSON at line 2, column 9: syntax error "
        "while parsing value - invalid literal");
    // The 5 in the text is not used, because a text that fails to parse has version 0.
    EXPECT_EQ(warnings[1], "[DataManager.Load] unrecognized save version 0; creating new save");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[DataManager.Load] detected saveVersion=0, latest=5"));
}

// A large save shows only its start in the log.
TEST_F(SaveTest, LogShowsOnlyTheStartOfALargeSave) {
    SaveFile file(dir / "gamedata_production.json");
    // 25 characters before the filler and 2 after it give the 50027 expected in the log.
    const std::string text = "{\"saveVersion\":5,\"note\":\"" + std::string(50000, 'x') + "\"}";
    WriteFile(file.path(), text);

    file.Load();

    // Covers each Info line, so the long text cannot slip in through another message.
    for (const std::string& line : log.Texts(LogLevel::Info)) EXPECT_LT(line.size(), 400u);
    EXPECT_TRUE(
        log.ContainsPart(LogLevel::Info, "save file found (50027 chars). raw json: {\"saveVersion\":5"));
}

// Writes the save's temporary files fail as a full disk would (the limit on file size).
class WritesFail {
public:
    // The signal is ignored before the limit is lowered, because the default action of SIGXFSZ
    // ends the process; ignored, the write just fails with an error. The soft limit alone drops to
    // 16 bytes: the hard one stays, so the destructor may raise the soft limit again.
    WritesFail() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the limit first and the signal handling second, so the low limit is never in force
    // with the default action.
    ~WritesFail() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    // Both settings belong to the whole process, so an object of this class should live just
    // around the write under test.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(SaveTest, FailedMigrationWriteKeepsTheOldFileAndSaysSo) {
    SaveFile file(dir / "gamedata_production.json");
    const std::string old = Fixture("v4_day17_hour25.json");
    WriteFile(file.path(), old);

    // Declared outside the block, so the record outlives the low limit, which is lifted before the
    // checks run.
    std::unique_ptr<GameDataVersion5> data;
    {
        WritesFail full;
        data = file.Load();
    }

    EXPECT_EQ(data->cash, 777.5f);  // the migrated record is played
    // A failed write leaves the old save whole, so a later start can migrate it again.
    EXPECT_EQ(ReadFile(file.path()), old);
    EXPECT_FALSE(log.ContainsPart(LogLevel::Info, "migration complete"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "[DataManager.Load] migration v4 -> v5 could not be written; playing the migrated "
                     "record, the old save file is kept"));
}

// Temporary files of interrupted saves are removed at start; those of a running writer and of other files
// stay.
TEST_F(SaveTest, StaleTemporaryFilesAreRemovedAtStart) {
    SaveFile file(dir / "gamedata_production.json");
    const std::string name = "gamedata_production.json.tmp-";
    // After "tmp-" come a process id and a second number. The first id is taken as not running;
    // the second is this process's own, whose leftovers also count as stale at start.
    const std::string stale[] = {name + "4194301-7", name + std::to_string(::getpid()) + "-0"};
    // These stay because process 1 is running, because the second name belongs to another file,
    // and because x is not a process id.
    const std::string kept[] = {name + "1-3", "preferences.json.tmp-4194301-0", name + "x-1"};
    for (const std::string& each : stale) WriteFile(dir / each, "torn");
    for (const std::string& each : kept) WriteFile(dir / each, "other");

    file.Load();

    for (const std::string& each : stale) EXPECT_FALSE(std::filesystem::exists(dir / each)) << each;
    for (const std::string& each : kept) EXPECT_TRUE(std::filesystem::exists(dir / each)) << each;
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[DataManager.Load] removed 2 temporary file(s) left by interrupted saves"));
}

// Delete reports success when no file remains, so the second call returns true as well.
TEST_F(SaveTest, DeleteRemovesOnlyTheFile) {
    SaveFile file(dir / "gamedata_production.json");
    WriteFile(file.path(), Fixture("v5_day20.json"));

    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    EXPECT_TRUE(file.Delete());  // nothing left to delete is fine
}

}  // namespace
}  // namespace game
