/*
 * Answers the platform questions from SystemFacts and the environment, with no display needed.
 * Languages and reachability first look at an optional that tests can set, and ask the machine
 * only while it is empty. Requests to open a page or set the icon are stored in members for the
 * accessors to hand back.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/SystemFacts.h"

namespace engine {

std::string HeadlessPlatform::OperatingSystemName() const {
    return SystemFacts::OperatingSystemName();
}

SystemInfoData HeadlessPlatform::SystemInfo() const {
    SystemInfoData d;
    d.operatingSystem = SystemFacts::OperatingSystem();
    d.processor = SystemFacts::Processor();
    d.memoryMB = SystemFacts::MemoryMB();
    d.graphicsDevice = "none";
    return d;
}

std::vector<std::string> HeadlessPlatform::PreferredLanguages() const {
    return languages_ ? *languages_ : SystemFacts::LocaleLanguages();
}

std::filesystem::path HeadlessPlatform::UserDataFolder(const std::string& appName) const {
    // Joining an empty name would give the data folder all programs share. DataFolder takes the
    // empty path as not known yet and asks again.
    if (appName.empty()) return {};
    // The desktop's rule for per-user data: $XDG_DATA_HOME, else ~/.local/share.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/')
        return std::filesystem::path(data) / appName;
    // Also reached when XDG_DATA_HOME is a relative path, which is ignored.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return {};
}

bool HeadlessPlatform::InternetReachable() {
    return reachable_ ? *reachable_ : SystemFacts::NetworkInterfaceUp();
}

bool HeadlessPlatform::SetWindowIcon(const std::filesystem::path& image) {
    std::error_code error;
    // On a refusal, the icon stored earlier stays.
    if (!std::filesystem::is_regular_file(image, error)) {
        Log::Warning("The window icon " + image.string() + " cannot be read");
        return false;
    }
    windowIcon_ = image;
    return true;
}

bool HeadlessPlatform::OpenWebPage(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

}  // namespace engine
