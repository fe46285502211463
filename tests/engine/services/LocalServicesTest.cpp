// The desktop's service backends keep everything in the data folder: the consent state, the analytics
// identifier and events (written only with consent, removed by a deletion request) and the game-services
// profile (best progress kept, a damaged file set aside).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/services/analytics/LocalAnalyticsService.h"
#include "engine/services/consent/ConsentService.h"
#include "engine/services/consent/LocalConsentService.h"
#include "engine/services/gameservices/LocalGameServices.h"
#include "support/HeadlessWorld.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

// Gives each test an empty data folder of its own. The consent member is built before SetUp
// redirects the folder, which works because the service looks the folder up when it is used.
class LocalServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTemp() / ("zv_services_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, so that tests start
        // with no saved state.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        DataFolder::Override(dir);
    }
    void TearDown() override {
        // The override goes first, so the data folder no longer points at a directory that is
        // being removed.
        DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }
    void SetAnalytics(ConsentStatus status) {
        // Reads the whole state and changes one field, so the advertising answer survives the
        // write.
        ConsentState state = consent.GetConsentState();
        state.analytics = status;
        consent.SetConsentState(state);
    }
    // A missing file reads as empty text.
    std::string Events() { return Files::ReadText(dir / LocalAnalyticsService::kEventsFile).value_or(""); }

    std::filesystem::path dir;
    HeadlessWorld headless;
    LocalConsentService consent;
};

TEST_F(LocalServicesTest, ConsentIsKeptInTheDataFolderAndADamagedFileReadsUnspecified) {
    // The order is advertising, then analytics, as the checks below show.
    consent.SetConsentState({ConsentStatus::Granted, ConsentStatus::Denied});
    LocalConsentService again;  // a new run reads the file
    EXPECT_EQ(again.GetConsentState().advertising, ConsentStatus::Granted);
    EXPECT_EQ(again.GetConsentState().analytics, ConsentStatus::Denied);

    // Wrong word, wrong type and no JSON at all. The same instance is asked each time, so it must
    // read the file again and not answer from memory.
    for (const char* text : {"{\"analytics\":\"yes\"}", "{\"analytics\":7}", "not json"}) {
        ASSERT_TRUE(Files::WriteAtomic(dir / LocalConsentService::kFileName, text));
        EXPECT_EQ(again.GetConsentState().analytics, ConsentStatus::Unspecified) << text;
    }
}

TEST_F(LocalServicesTest, AnalyticsWritesEventsOnlyWithConsentAndDeletionRemovesItsFiles) {
    // The analytics service is not handed the consent object; it finds it through this installed
    // pointer.
    ConsentService::Install(&consent);
    LocalAnalyticsService analytics;
    bool started = false;
    analytics.Initialize("production", [&](bool ok, const std::string&) { started = ok; });
    EXPECT_FALSE(started) << "the answer comes on the main thread";
    headless.Step();
    ASSERT_TRUE(started);
    const std::string id = analytics.UserId();
    EXPECT_EQ(Files::ReadText(dir / LocalAnalyticsService::kIdFile).value_or(""), id);

    // Nobody has answered the consent question yet, and that counts as no consent, just like a
    // denial.
    analytics.RecordEvent("unasked", "");
    SetAnalytics(ConsentStatus::Denied);
    analytics.RecordEvent("refused", "");
    EXPECT_FALSE(Files::Exists(dir / LocalAnalyticsService::kEventsFile));
    SetAnalytics(ConsentStatus::Granted);
    analytics.RecordEvent("granted", "day 1");
    // Granting consent later must not bring back the event refused before it.
    const std::string events = Events();
    EXPECT_NE(events.find("\"event\":\"granted\""), std::string::npos) << events;
    EXPECT_NE(events.find(id), std::string::npos);
    EXPECT_NE(events.find("\"environment\":\"production\""), std::string::npos);
    EXPECT_EQ(events.find("refused"), std::string::npos);

    LocalAnalyticsService nextRun;  // the identifier survives a restart
    // The identifier is there right after the call, without a frame; an empty callback is
    // accepted.
    nextRun.Initialize("production", {});
    EXPECT_EQ(nextRun.UserId(), id);

    nextRun.RequestDataDeletion();
    EXPECT_FALSE(Files::Exists(dir / LocalAnalyticsService::kEventsFile));
    EXPECT_FALSE(Files::Exists(dir / LocalAnalyticsService::kIdFile));
    EXPECT_EQ(nextRun.UserId(), "");
    // Consent is still granted here, so it is the deletion itself that stops recording until the
    // next Initialize.
    nextRun.RecordEvent("after deletion", "");
    EXPECT_FALSE(Files::Exists(dir / LocalAnalyticsService::kEventsFile));
    nextRun.Initialize("production", {});
    EXPECT_NE(nextRun.UserId(), id) << "a new identifier after deletion";
    headless.Step();
    // Uninstalled before the fixture destroys the consent object, so that no dangling pointer
    // stays behind.
    ConsentService::Install(nullptr);
}

TEST_F(LocalServicesTest, GameServicesProfileKeepsTheBestProgressAndSetsADamagedFileAside) {
    LocalGameServices services;
    int answered = 0;
    // A failure adds 100, so the sum tells both outcomes apart: three successes give 3, two
    // successes and a failure give 102.
    auto count = [&](bool ok) { answered += ok ? 1 : 100; };
    services.ReportProgress("serve_10_customers", 100, count);
    services.ReportProgress("serve_10_customers", 40, count);  // never goes back
    services.ReportProgress("unlock_item_milk", 250, count);   // clamped
    headless.Step();
    EXPECT_EQ(answered, 3);
    // A second instance has nothing in memory, so what it returns comes from the saved profile:
    // 100 then 40 stays 100, and 250 becomes 100.
    LocalGameServices nextRun;
    const auto progress = nextRun.Progress();
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0].percent, 100);
    EXPECT_EQ(progress[1].percent, 100);

    std::vector<AchievementProgress> shown;
    nextRun.SetAchievementsView([&](const std::vector<AchievementProgress>& p) { shown = p; });
    nextRun.ShowAchievements();
    EXPECT_EQ(shown.size(), 2u);

    // Valid JSON whose list entries have the wrong shape, so damage means more than text that
    // cannot be parsed.
    ASSERT_TRUE(Files::WriteAtomic(dir / LocalGameServices::kFileName, "{\"achievements\":[1,2]}"));
    // Emptied so that the warning found below must come from the read that follows.
    headless.log().Clear();
    // This read does the work: it finds the damage, moves the file to the .bak name, logs and
    // returns an empty list.
    EXPECT_TRUE(nextRun.Progress().empty());
    EXPECT_TRUE(Files::Exists(dir / "game_services.json.bak"));
    EXPECT_TRUE(headless.log().ContainsPart(LogLevel::Warning, "is damaged"));
    bool ok = false;
    nextRun.ReportProgress("serve_sweets", 100, [&](bool success) { ok = success; });
    headless.Step();
    EXPECT_TRUE(ok) << "the profile starts over";
}

}  // namespace
}  // namespace engine
