#pragma once

#include <string>

namespace engine {

// Facts about the running program that the save file, bug reports and the data folder use. The name is the
// game's: it hands it in at start, before anything is written (the engine names no game).
class AppInfo {
public:
    // The project version the build was made from ("0.1.0").
    static std::string Version();
    // The program's name ("" until SetName): names the per-user data folder.
    static std::string Name();
    static void SetName(std::string name);
};

}  // namespace engine
