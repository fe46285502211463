#pragma once

#include <string>
#include <vector>

namespace engine {

// Reads what the operating system itself says about the machine and the user, for the platforms to share:
// names, the processor, memory, the locale environment, the network interfaces. Never blocks.
class SystemFacts {
public:
    // "Linux", "Windows" or "Mac OS X", fixed when the game was built.
    static std::string OperatingSystemName();
    // The name with the kernel release ("Linux 6.1.0-18-amd64").
    static std::string OperatingSystem();
    // The processor's model and its hardware threads ("AMD Ryzen 7 5800X (16 threads)").
    static std::string Processor();
    static int MemoryMB();
    // Language codes from LC_ALL, LC_MESSAGES, LANGUAGE and LANG ("de_DE.UTF-8" gives "de"), most preferred
    // first; "C" and "POSIX" name none.
    static std::vector<std::string> LocaleLanguages();
    // A locale name's language part ("pt_BR.UTF-8@euro" -> "pt"); empty for "C", "POSIX" and "".
    static std::string LanguageOfLocale(const std::string& locale);
    // Whether some interface other than loopback is up with an address; refreshed at most every two seconds.
    static bool NetworkInterfaceUp();
};

}  // namespace engine
