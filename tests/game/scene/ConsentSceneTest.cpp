// The first scene on the stepped real clock with scripted services: the question about 0.5 s after start
// at the first launch and the main scene only after a press that reaches the button through the faded
// mask; later launches replay the stored answer; only the first press counts; a deletion request is not
// undone by the next launch; the analytics start line comes once per run; the sign-in check while the
// services refuse.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Phase.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Preferences.h"
#include "engine/services/analytics/ScriptedAnalyticsService.h"
#include "engine/services/consent/ScriptedConsentService.h"
#include "engine/services/gameservices/ScriptedGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/scene/GameApp.h"
#include "game/scene/PrivacyConsentScene.h"
#include "game/scene/SceneBuilder.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/LoginManager.h"
#include "game/services/PrivacyManager.h"
#include "support/HeadlessWorld.h"
#include "support/LoadedApp.h"

namespace game {
namespace {

using engine::ConsentStatus;
using engine::LogLevel;

// Both answer lines begin with "Consent has", the part OnlyTheFirstPressCounts counts, so a grant
// and a refusal add to the same total.
constexpr const char* kGranted = "Consent has been provided. The SDK is now collecting data!";
constexpr const char* kRefused = "Consent has not been provided. The SDK will not collect data!";
constexpr const char* kAnalyticsStarted = "[AnalyticsManager] Analytics started";

// The scripted services are members of the fixture, so consent.state and the analytics lists carry
// over from one Launch() to the next, as a device's state would. Launch() replaces only the world,
// its log, the scene pointers and the two counters.
class ConsentSceneTest : public testing::LoadedApp {
protected:
    void SetUp() override {
        LoadedApp::SetUp();
        engine::Preferences::UseMemory();
        engine::ConsentService::Install(&consent);
        engine::AnalyticsService::Install(&analytics);
        engine::GameServicesClient::Install(&services);
    }
    void TearDown() override {
        // The world goes while the services are still installed; then the installed pointers are
        // cleared before the members they point to end with the fixture.
        headless.reset();
        engine::ConsentService::Install(nullptr);
        engine::AnalyticsService::Install(nullptr);
        engine::GameServicesClient::Install(nullptr);
    }

    // A new run of the game: a fresh world on the first scene; "MainGame" only counts its loads.
    void Launch() {
        headless.reset();
        // The old world is already gone here. Assigning without the reset above would build the
        // second world while the first still lived.
        headless = std::make_unique<engine::HeadlessWorld>();
        mainLoads = 0;
        engine::SceneManager::Register(PrivacyManager::kMainSceneName,
                                       [this](engine::Scene&) { ++mainLoads; });
        headless->BuildScene([this](engine::Scene&) { scene = PrivacyConsentScene::Build(builder); });
        elapsed = 0;
    }
    // Frames of 1/60 s with the real clock moving along.
    void RunFor(double seconds) {
        // The 1e-9 absorbs the rounding of the summed frames: RunFor(0.1) is six frames, and a sum
        // a hair under 0.1 must not start a seventh.
        for (double end = elapsed + seconds; elapsed < end - 1e-9; elapsed += engine::HeadlessWorld::kFrame) {
            // The real clock moves before the frame, so the frame already sees the new time, and
            // elapsed keeps pace with both.
            headless->AdvanceRealTime(engine::HeadlessWorld::kFrame);
            headless->Step();
        }
    }
    // Runs until the main scene loads; the time since launch, or nothing within two seconds.
    std::optional<double> TimeToMainScene() {
        while (mainLoads == 0 && elapsed < 2) RunFor(engine::HeadlessWorld::kFrame);
        // Exact to one frame, since the loop goes frame by frame. The two-second limit counts from
        // Launch(), which resets elapsed, and not from this call.
        return mainLoads > 0 ? std::optional<double>(elapsed) : std::nullopt;
    }
    // Press and release fall in separate frames at a point measured once, so the button has to
    // stay in place for both. A click costs two frames of elapsed time.
    void Click(engine::Button& button) {
        const engine::Vector2 at = engine::RectTransformUtility::ScreenRect(button.transform()).center();
        input.PressMouse(at);
        RunFor(engine::HeadlessWorld::kFrame);
        input.ReleaseMouse(at);
        RunFor(engine::HeadlessWorld::kFrame);
    }
    // An empty result means no answer was ever stored, which a plain GetInt could not tell from a
    // stored refusal, 0.
    std::optional<int> Stored() {
        const std::string key = PrivacyManager::ConsentKey();
        return engine::Preferences::HasKey(key) ? std::optional<int>(engine::Preferences::GetInt(key))
                                                : std::nullopt;
    }
    int Count(const std::string& part) {
        int n = 0;
        // The comparison adds 1 for an entry that holds the part, however often it occurs in that
        // entry.
        for (const auto& entry : headless->log().Entries()) n += entry.text.find(part) != std::string::npos;
        return n;
    }

    // Members are destroyed in reverse order, so the services and the input outlive the world
    // declared below them.
    engine::ScriptedConsentService consent;
    engine::ScriptedAnalyticsService analytics;
    engine::ScriptedGameServices services;
    engine::InputInjector input;
    std::unique_ptr<engine::HeadlessWorld> headless;
    // Initialised while the fixture is constructed, before SetUp(), so app_ must already be set by
    // the base class's constructor.
    SceneBuilder builder{app_->sprites(), ZV_ASSET_DIR};
    PrivacyConsentScene::Objects scene;
    int mainLoads = 0;
    double elapsed = 0;
};

TEST_F(ConsentSceneTest, FirstLaunchAsksAfterHalfASecondAndLoadsTheMainSceneOnlyAfterAPress) {
    EXPECT_EQ(PrivacyManager::ConsentKey(), "PrivacyConsent_production");
    Launch();
    // 27 frames, three short of the half second; the 0.1 s below ends at 0.55 s, three frames past
    // it.
    RunFor(0.45);
    EXPECT_TRUE(scene.loadingPanel->activeSelf()) << "the question is still covered";
    EXPECT_GT(scene.mask->alpha(), 0.0f);
    RunFor(0.1);
    EXPECT_FALSE(scene.loadingPanel->activeSelf()) << "the question shows about 0.5 s after start";
    EXPECT_EQ(scene.mask->alpha(), 0.0f);
    EXPECT_FALSE(scene.mask->blocksRaycasts()) << "the faded mask must let the buttons be pressed";
    // Far longer than the half-second wait, so a load that came from the timer without an answer
    // would show up here.
    RunFor(3);
    EXPECT_EQ(mainLoads, 0);
    EXPECT_FALSE(Stored());

    Click(*scene.yes);  // a real press, through the event system
    RunFor(engine::HeadlessWorld::kFrame);
    EXPECT_EQ(mainLoads, 1);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(consent.state.analytics, ConsentStatus::Granted);
    EXPECT_EQ(consent.state.advertising, ConsentStatus::Unspecified)
        << "the advertising intent is left alone";
    EXPECT_TRUE(headless->log().Contains(LogLevel::Info, kGranted));
}

TEST_F(ConsentSceneTest, LaterLaunchesReplayTheStoredAnswerWithoutAsking) {
    struct Case {
        int stored;
        // The value expected in the preferences after the launch. A stored 2 is neither answer: it
        // counts as a refusal and is written back as 0, while 1 and 0 stay as they are.
        int rewritten;
        ConsentStatus analytics;
        const char* line;
    };
    for (const Case& c :
         {Case{1, 1, ConsentStatus::Granted, kGranted}, Case{0, 0, ConsentStatus::Denied, kRefused},
          Case{2, 0, ConsentStatus::Denied, kRefused}}) {
        SCOPED_TRACE(c.stored);
        // Stored before Launch(), because the first scene acts on it by itself. The consent state
        // is left from the case before, so the second case also shows a grant turning into a
        // refusal.
        engine::Preferences::SetInt(PrivacyManager::ConsentKey(), c.stored);
        Launch();
        RunFor(0.45);
        EXPECT_TRUE(scene.loadingPanel->activeSelf()) << "the loading panel stays up";
        const std::optional<double> loaded = TimeToMainScene();
        ASSERT_TRUE(loaded);
        // The time includes the 0.45 s already run, hence 0.5 and not 0.05. The tolerance is three
        // frames.
        EXPECT_NEAR(*loaded, 0.5, 0.05);
        EXPECT_EQ(Stored(), c.rewritten);
        EXPECT_EQ(consent.state.analytics, c.analytics);
        EXPECT_TRUE(headless->log().Contains(LogLevel::Info, c.line));
        EXPECT_EQ(mainLoads, 1);
    }
}

TEST_F(ConsentSceneTest, OnlyTheFirstPressCounts) {
    struct Case {
        bool firstYes, secondYes;
        int stored;
    };
    // Calls the gate directly: Click() needs two frames, so it could not put two answers into one.
    auto press = [this](bool yes) {
        if (yes) {
            scene.gate->SendData();
        } else {
            scene.gate->DONotSendData();
        }
    };
    for (const Case& c :
         {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 0}, Case{false, false, 0}}) {
        // Without this the answer of the case before would be replayed and the question would not
        // come up.
        engine::Preferences::DeleteKey(PrivacyManager::ConsentKey());
        Launch();
        RunFor(0.6);
        // Both inside one frame, as two buttons pressed together would be: the load waits for its end.
        bool pressed = false;
        const engine::HookId hook = headless->world().AddPhaseHook(engine::Phase::Events, [&] {
            // exchange returns the old value: false the first time, so the presses go through, and
            // true after that, so the hook does nothing more.
            if (std::exchange(pressed, true)) return;
            press(c.firstYes);
            press(c.secondYes);
        });
        RunFor(engine::HeadlessWorld::kFrame);
        // The hook refers to the locals pressed and c and has to go before this round of the loop
        // ends.
        headless->world().RemovePhaseHook(hook);
        // Leaves time for a second load, which the exact count below would catch.
        RunFor(0.2);
        EXPECT_EQ(mainLoads, 1);
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Count("Consent has"), 1);
    }
}

TEST_F(ConsentSceneTest, ADeletionRequestIsNotUndoneByTheNextLaunch) {
    engine::Preferences::SetInt(PrivacyManager::ConsentKey(), 1);
    Launch();
    ASSERT_TRUE(TimeToMainScene());
    ASSERT_NE(AnalyticsManager::Instance(), nullptr) << "it survives the scene change";
    AnalyticsManager::Instance()->RequestDataDeletion();
    EXPECT_EQ(analytics.deletions, 1);
    EXPECT_EQ(consent.state.analytics, ConsentStatus::Denied);

    // The same services and preferences meet a new world. The stored answer was 1 before the
    // request, so a refusal in this run shows that the request changed the stored answer too.
    Launch();
    ASSERT_TRUE(TimeToMainScene());
    EXPECT_EQ(consent.state.analytics, ConsentStatus::Denied);
    EXPECT_TRUE(headless->log().Contains(LogLevel::Info, kRefused));
    EXPECT_FALSE(headless->log().Contains(LogLevel::Info, kGranted));
}

TEST_F(ConsentSceneTest, AnalyticsStartsOncePerRunWhateverTheAnswer) {
    for (int stored : {1, 0, -1}) {
        SCOPED_TRACE(stored);
        // -1 stands for no stored answer: that run has to ask, and it is refused by hand after one
        // second, when the question is up.
        if (stored < 0) {
            engine::Preferences::DeleteKey(PrivacyManager::ConsentKey());
        } else {
            engine::Preferences::SetInt(PrivacyManager::ConsentKey(), stored);
        }
        // These lists outlive a launch; uncleared, the second run would be compared with the
        // entries of the first as well.
        analytics.environments.clear();
        analytics.events.clear();
        consent.state = {};  // the platform never asked before this run
        Launch();
        RunFor(1);
        if (stored < 0) scene.gate->DONotSendData();
        RunFor(1);
        EXPECT_EQ(Count(kAnalyticsStarted), 1);
        EXPECT_EQ(analytics.environments, std::vector<std::string>{"production"});
        // Only a granted run records its start.
        EXPECT_EQ(analytics.events.size(), stored == 1 ? 1u : 0u);
    }
}

TEST_F(ConsentSceneTest, IsLoggedInWhileTheServicesRefuseSaysNoAndLeavesTheLoggingToTheBackgroundSignIn) {
    services.status = engine::SignInStatus::NetworkError;
    Launch();
    RunFor(0.1);
    // Drops whatever the start has logged, so the lines below come from this check and the sign-in
    // behind it.
    headless->log().Clear();
    // Optional, so that a callback that has not run yet differs from the answer false.
    std::optional<bool> answer;
    scene.login->IsLoggedIn([&](bool signedIn) { answer = signedIn; });
    headless->Step();
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(headless->log().Entries().empty()) << "the check itself logs nothing";
    // The failure is logged one frame after the answer, and once.
    headless->Step();
    EXPECT_EQ(Count("[LoginManager] Sign-in to the game services failed: NetworkError"), 1);
    EXPECT_EQ(services.activations, 0);
}

TEST_F(ConsentSceneTest, SignInAnswersAfterTheFirstSceneIsGoneTouchNothing) {
    // Holds the answers back until Release(), which comes only after the main scene has replaced
    // the first one.
    services.answers.SetDeferred(true);
    engine::Preferences::SetInt(PrivacyManager::ConsentKey(), 0);
    Launch();
    ASSERT_TRUE(TimeToMainScene());
    ASSERT_GE(services.answers.held(), 2u) << "the start's sign-in and the decision's";
    services.answers.Release();
    RunFor(0.1);
    // One line for each authentication: no late answer is lost and none is logged twice.
    EXPECT_EQ(Count("[LoginManager] Signed in to the game services"),
              static_cast<int>(services.authentications));
}

}  // namespace
}  // namespace game
