#pragma once

#include <string>

namespace engine {

// The operating-system services the game asks for outside drawing and input: opening a web address in the
// browser, quitting, and whether the device has a network connection. Main thread only.
class SdlPlatform {
public:
    // Opens `url` in the system's browser; false with a warning naming it when it is not an http or https
    // address or the system refuses.
    static bool OpenUrl(const std::string& url);
    // An http or https address with no spaces or control characters.
    static bool IsWebAddress(const std::string& url);
    // Ends the run: the world quits at the end of the current frame (at once between frames).
    static void Quit();
    // Whether some network interface other than loopback is up with an address. Never blocks: the answer is
    // refreshed at most every two seconds with a quick look at the interfaces, no network traffic.
    static bool InternetReachable();
};

}  // namespace engine
