#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The platform on a desktop through SDL: the browser, the window's title and icon, the user's locales, the
// graphics device's name. The backend makes one for its window and installs it for as long as it lives.
// Main thread only.
class SdlPlatform : public Platform {
public:
    SdlPlatform(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    std::string OperatingSystemName() const override;
    SystemInfoData SystemInfo() const override;
    std::vector<std::string> PreferredLanguages() const override;
    std::filesystem::path UserDataFolder(const std::string& appName) const override;
    bool InternetReachable() override;
    void SetWindowTitle(const std::string& title) override;
    bool SetWindowIcon(const std::filesystem::path& image) override;
    void Foresee(const std::vector<ForeseenPicture>& pictures) override;
    // Who prepares foreseen pictures (the backend's drawing).
    void SetForeseer(std::function<void(const std::vector<ForeseenPicture>&)> foreseer) {
        foreseer_ = std::move(foreseer);
    }

protected:
    bool OpenWebPage(const std::string& url) override;

private:
    std::string GraphicsDevice() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::function<void(const std::vector<ForeseenPicture>&)> foreseer_;
};

}  // namespace engine
