#pragma once

#include <functional>
#include <string_view>

namespace engine {

class Scene;

// Named scene builders of the current world and loading by name.
class SceneManager {
public:
    // Registers (or replaces) the builder of a scene.
    static void Register(std::string_view name, std::function<void(Scene&)> build);
    // Loads a registered scene: at the end of the current frame, or at once between frames. The old
    // scene's objects are destroyed (OnDisable, OnDestroy; no OnApplicationQuit) before the new one is
    // built; objects kept across loads stay. An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    static Scene& GetActiveScene();
};

}  // namespace engine
