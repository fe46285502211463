/*
 * Checks the platform object reached through the backend against SDL's own answers, fixed strings
 * and captured warnings.
 */
#include <SDL2/SDL.h>

#include "BackendFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine {
namespace {

class SdlPlatformTest : public BackendFixture {};

TEST_F(SdlPlatformTest, IsTheCurrentPlatformWhileTheBackendLives) {
    EXPECT_EQ(&Platform::Current(), &backend_->platform());
}

TEST_F(SdlPlatformTest, NamesEveryPartOfTheMachine) {
    const SystemInfoData info = backend_->platform().SystemInfo();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and lets more text, such as a version, follow.
    EXPECT_EQ(info.operatingSystem.rfind(SDL_GetPlatform(), 0), 0u) << info.operatingSystem;
    EXPECT_NE(info.processor.find("threads)"), std::string::npos) << info.processor;
    EXPECT_GT(info.memoryMB, 0);
    EXPECT_EQ(info.graphicsDevice, "software renderer");
    EXPECT_EQ(backend_->platform().OperatingSystemName(), "Linux");
}

TEST_F(SdlPlatformTest, GivesTheWindowItsTitleAndIcon) {
    SdlPlatform& platform = backend_->platform();
    platform.SetWindowTitle("Title From The Game");
    EXPECT_STREQ(SDL_GetWindowTitle(backend_->window().window()), "Title From The Game");
    EXPECT_TRUE(platform.SetWindowIcon(folder_ / "sprites" / "ui" / "red.svg"));
    // Capture starts after the icon that loads, so the warning found below comes from the missing
    // one.
    LogCapture log;
    EXPECT_FALSE(platform.SetWindowIcon(folder_ / "sprites" / "ui" / "gone.svg"));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "The window icon "));
    // A file address must be refused, which shows as a false result.
    EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
}

}  // namespace
}  // namespace engine
