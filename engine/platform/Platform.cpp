#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

namespace {
Platform* installed = nullptr;
}  // namespace

Platform& Platform::Current() {
    static HeadlessPlatform* headless = new HeadlessPlatform();  // outlives static destructors that may log
    return installed ? *installed : *headless;
}

void Platform::Install(Platform* platform) {
    installed = platform;
}

bool Platform::OpenUrl(const std::string& url) {
    // Only web pages: the system's opener would also run "file:" paths and other schemes' handlers.
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return OpenWebPage(url);
}

bool Platform::IsWebAddress(const std::string& url) {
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

}  // namespace engine
