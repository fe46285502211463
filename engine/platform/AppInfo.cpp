#include "engine/platform/AppInfo.h"

#include <SDL.h>

namespace engine {

std::string AppInfo::Version() {
    return ZV_VERSION;
}

std::string AppInfo::Platform() {
    return SDL_GetPlatform();
}

}  // namespace engine
