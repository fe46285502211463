#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
bool InterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the request try and fail on its own
    bool up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        const int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}
}  // namespace

bool SdlPlatform::OpenUrl(const std::string& url) {
    // Only web pages: the system's opener would also run "file:" paths and other schemes' handlers.
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open the web address " + url + ": " + SDL_GetError());
    return false;
}

bool SdlPlatform::IsWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // No spaces or control characters: the address goes to another program as one argument.
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void SdlPlatform::Quit() {
    if (World* w = World::CurrentOrNull()) w->Quit();
}

bool SdlPlatform::InternetReachable() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point checked{};
    static bool reachable = true;
    const auto now = Clock::now();
    if (checked == Clock::time_point{} || now - checked > std::chrono::seconds(2)) {
        reachable = InterfaceUp();
        checked = now;
    }
    return reachable;
}

}  // namespace engine
