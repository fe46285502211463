/*
 * Clones a prefab by creating an inactive root, letting the prefab's builder fill it, then placing
 * and optionally activating it.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Object* Instantiate(const Prefab& prefab, Object* parent, Vector3 worldPosition, float rotationZ,
                    bool active) {
    World& world = World::Current();
    Object* root = world.CreateObject(world.activeScene(), prefab.name, parent);
    root->SetActive(false);  // nothing in it exists yet, so this notifies no one
    root->sourcePrefab_ = &prefab;
    if (prefab.build) prefab.build(*root);
    // Placement follows the build, so it overrides any position or z rotation the builder gave the
    // root.
    root->transform().SetPosition(worldPosition);
    root->transform().SetRotationZ(rotationZ);
    if (active) root->SetActive(true);
    return root;
}

}  // namespace engine
