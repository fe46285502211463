/*
 * Answers questions about the machine from uname, /proc/cpuinfo, sysconf, the environment and
 * getifaddrs, with a plain fallback value when a source gives nothing. Only the network check
 * keeps state, its last answer in function statics; the other calls read afresh. LocaleLanguages
 * collects locale names in order of preference and passes each through LanguageOfLocale.
 */
#include "engine/platform/SystemFacts.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine {

std::string SystemFacts::OperatingSystemName() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "Mac OS X";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

std::string SystemFacts::OperatingSystem() {
    std::string name = OperatingSystemName();
    utsname u{};
    if (uname(&u) == 0) name += std::string(" ") + u.release;
    return name;
}

std::string SystemFacts::Processor() {
    std::string model;
    std::ifstream cpuinfo("/proc/cpuinfo");
    // Stops at the first usable "model name" line, as the file repeats it for each logical
    // processor. Without the file, model stays empty and the fallback text is used.
    for (std::string line; model.empty() && std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        const size_t colon = line.find(':');
        const size_t start = colon == std::string::npos ? colon : line.find_first_not_of(' ', colon + 1);
        if (start != std::string::npos) model = line.substr(start);
    }
    if (model.empty()) model = "unknown processor";
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    return model + " (" + std::to_string(threads) + " threads)";
}

int SystemFacts::MemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied as long long so that a 32-bit long cannot overflow: 4194304 pages of 4096 bytes
    // give 16384.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemFacts::LanguageOfLocale(const std::string& locale) {
    // Without a separator the whole name is kept. "C.UTF-8" is cut to "C" first and so names no
    // language either.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    if (language == "C" || language == "POSIX") return {};
    return language;
}

std::vector<std::string> SystemFacts::LocaleLanguages() {
    std::vector<std::string> names;
    auto env = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // A set LC_ALL is used alone. Otherwise LANGUAGE "de:en" with LANG "en_US.UTF-8" gives "de",
    // "en": the list goes first and the repeated "en" is dropped.
    if (const std::string all = env("LC_ALL"); !all.empty()) {
        names.push_back(all);
    } else {
        const std::string list = env("LANGUAGE");
        for (size_t at = 0; at <= list.size() && !list.empty();) {
            const size_t colon = std::min(list.find(':', at), list.size());
            names.push_back(list.substr(at, colon - at));
            at = colon + 1;
        }
        names.push_back(env("LC_MESSAGES"));
        names.push_back(env("LANG"));
    }
    std::vector<std::string> codes;
    for (const std::string& name : names) {
        const std::string code = LanguageOfLocale(name);
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
    return codes;
}

bool SystemFacts::NetworkInterfaceUp() {
    using Clock = std::chrono::steady_clock;
    // These statics have no lock, so calls belong on one thread. The clock's zero point stands for
    // "not checked yet".
    static Clock::time_point checked{};
    static bool up = true;
    const auto now = Clock::now();
    if (checked != Clock::time_point{} && now - checked <= std::chrono::seconds(2)) return up;
    checked = now;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return up = true;  // cannot tell: let the request try and fail on its own
    up = false;
    for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // ifa_addr can be null, so it is tested before the family is read. Only IPv4 and IPv6
        // entries count as having an address.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
        const int family = a->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
}

}  // namespace engine
