// The main scene as built: it names only sprites and terms that exist, keeps its pieces on screen from
// 4:3 to 21:9 and in a square window, changes between its screens without a warning, and its pause menu
// reaches the settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/core/LogCapture.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/services/http/HttpClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/GameManager.h"
#include "game/day/LocationManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/scene/GameApp.h"
#include "game/scene/MainGameScene.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"
#include "game/screens/AnimatedPanel.h"
#include "game/screens/UIElement.h"
#include "game/screens/UIManager.h"
#include "game/services/BugReportSystem.h"
#include "game/services/PlayerNotice.h"
#include "support/HeadlessWorld.h"
#include "support/LoadedApp.h"
#include "support/TestHttpsServer.h"
#include "support/TestTemp.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;

// A file that is missing, unreadable or not a list gives an empty set, so callers assert that the
// set is not empty. Entries that are not strings are skipped and duplicates fall together.
std::set<std::string> JsonList(const std::string& file) {
    std::set<std::string> out;
    const auto text = engine::Files::ReadText(std::string(ZV_ASSET_DIR) + "/" + file);
    if (!text) return out;
    // With false as the last argument a syntax error does not throw; it gives a discarded value,
    // which the is_array test below turns into the empty set.
    const nlohmann::ordered_json list = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!list.is_array()) return out;
    for (const auto& id : list) {
        if (id.is_string()) out.insert(id.get<std::string>());
    }
    return out;
}

// Collects the keys of the "terms" object and ignores the translations. Like JsonList, it answers
// any failure with an empty set.
std::set<std::string> EnglishTerms() {
    std::set<std::string> out;
    const auto text = engine::Files::ReadText(std::string(ZV_ASSET_DIR) + "/localization/en.json");
    if (!text) return out;
    const nlohmann::ordered_json table = nlohmann::ordered_json::parse(*text, nullptr, false);
    // The contains test has to come first: operator[] on a const object may not be used with a key
    // that is absent.
    if (!table.is_object() || !table.contains("terms")) return out;
    for (const auto& [term, value] : table["terms"].items()) out.insert(term);
    return out;
}

// The first object of that name at or below root, depth first; null when there is none.
engine::Object* FindNamed(engine::Object& root, const std::string& name) {
    if (root.name() == name) return &root;
    // Children are tried in their order and each branch is searched to its end before the next, so
    // among equal names the earliest wins. Activity is not asked about, so hidden objects are
    // found too.
    for (int i = 0; i < root.childCount(); ++i) {
        if (engine::Object* found = FindNamed(*root.GetChild(i), name)) return found;
    }
    return nullptr;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// In screen pixels at the moment of the call: x 100 and width 40 give 120. For anything that moves
// or is laid out again it must be asked anew.
Vector2 Center(const engine::RectTransform& rect) {
    const Rect r = engine::RectTransformUtility::ScreenRect(rect);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Each test starts with a main scene of its own, built from the loaded catalogue and already one
// frame old. The scene's pointers lead into headless and are good only while that world lives.
class MainSceneTest : public testing::LoadedApp {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test's body, which would otherwise use
        // a scene that was not built.
        ASSERT_TRUE(loaded_);
        // Comes before the build so that the scene starts from default settings and not from
        // values stored on the machine; the pause-menu test counts on the labels being shown at
        // first.
        engine::Preferences::UseMemory();
        headless = std::make_unique<engine::HeadlessWorld>();
        headless->BuildScene(
            [this](engine::Scene&) { scene = MainGameScene::Build(builder, app_->catalogue()); });
        headless->Step();
    }

    // The centre is taken once, and press and release each get a frame. A target that moves in
    // between can be missed, and nothing here reports that; the test sees it only by the missing
    // effect.
    void Click(const engine::RectTransform& rect) {
        const Vector2 at = Center(rect);
        input.PressMouse(at);
        headless->Step();
        input.ReleaseMouse(at);
        headless->Step();
    }

    engine::InputInjector input;  // before the world: it resets the input and sets a 1920 x 1080 screen
    std::unique_ptr<engine::HeadlessWorld> headless;
    // Keeps a record of the sprite ids and terms it is given while building, which the first test
    // compares with the asset files.
    SceneBuilder builder{app_->sprites(), ZV_ASSET_DIR};
    MainGameScene::Objects scene;
};

TEST_F(MainSceneTest, NamesOnlySpritesOfTheSetAndTermsOfTheTables) {
    std::set<std::string> sprites = JsonList("sprites/scene_sprites.json");
    const std::set<std::string> manifest = JsonList("catalogue/sprite_manifest.json");
    // A sprite may come from either list, so the ids are looked up in the union of both.
    sprites.insert(manifest.begin(), manifest.end());
    ASSERT_FALSE(sprites.empty());
    const std::set<std::string> terms = EnglishTerms();
    ASSERT_FALSE(terms.empty());

    // Without this an empty record would let the loop pass with nothing checked; the terms get the
    // same guard below.
    ASSERT_FALSE(builder.spriteIds().empty());
    for (const std::string& id : builder.spriteIds()) {
        // Two separate demands: the id stands in a list, and the sprite set finds a file for it. A
        // listed sprite whose file is absent fails only the second.
        EXPECT_TRUE(sprites.count(id)) << "sprite " << id << " is in neither sprite list";
        EXPECT_TRUE(app_->sprites().Exists(id)) << "sprite " << id << " has no file";
    }
    ASSERT_FALSE(builder.terms().empty());
    for (const std::string& term : builder.terms()) EXPECT_TRUE(terms.count(term)) << "term " << term;
    EXPECT_FALSE(headless->log().ContainsPart(engine::LogLevel::Warning, "not in the sprite set"));
}

// A bold font that is missing or not a font is one warning naming the file (bold text then draws regular).
TEST(SceneBuilderFonts, AnUnreadableBoldFontIsAWarningNamingTheFile) {
    for (const std::filesystem::path& assets : {std::filesystem::path(ZV_TEST_DATA_DIR) / "broken_bold",
                                                std::filesystem::path(ZV_TEST_DATA_DIR) / "no_such_assets"}) {
        // Created before the builder, whose construction gives the warning, and anew for each
        // folder, so that one case cannot pass on the other's line.
        engine::LogCapture log;
        SceneSprites sprites(assets / "sprites");
        SceneBuilder builder(sprites, assets);
        EXPECT_EQ(builder.boldFont(), nullptr);
        const std::string font = (assets / "fonts" / "ZimbrelSans-Bold.ttf").string();
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, font)) << assets;
    }
}

TEST_F(MainSceneTest, KeepsItsPiecesOnScreenFrom4to3To21to9AndSquare) {
    struct Size {
        int width, height;
    };
    // The ratios run from 1.33 (1024 x 768) through 1.6 and 1.78 to 2.39 (3440 x 1440), with the
    // square window last.
    const Size sizes[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {2560, 1080}, {3440, 1440}, {1080, 1080}};
    // Switched on directly and not through the game: this test measures the layout and runs no
    // frames.
    scene.pauseMenu.menu->SetActive(true);
    engine::Object* banner = FindNamed(*scene.pauseMenu.menu, "Ribbon");
    ASSERT_NE(banner, nullptr);
    engine::Object* wall = FindNamed(scene.preparation.panel->gameObject(), "Wall");
    engine::Object* table = FindNamed(scene.preparation.panel->gameObject(), "Table");
    ASSERT_TRUE(wall && table);
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::Set(size.width, size.height);
        // As no frame runs here, the canvases are brought up to the new size by hand; the
        // rectangles read below would otherwise belong to the size before.
        engine::Canvas::ForceUpdateCanvases();
        const Rect screen{0, 0, float(size.width), float(size.height)};
        // Allows half a pixel on each side for rounding: a left edge at -0.4 passes and one at
        // -0.6 fails.
        auto inside = [&](const engine::RectTransform& rect, const char* what) {
            const Rect r = engine::RectTransformUtility::ScreenRect(rect);
            EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= screen.width + 0.5f &&
                        r.yMax() <= screen.height + 0.5f)
                << what << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        };

        // The reverse of inside: a backdrop has to reach or pass all four edges, again give or
        // take half a pixel, so one larger than the screen is fine.
        for (const LocationSceneBinding& city : LocationManager::Instance()->_sceneBindings) {
            const Rect r =
                engine::RectTransformUtility::ScreenRect(city.nightBackgroundCanvasGroup->transform());
            EXPECT_TRUE(r.xMin() <= 0.5f && r.yMin() <= 0.5f && r.xMax() >= screen.width - 0.5f &&
                        r.yMax() >= screen.height - 0.5f)
                << "the backdrop leaves an edge of the screen bare";
        }
        for (UIElement* element : scene.uiManager->uIElements) {
            // Puts the element at the two ends of its slide without playing the slide, first where
            // it is shown and then where it is hidden.
            element->rectTransform->SetAnchoredPosition(element->visibleAnchorPosition);
            inside(*element->rectTransform, element->gameObject().name().c_str());
            element->rectTransform->SetAnchoredPosition(element->HiddenAnchorPosition());
            // y grows upwards, so a lower edge at or above the screen's height means the element
            // is wholly past the top. The loop leaves the elements in their hidden places, so a
            // later check that needs one in sight must put it back, as the clock's does.
            EXPECT_GE(engine::RectTransformUtility::ScreenRect(*element->rectTransform).yMin(), screen.height)
                << element->gameObject().name() << " still shows when hidden";
        }
        inside(scene.mainMenu.tapText->transform(), "tap to start");
        inside(scene.mainMenu.settingsButton->transform(), "settings button");
        // The parent is measured because the whole card has to fit, not just the button on it.
        inside(*scene.newDay.newDayButton->transform().parent(), "new-day card");
        inside(*scene.endOfDay.prepareButton->transform().parent(), "end-of-day card");
        inside(*scene.pauseMenu.versionText->transform().parent(), "pause menu");
        inside(banner->transform(), "pause banner");
        // The pause menu opens over a running day: its banner leaves the clock in sight.
        scene.hud.clock->rectTransform->SetAnchoredPosition(scene.hud.clock->visibleAnchorPosition);
        EXPECT_FALSE(Overlap(engine::RectTransformUtility::ScreenRect(banner->transform()),
                             engine::RectTransformUtility::ScreenRect(*scene.hud.clock->rectTransform)))
            << "the pause banner covers the clock";
        // The preparation wall reaches down behind the table.
        EXPECT_LE(engine::RectTransformUtility::ScreenRect(wall->transform()).yMin(),
                  engine::RectTransformUtility::ScreenRect(table->transform()).yMax())
            << "the backdrop shows between the wall and the table";
        inside(scene.preparation.closeButton->transform(), "back to the counter");
    }
}

TEST_F(MainSceneTest, ChangesBetweenItsScreensWithoutAWarning) {
    // Passes through the customer screen twice, once from the new day and once back from the
    // preparation table, and ends where the game starts.
    const ScreenID road[] = {ScreenID::NewDay,   ScreenID::Customer, ScreenID::Preparation,
                             ScreenID::Customer, ScreenID::EndOfDay, ScreenID::NewDay,
                             ScreenID::MainMenu};
    UIManager& ui = *scene.uiManager;
    // Drops the lines from building the scene, so the check at the end speaks only for the screen
    // changes.
    headless->log().Clear();
    for (ScreenID id : road) {
        SCOPED_TRACE(EnumMemberName(id));
        // An active sequence shows that the change really began; without it the states below could
        // be left over from the screen before.
        ASSERT_TRUE(ui.OpenScreen(id, false).IsActive());
        headless->Step(90);  // 1.5 s: every slide and fade has ended
        ASSERT_NE(ui.previousScreen, nullptr);
        // Once a change has ended, previousScreen holds the screen just opened, not the one that
        // was left.
        EXPECT_EQ(ui.previousScreen->screenId, id);
        EXPECT_FLOAT_EQ(ui.previousScreen->canvasGroup->alpha(), 1.0f);
        EXPECT_EQ(ui.previousScreen->rectTransform->anchoredPosition(), Vector2(0, 0));
        for (UIElement* element : ui.uIElements) {
            // The element's own rule for this screen is the expectation, so elements shared by two
            // screens are checked for staying as well as for coming and going.
            const bool shown = element->IsVisibleIn(id);
            EXPECT_EQ(element->state, shown ? UIElementState::Visible : UIElementState::Hidden)
                << element->gameObject().name();
        }
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(headless->log().Texts(engine::LogLevel::Warning).empty())
        << headless->log().Texts(engine::LogLevel::Warning).front();
}

TEST_F(MainSceneTest, PauseMenuReachesTheSettings) {
    GameManager& game = *scene.gameManager;
    input.SetDevices(true, true, false, false);
    // Key down and key up each get a frame of their own, as a click does.
    input.KeyDown(engine::Key::Escape);
    headless->Step();
    input.KeyUp(engine::Key::Escape);
    headless->Step();
    ASSERT_TRUE(scene.pauseMenu.menu->activeSelf());
    EXPECT_FALSE(game.isPlaying());

    // The labels start shown (the default); a click turns them off and stores it. Every jar has one.
    ASSERT_TRUE(scene.pauseMenu.containerLabelsToggle->isOn());
    ASSERT_EQ(scene.table.containerLabels.size(), scene.table.ingredientContainers.size() + 1)
        << "and the milk";
    EXPECT_TRUE(scene.table.containerLabels.front()->activeSelf());
    Click(scene.pauseMenu.containerLabelsToggle->transform());
    EXPECT_FALSE(scene.pauseMenu.containerLabelsToggle->isOn());
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(engine::Preferences::GetInt(GameManager::ContainerLabelKey(), -1), 0);
    EXPECT_FALSE(scene.preparation.containerLabelsText->gameObject().activeSelf());
    for (const engine::Object* label : scene.table.containerLabels) EXPECT_FALSE(label->activeSelf());

    // A click a quarter along the track sets about a quarter of the volume.
    engine::Slider& slider = *scene.pauseMenu.masterVolumeSlider;
    // The handle's parent is the stretch the handle travels along, so a quarter of its width
    // should stand for a quarter of the value.
    const Rect track = engine::RectTransformUtility::ScreenRect(*slider.handleRect()->parent());
    const Vector2 at{track.x + track.width * 0.25f, track.y + track.height * 0.5f};
    input.PressMouse(at);
    headless->Step();
    input.ReleaseMouse(at);
    headless->Step();
    EXPECT_NEAR(slider.value(), 0.25f, 0.02f);
    // Compared with the slider's own value and not with 0.25, because the click is only about a
    // quarter while the stored volume must match the slider closely.
    EXPECT_NEAR(engine::Preferences::GetFloat(GameManager::MasterVolumeKey(), -1), slider.value(), 1e-6f);

    Click(scene.pauseMenu.closeButton->transform());
    EXPECT_FALSE(scene.pauseMenu.menu->activeSelf());
    EXPECT_TRUE(game.isPlaying());
}

TEST_F(MainSceneTest, ThePauseMenusBugFormSendsAReportAndShowsTheThankYou) {
    // The process id in the folder's name keeps test processes that run side by side out of each
    // other's files.
    engine::TestHttpsServer server(engine::TestTemp() / ("zv_scene_hook_" + std::to_string(::getpid())));
    server.Route("/hook", {204, "", "", 0, false});
    // The client has to accept the test server's own certificate before the form sends; the call
    // with an empty value further down takes that back.
    engine::HttpClient::TrustOnlyForTests(server.certificate());
    ::setenv(BugReportSystem::kWebhookEnvironmentVariable, server.Url("/hook").c_str(), 1);
    input.SetDevices(true, true, false, false);
    input.KeyDown(engine::Key::Escape);
    headless->Step();
    input.KeyUp(engine::Key::Escape);
    headless->Step();
    const SupportToolsBuilder::Objects& tools = scene.supportTools;
    Click(tools.bugButton->transform());
    ASSERT_TRUE(tools.form->activeInHierarchy());
    // With no message written yet there is nothing to send, so the button is off until the text
    // arrives.
    EXPECT_FALSE(tools.sendButton->interactable());

    // The click gives the field the focus; text typed without it would have no field to go to.
    Click(tools.messageField->transform());
    input.Type("The tea went cold");
    headless->Step();
    EXPECT_EQ(tools.messageField->text(), "The tea went cold");
    Click(tools.sendButton->transform());
    // The request travels in real time while the form moves on only with frames, so the loop does
    // both: it sleeps 5 ms, then steps. Ten seconds is the limit if no answer comes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tools.bugReports->isSending && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        headless->Step();
    }
    headless->Step();
    ::unsetenv(BugReportSystem::kWebhookEnvironmentVariable);
    // Put back before the fatal checks below, which would leave the test at once.
    engine::HttpClient::TrustOnlyForTests({});
    // Fatal because the next line reads the first entry. It also catches a form that gave up
    // without sending and one that sent twice.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].body.find("The tea went cold"), std::string::npos);
    ASSERT_TRUE(tools.notice->gameObject().activeInHierarchy());
    EXPECT_EQ(tools.notice->shownTerm(), "WarningMesseges/THANK_YOU_BUG_WARN");
    EXPECT_EQ(tools.notice->gameObject().GetComponentInChildren<engine::Text>()->text(),
              "Thank you! Your report was sent.");
    // Turns the show time into frames at 60 a second and adds two to be past the end: a time of 3
    // s would mean 182 frames.
    headless->Step(static_cast<int>(PlayerNotice::kShowSeconds * 60) + 2);
    EXPECT_FALSE(tools.notice->gameObject().activeSelf());
}

TEST_F(MainSceneTest, ClockHandsShowTheGameTime) {
    engine::Object* hour = FindNamed(scene.hud.clock->gameObject(), "HourHand");
    engine::Object* minute = FindNamed(scene.hud.clock->gameObject(), "MinuteHand");
    ASSERT_TRUE(hour && minute);
    struct Case {
        int hour, minute;
        float hourTurn, minuteTurn;  // clockwise from twelve
    };
    // The hour hand turns 30 degrees an hour and half a degree a minute, the minute hand 6 degrees
    // a minute. 15:30 is 3 x 30 + 15 = 105 and 30 x 6 = 180; 12:45 starts again from zero, giving
    // 22.5 and 270.
    const Case cases[] = {{9, 0, 270, 0}, {15, 30, 105, 180}, {12, 45, 22.5f, 270}};
    for (const Case& c : cases) {
        scene.gameManager->SetDayGameTime(1, c.hour, c.minute);
        headless->Step();
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        // Positive rotation runs counter-clockwise, hence the minus before the clockwise angle.
        EXPECT_FLOAT_EQ(hour->transform().localRotationZ(), -c.hourTurn);
        EXPECT_FLOAT_EQ(minute->transform().localRotationZ(), -c.minuteTurn);
    }
}

TEST_F(MainSceneTest, InvitesAClickWithAMouseAndATapAfterATouch) {
    engine::LocalizedText& invitation = *SceneBuilder::LocaliserOf(*scene.mainMenu.tapText);
    const std::set<std::string> terms = EnglishTerms();
    input.SetDevices(true, true, false, true);
    headless->Step();
    EXPECT_EQ(invitation.term(), "MainMenu/ClickToStart");
    EXPECT_EQ(scene.mainMenu.tapText->text(), "Click to start");
    // The device used last decides the wording, although the mouse is still there after the touch.
    input.TouchDown(0, {10, 10});
    headless->Step();
    input.TouchUp(0, {10, 10});
    headless->Step();
    EXPECT_EQ(invitation.term(), "MainMenu/TapToStart");
    input.PressMouse({10, 10});
    headless->Step();
    // Checked before the release: the press alone is enough to bring the mouse's wording back.
    EXPECT_EQ(invitation.term(), "MainMenu/ClickToStart");
    input.ReleaseMouse({10, 10});
    // Without a mouse there is only the tap.
    input.SetDevices(false, false, false, true);
    headless->Step();
    EXPECT_EQ(invitation.term(), "MainMenu/TapToStart");
    EXPECT_TRUE(terms.count("MainMenu/ClickToStart"));
}

// A saved later day: the main-menu tap brings the new-day screen, and a click on its button while that
// screen still arrives must still lead to the customer screen; the clock never runs behind another one.
TEST_F(MainSceneTest, NewDayClickDuringTheScreenChangeStillOpensTheCustomerScreen) {
    GameManager& game = *scene.gameManager;
    UIManager& ui = *scene.uiManager;
    // Written to the loaded save before the tap, which reads it to choose the new-day screen.
    DataManager::GameData()->SetDayGameTime(DayGameTime(2, 7, 30));
    DataManager::GameData()->comicData.seenComicPages.push_back(ComicPage::IntroductionToGameErbilCity);
    // A returning player: today's reward taken, the first tutorial seen.
    DataManager::GameData()->dailyLogin.isRewardClaimedToday = true;
    DataManager::GameData()->tutorialData.MarkCompleted(TutorialID::ExplainCustomerCardsAndTakingOrders);
    Click(scene.mainMenu.tapArea->transform());
    ASSERT_EQ(ui.currentScreenId, ScreenID::NewDay);
    // The button slides in with its screen: click it once it moves slowly enough for a press and a
    // release to land on it, the change still running.
    const engine::RectTransform& button = scene.newDay.newDayButton->transform();
    float lastY = Center(button).y;
    // Starts with a huge step so that the loop runs at all, then measures how far the button moved
    // in each frame. It stops at 20 pixels or less, or when the change has ended.
    for (float step = 1e9f; ui.transitionSequence.IsActive() && step > 20.0f;) {
        headless->Step();
        step = std::abs(Center(button).y - lastY);
        lastY = Center(button).y;
    }
    // Had the change already ended, the click would come too late to test what this case is about.
    ASSERT_TRUE(ui.transitionSequence.IsActive());
    Click(button);
    for (int frame = 0; frame < 240; ++frame) {
        headless->Step();
        // Looked at in each of the 240 frames, four seconds, because a clock that ran too early
        // for a moment would no longer show at the end.
        if (game.isTimeProgressing()) {
            EXPECT_EQ(ui.currentScreenId, ScreenID::Customer) << "the clock runs behind another screen";
        }
    }
    EXPECT_EQ(ui.currentScreenId, ScreenID::Customer);
    EXPECT_TRUE(game.isTimeProgressing());
    // The save stood at day 2, so 3 means that the click began one new day and not two.
    EXPECT_EQ(DataManager::GameData()->GetDayGameTime().day, 3);
}

TEST_F(MainSceneTest, ShowsAFloatingAmountWhereCashIsEarned) {
    GameManager& game = *scene.gameManager;
    headless->log().Clear();
    game.AddCashAmount(50, {400, 300}, nullptr);
    headless->Step(60);
    // The scene starts with 500, so the 50 just added make 550.
    EXPECT_EQ(scene.hud.cashText->text(), "550");
    int floating = 0;
    for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>(true)) {
        // The counter itself is left out, so only a separate text with the amount counts, and
        // there must be exactly one.
        if (text != scene.hud.cashText && text->text().find("+50") != std::string::npos) ++floating;
    }
    EXPECT_EQ(floating, 1);
    EXPECT_TRUE(headless->log().Texts(engine::LogLevel::Warning).empty())
        << headless->log().Texts(engine::LogLevel::Warning).front();
}

}  // namespace
}  // namespace game
