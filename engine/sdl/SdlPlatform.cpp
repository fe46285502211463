/*
 * Answers the engine's platform questions through SDL and SystemFacts: system details, languages,
 * the user data folder, the window's title and icon, and web links. The window and renderer
 * pointers are checked before use, so title and icon calls without a window change nothing.
 * Failures come back as empty or "unknown" values or as false, with a logged warning for icons and
 * links. Strings and lists that SDL allocates are copied and freed before returning.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/SystemFacts.h"

namespace engine {

std::string SdlPlatform::OperatingSystemName() const {
    return SDL_GetPlatform();
}

SystemInfoData SdlPlatform::SystemInfo() const {
    SystemInfoData d;
    d.operatingSystem = SystemFacts::OperatingSystem();
    d.processor = SystemFacts::Processor();
    d.memoryMB = SDL_GetSystemRAM();
    d.graphicsDevice = GraphicsDevice();
    return d;
}

// Matches by prefix, so "opengles2" also asks the driver. Any other renderer, or a driver that
// gives no name, yields text such as "direct3d renderer".
std::string SdlPlatform::GraphicsDevice() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    const std::string rendererName = info.name ? info.name : "unknown";
    // An OpenGL renderer's context is current: ask the driver for the device's own name.
    if (rendererName.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(kGlRenderer)) return reinterpret_cast<const char*>(name);
    }
    return rendererName + " renderer";
}

// Keeps SDL's order of preference but drops the country, so en_US and en_GB give "en" twice. The
// list ends at an entry without a language; a null list gives an empty result.
std::vector<std::string> SdlPlatform::PreferredLanguages() const {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = locales; l != nullptr && l->language != nullptr; ++l)
        codes.emplace_back(l->language);
    SDL_free(locales);
    return codes;
}

std::filesystem::path SdlPlatform::UserDataFolder(const std::string& appName) const {
    if (appName.empty()) return {};
    // SDL also creates the folder if it is not there yet.
    char* pref = SDL_GetPrefPath("", appName.c_str());
    if (pref == nullptr) return {};
    std::filesystem::path path(pref);
    SDL_free(pref);
    return path;
}

bool SdlPlatform::InternetReachable() {
    return SystemFacts::NetworkInterfaceUp();
}

void SdlPlatform::SetWindowTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

namespace {
// Window managers show icons at 64 pixels or less; an SVG rasterised at its own size (often 512) would cost
// the start-up many milliseconds for pixels nobody sees.
constexpr int kIconPixels = 128;

SDL_Surface* LoadIcon(const std::filesystem::path& image) {
    if (image.extension() != ".svg") return IMG_Load(image.string().c_str());
    SDL_RWops* file = SDL_RWFromFile(image.string().c_str(), "rb");
    if (file == nullptr) return nullptr;
    // Height 0 lets SDL_image derive it from the picture's proportions. The loader leaves the
    // stream open, hence the close below.
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kIconPixels, 0);
    SDL_RWclose(file);
    return icon;
}
}  // namespace

bool SdlPlatform::SetWindowIcon(const std::filesystem::path& image) {
    SDL_Surface* icon = LoadIcon(image);
    if (icon == nullptr) {
        Log::Warning("The window icon " + image.string() + " cannot be read: " + IMG_GetError());
        return false;
    }
    if (window_) SDL_SetWindowIcon(window_, icon);
    // SDL copies the pixels into the window's icon, so the surface is still ours to free.
    SDL_FreeSurface(icon);
    return true;
}

void SdlPlatform::Foresee(const std::vector<ForeseenPicture>& pictures) {
    // Calling an empty std::function would throw, so without a foreseer the pictures are ignored.
    if (foreseer_) foreseer_(pictures);
}

bool SdlPlatform::OpenWebPage(const std::string& url) {
    // Success means the system accepted the request, not that a page loaded.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open the web address " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace engine
