/*
 * Gathers a short description of the machine from SDL, uname and /proc/cpuinfo. Read fills one
 * struct with the help of a function per text field; where a source gives nothing, that function
 * settles for a plainer text.
 */
#include "engine/sdl/SystemInfo.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine {

namespace {
std::string OperatingSystem() {
    std::string name = SDL_GetPlatform();
    utsname u{};
    if (uname(&u) == 0) name += std::string(" ") + u.release;
    return name;
}

std::string Processor() {
    std::string model;
    std::ifstream cpuinfo("/proc/cpuinfo");
    // The loop ends at the first model found, since the file repeats that line for each logical
    // processor; a file that cannot be opened ends it at once.
    for (std::string line; model.empty() && std::getline(cpuinfo, line);) {
        if (line.rfind("model name", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon != std::string::npos) model = line.substr(line.find_first_not_of(' ', colon + 1));
    }
    if (model.empty()) model = "unknown processor";
    return model + " (" + std::to_string(SDL_GetCPUCount()) + " threads)";
}

std::string GraphicsDevice(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    const std::string rendererName = info.name ? info.name : "unknown";
    // An OpenGL renderer's context is current: ask the driver for the device's own name.
    if (rendererName.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        // glGetString is looked up at run time, so this code needs no OpenGL header or link; a
        // null lookup or name falls through to the renderer's name.
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* name = get(kGlRenderer)) return reinterpret_cast<const char*>(name);
    }
    return rendererName + " renderer";
}
}  // namespace

SystemInfoData SystemInfo::Read(SDL_Renderer* renderer) {
    SystemInfoData d;
    d.operatingSystem = OperatingSystem();
    d.processor = Processor();
    d.memoryMB = SDL_GetSystemRAM();
    d.graphicsDevice = GraphicsDevice(renderer);
    return d;
}

}  // namespace engine
