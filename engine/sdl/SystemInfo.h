#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

// Facts about the machine for bug reports: operating system, processor, memory and graphics device.
struct SystemInfoData {
    std::string operatingSystem;  // "Linux 6.1.0-18-amd64"
    std::string processor;        // "AMD Ryzen 7 5800X (16 threads)"
    int memoryMB = 0;
    std::string graphicsDevice;  // the GPU's name, or the renderer's when the driver does not say
};

// Reads the system facts once; the graphics device needs the renderer that draws the game.
class SystemInfo {
public:
    static SystemInfoData Read(SDL_Renderer* renderer);
};

}  // namespace engine
