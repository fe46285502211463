#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {

class Object;

// A template: a factory that builds a fresh object tree under the root it is given. The prefab must
// outlive its clones (they point back at it through sourcePrefab()).
struct Prefab {
    std::string name;
    std::function<void(Object& root)> build;
};

// Builds a fresh tree from the prefab under parent (nullptr: a root of the active scene), at a world
// position and z rotation. The tree is built inactive, so no component wakes before it is placed; the
// root is then activated unless active is false.
Object* Instantiate(const Prefab& prefab, Object* parent, Vector3 worldPosition, float rotationZ,
                    bool active = true);

}  // namespace engine
