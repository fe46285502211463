/*
 * Reads the machine description through the backend fixture's renderer and checks its system,
 * processor, memory and graphics fields.
 */
#include <SDL2/SDL.h>

#include "BackendFixture.h"
#include "engine/sdl/SystemInfo.h"

namespace engine {
namespace {

class SystemInfoTest : public BackendFixture {};

TEST_F(SystemInfoTest, NamesEveryPartOfTheMachine) {
    const SystemInfoData info = SystemInfo::Read(backend_->window().renderer());
    // A search limited to position 0 makes this a starts-with check.
    EXPECT_EQ(info.operatingSystem.rfind(SDL_GetPlatform(), 0), 0u) << info.operatingSystem;
    EXPECT_NE(info.processor.find("threads)"), std::string::npos) << info.processor;
    EXPECT_GT(info.memoryMB, 0);
    EXPECT_EQ(info.graphicsDevice, "software renderer");
}

}  // namespace
}  // namespace engine
