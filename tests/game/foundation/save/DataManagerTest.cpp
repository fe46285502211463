/*
 * Checks DataManager as the holder of the game record and its file, and Statistics, which writes
 * into that record. The fixture points the data folder at the test's directory and adds a manager;
 * its tests then call Load or CreateNewSave before they read the record. Time stamps come from
 * ticks, which a test can move on.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/platform/DataFolder.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/SaveTestSupport.h"
#include "game/foundation/save/Statistics.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::LogLevel;

class DataManagerTest : public testing::SaveTest {
protected:
    void SetUp() override {
        // The folder is redirected before the manager is added, so the manager cannot reach the
        // player's real saves.
        SaveTest::SetUp();
        engine::DataFolder::Override(dir);
        engine::Object::Create("data")->AddComponent<DataManager>();
    }
    void TearDown() override {
        engine::DataFolder::Override({});
        SaveTest::TearDown();
    }
    // Looks the record up at each call, since Load may put another one in its place.
    GameDataVersion5& Data() { return *DataManager::GameData(); }

    engine::HeadlessWorld headless;
};

TEST_F(DataManagerTest, NewGameIsWrittenOnlyAtTheFirstCheckpoint) {
    EXPECT_EQ(DataManager::SaveFilePath(), dir / "gamedata_production.json");
    DataManager::Load();
    EXPECT_FALSE(std::filesystem::exists(DataManager::SaveFilePath()));

    // The clock moves between Load and Save, so the two stamps can be told apart.
    ticks = kSaved;
    DataManager::Save();

    EXPECT_EQ(Data().createdInSaveVersion, 5u);
    EXPECT_EQ(Data().createdAtUTC, kCreated);
    EXPECT_EQ(Data().savedAtUTC, kSaved);
    EXPECT_TRUE(std::filesystem::exists(DataManager::SaveFilePath()));
}

TEST_F(DataManagerTest, ClearedSaveStartsANewGameNextRun) {
    DataManager::Load();
    Data().cash = 42;
    DataManager::Save();

    DataManager::ClearSave();
    EXPECT_FALSE(std::filesystem::exists(DataManager::SaveFilePath()));
    EXPECT_EQ(Data().cash, 42);  // the record in memory is untouched

    // Stands for the next start: with no file left, Load makes a new game with 500 cash.
    DataManager::Load();
    EXPECT_EQ(Data().cash, 500);
}

TEST_F(DataManagerTest, CityClockIsAppendedOnceAndSetInPlace) {
    DataManager::CreateNewSave();

    // Reading a city that has no entry appends one, here the fifth. The second read finds it, so
    // there is one log line and still five entries.
    EXPECT_EQ(Data().GetLocationDayTime(Location::China), DayGameTime(1, 7, 30));
    EXPECT_EQ(Data().GetLocationDayTime(Location::China), DayGameTime(1, 7, 30));
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"newEntry: China 1 7 30"});
    EXPECT_EQ(Data().locationDayTimes.size(), 5u);

    // Baghdad has an entry already, so both calls overwrite it.
    Data().SetLocationDayTime(Location::Baghdad, DayGameTime(4, 8, 0));
    Data().SetLocationDayTime(Location::Baghdad, DayGameTime(5, 9, 0));
    EXPECT_EQ(Data().locationDayTimes.size(), 5u);
    EXPECT_EQ(Data().GetLocationDayTime(Location::Baghdad), DayGameTime(5, 9, 0));
}

TEST_F(DataManagerTest, StatisticsActOnTheLoadedRecord) {
    DataManager::CreateNewSave();
    EXPECT_EQ(Data().statisticsData.cash.highest, 0);  // the mirror follows the first cash change only

    // Two sales of one drink share a single entry with total 2.
    Statistics::AddDrinkSold(Drink::BlackTea);
    Statistics::AddDrinkSold(Drink::BlackTea);
    Statistics::SetCash(500);
    // The highest value stays at 500 while the current one drops to 300.
    Statistics::SetCash(300);

    // A reference, so the last size check would see an entry added by looking up Coffee.
    const auto& drinks = Data().statisticsData.drinksSold;
    ASSERT_EQ(drinks.size(), 1u);
    EXPECT_EQ(drinks[0].key, Drink::BlackTea);
    EXPECT_EQ(drinks[0].value.total, 2u);
    EXPECT_EQ(Statistics::GetDrinkUsedCount(Drink::Coffee).total, 0u);
    EXPECT_EQ(drinks.size(), 1u);
    EXPECT_EQ(Data().statisticsData.cash.current, 300);
    EXPECT_EQ(Data().statisticsData.cash.highest, 500);
}

// A plain TEST, because the fixture would create a manager. AddTip, Save and GetCash log one error
// each, and GetCash returns null.
TEST(DataManagerAbsent, OperationsLogInsteadOfCrashing) {
    engine::HeadlessWorld headless;
    Statistics::AddTip(1);
    DataManager::Save();
    EXPECT_EQ(Statistics::GetCash(), nullptr);
    EXPECT_EQ(headless.log().Texts(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace game
