#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

// The platform without a window or a desktop: reads the machine's facts from the system itself, names
// the per-user folder as the desktop does, takes the languages from the locale environment, and keeps
// what it was asked to do with the browser and the window instead of doing it, so tests can look.
class HeadlessPlatform : public Platform {
public:
    std::string OperatingSystemName() const override;
    SystemInfoData SystemInfo() const override;
    std::vector<std::string> PreferredLanguages() const override;
    std::filesystem::path UserDataFolder(const std::string& appName) const override;
    bool InternetReachable() override;
    void SetWindowTitle(const std::string& title) override { windowTitle_ = title; }
    bool SetWindowIcon(const std::filesystem::path& image) override;

    // What the game asked for, in order.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::string& windowTitle() const { return windowTitle_; }
    const std::filesystem::path& windowIcon() const { return windowIcon_; }

    // Test settings: fixed answers instead of the machine's.
    void SetInternetReachable(std::optional<bool> reachable) { reachable_ = reachable; }
    void SetPreferredLanguages(std::optional<std::vector<std::string>> codes) {
        languages_ = std::move(codes);
    }

protected:
    bool OpenWebPage(const std::string& url) override;

private:
    std::vector<std::string> openedUrls_;
    std::string windowTitle_;
    std::filesystem::path windowIcon_;
    std::optional<bool> reachable_;
    std::optional<std::vector<std::string>> languages_;
};

}  // namespace engine
