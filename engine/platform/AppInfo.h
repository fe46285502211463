#pragma once

#include <string>

namespace engine {

// Facts about the running build that the save file and bug reports record.
class AppInfo {
public:
    // The project version the build was made from ("0.1.0").
    static std::string Version();
    // The operating system's name as SDL reports it ("Linux", "Windows", "Mac OS X").
    static std::string Platform();
};

}  // namespace engine
