#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Facts about the machine for bug reports: operating system, processor, memory and graphics device.
struct SystemInfoData {
    std::string operatingSystem;  // "Linux 6.1.0-18-amd64"
    std::string processor;        // "AMD Ryzen 7 5800X (16 threads)"
    int memoryMB = 0;
    std::string graphicsDevice;  // the GPU's name, or the renderer's when the driver does not say
};

// A picture a screen about to be built will show: its sprite id and where it lands, in screen pixels from
// the top-left corner.
struct ForeseenPicture {
    std::string id;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// What the game asks of the operating system outside drawing and input: opening a web address, the
// window's title and icon, the machine's facts, the user's languages, where per-user files go and whether
// there is a network. The SDL backend installs its own while it exists; otherwise the headless one
// answers (tests, tools), so game code never needs to know which is there. Quitting is World::Quit, the
// one way a run ends (the window's close button goes there too). Main thread only.
class Platform {
public:
    virtual ~Platform() = default;

    // The installed platform, or the process's headless one.
    static Platform& Current();
    // Makes `platform` current (not owned); nullptr puts the headless one back.
    static void Install(Platform* platform);

    // Opens `url` in the system's browser; false with a warning naming it when it is not an http or https
    // address or the system refuses.
    bool OpenUrl(const std::string& url);
    // An http or https address with no spaces or control characters.
    static bool IsWebAddress(const std::string& url);

    // The operating system's name ("Linux", "Windows", "Mac OS X").
    virtual std::string OperatingSystemName() const = 0;
    virtual SystemInfoData SystemInfo() const = 0;
    // The user's preferred language codes, most preferred first ("de", "en"); may be empty.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
    // The per-user folder for an application's files (not created here); empty when it cannot be named.
    virtual std::filesystem::path UserDataFolder(const std::string& appName) const = 0;
    // Whether some network interface other than loopback is up with an address. Never blocks.
    virtual bool InternetReachable() = 0;

    virtual void SetWindowTitle(const std::string& title) = 0;
    // Sets the window's icon from an image file (SVG or PNG); false with a warning when it cannot be read.
    virtual bool SetWindowIcon(const std::filesystem::path& image) = 0;
    // Starts preparing the pictures of a screen not built yet (the first one, named while the game loads),
    // so drawing it waits less; a picture named wrongly costs only the work. Nothing headless.
    virtual void Foresee(const std::vector<ForeseenPicture>& pictures) { (void)pictures; }

protected:
    // Hands an address that passed IsWebAddress to the system.
    virtual bool OpenWebPage(const std::string& url) = 0;
};

}  // namespace engine
