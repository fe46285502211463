/*
 * Forwards scene registration, loading and lookup to World::Current(), so builders belong to the
 * world current when they are registered.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(std::string_view name, std::function<void(Scene&)> build) {
    World::Current().RegisterScene(name, std::move(build));
}

void SceneManager::LoadScene(std::string_view name) {
    World::Current().LoadScene(name);
}

Scene& SceneManager::GetActiveScene() {
    return World::Current().activeScene();
}

}  // namespace engine
