#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Preferences.h"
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

TEST(GameApp, ReadsOnlyTheAssetFolderItIsGiven) {
    engine::LogCapture log;
    const std::filesystem::path nowhere = std::filesystem::path(ZV_TEST_DATA_DIR) / "no-such-assets";
    GameApp app(GameApp::Options{nowhere, {}});
    std::string error;
    EXPECT_FALSE(app.Load(&error));
    EXPECT_NE(error.find((nowhere / "catalogue").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace game
