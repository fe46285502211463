/*
 * Takes GameApp through its life, from its options through Load and Start to its end, and checks
 * what it sets in state shared by the whole process: the window's title and icon, the app's name,
 * the effect names and the current store. Load reports failure by returning false with a text, so
 * the tests that go on to Start assert it first. Because that state is shared, a test brings its
 * own platform, preferences or data folder. The last test runs the real SDL backend twice for each
 * window size and compares how many pictures were rasterised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/LogCapture.h"
#include "engine/core/World.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/services/store/SandboxStore.h"
#include "engine/ui/MaterialEffects.h"
#include "game/scene/GameApp.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

TEST(GameApp, StartsWithTheGamesNameIconAndLooks) {
    engine::Preferences::UseMemory();
    engine::HeadlessPlatform platform;
    engine::Platform::Install(&platform);
    {
        // The inner block ends the world and then the app while the platform is still installed.
        // The checks after it read what the platform recorded and the names that remain once the
        // app has gone.
        GameApp app(GameApp::Options{ZV_ASSET_DIR, {}});
        std::string error;
        ASSERT_TRUE(app.Load(&error)) << error;
        engine::HeadlessWorld headless;
        app.Start(headless.world());
        headless.Step();
    }
    engine::Platform::Install(nullptr);
    EXPECT_EQ(platform.windowTitle(), "Zimbrel Vrel");
    EXPECT_EQ(platform.windowIcon(), std::filesystem::path(ZV_ASSET_DIR) / "sprites" / "ui" / "app_icon.svg");
    EXPECT_EQ(engine::AppInfo::Name(), "Zimbrel Vrel");
    EXPECT_EQ(engine::MaterialEffects::Names().brightness, "_HsvBright");
    EXPECT_EQ(engine::MaterialEffects::Names().shineLocation, "_ShineLocation");
}

// The store is the desktop one (nothing connected) unless the sandbox is asked for; the sandbox sells the
// products of the store configuration beside the catalogue, and goes with the app.
TEST(GameApp, ChoosesTheSandboxStoreOnlyWhenAskedAndKeepsItWhileItLives) {
    for (bool sandbox : {false, true}) {
        SCOPED_TRACE(sandbox);
        GameApp::Options options{ZV_ASSET_DIR, {}};
        options.sandboxStore = sandbox;
        {
            GameApp app(options);
            std::string error;
            ASSERT_TRUE(app.Load(&error)) << error;
            engine::StoreService& store = engine::StoreService::Current();
            EXPECT_STREQ(store.Name(), sandbox ? "sandbox" : "desktop");
            if (sandbox) {
                // static_cast checks nothing at run time, so it belongs only in the branch where
                // the sandbox was asked for.
                const auto& products = static_cast<engine::SandboxStore&>(store).products();
                ASSERT_EQ(products.size(), 1u);
                EXPECT_EQ(products[0].sells, "cash");
                EXPECT_EQ(products[0].price, "$0.99");
            }
        }
        // Read after the block, when the app has been destroyed: the desktop store is current
        // again.
        EXPECT_STREQ(engine::StoreService::Current().Name(), "desktop");
    }
}

TEST(GameApp, ReadsOnlyTheAssetFolderItIsGiven) {
    engine::LogCapture log;
    const std::filesystem::path nowhere = std::filesystem::path(ZV_TEST_DATA_DIR) / "no-such-assets";
    GameApp app(GameApp::Options{nowhere, {}});
    std::string error;
    EXPECT_FALSE(app.Load(&error));
    // The path in the message shows that Load looked in the folder from the options and not in a
    // default one.
    EXPECT_NE(error.find((nowhere / "catalogue").string()), std::string::npos) << error;
}

// The main menu's large pictures, named while a first launch loads, are rasterised then and are the very
// ones its first frame draws (none is rasterised again), at the reference size and at one that rounds.
TEST(GameApp, TheFirstScreenNamedWhileLoadingIsNotRasterisedAgain) {
    engine::SdlWindow::UsePureSoftware();
    const std::filesystem::path folder = engine::DataFolder::Path();
    // 1366 x 768 is not quite 16:9: the scales from 1920 x 1080 are 0.7115 across and 0.7111 down,
    // so picture sizes come out fractional.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
        // Indexed by foresee: 0 holds the run that names nothing ahead, 1 the run that does.
        uint64_t rasterised[2] = {0, 0};
        for (const bool foresee : {false, true}) {
            engine::Preferences::UseMemory();
            const std::filesystem::path data =
                folder / ("first-screen-" + std::to_string(width) + (foresee ? "-foreseen" : ""));
            // Each of the four runs starts with an empty folder of its own, since pictures cached
            // on disk by an earlier run would lower the count.
            std::filesystem::remove_all(data);
            engine::DataFolder::Override(data);
            engine::BackendOptions options;
            options.window.width = width;
            options.window.height = height;
            options.window.vsync = false;
            options.assets = ZV_ASSET_DIR;
            std::string error;
            auto backend = engine::SdlBackend::Create(options, &error);
            if (!backend) GTEST_SKIP() << "SDL cannot make an offscreen software renderer: " << error;
            GameApp::Options appOptions{ZV_ASSET_DIR, {}};
            appOptions.straightToMainScene = foresee;
            GameApp app(appOptions);
            ASSERT_TRUE(app.Load(&error)) << error;
            // The backend is made before the app loads, so this cache is there to take the
            // pictures Load names.
            engine::SpriteCache& sprites = backend->sprites();
            sprites.FlushDiskCache();  // waits for the pictures named
            // Counted before any frame: the two pictures are ready when named ahead, and nothing
            // has been rasterised otherwise.
            EXPECT_EQ(sprites.picturesRasterised(), foresee ? 2u : 0u) << width;
            {
                engine::World world;
                app.Start(world, false);
                backend->Attach(world);
                world.Step(1.0f / 60.0f);
                backend->Detach();
            }
            rasterised[foresee] = sprites.picturesRasterised();
        }
        // The totals include the first frame. Had that frame not used the two pictures made ahead,
        // the second run would count more than the first.
        EXPECT_EQ(rasterised[1], rasterised[0]) << width << " x " << height;
    }
    engine::DataFolder::Override(folder);
}

}  // namespace
}  // namespace game
