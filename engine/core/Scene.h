#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

// A set of root objects (and their trees) that load and unload together. The world owns the objects;
// the scene keeps the ordered list of roots and answers whole-scene queries.
class Scene {
public:
    Scene(World& world, std::string_view name) : world_(&world), name_(name) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    World& world() const { return *world_; }

    // Creates an active object in this scene, as a root or under parent.
    Object* CreateObject(std::string_view name, Object* parent = nullptr);
    const std::vector<Object*>& rootObjects() const { return roots_; }

    // Every component of type T in tree order; inactive objects skipped unless includeInactive.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(bool includeInactive, std::vector<T*>& out) const;
    // The first active object with the tag, or nullptr.
    Object* FindWithTag(std::string_view tag) const;
    // Every active object with the tag, in tree order.
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;

private:
    friend class World;
    friend class Object;

    World* world_;
    std::string name_;
    std::vector<Object*> roots_;
};

}  // namespace engine

#include "engine/core/Object.h"

template <class T>
void engine::Scene::FindObjectsOfType(bool includeInactive, std::vector<T*>& out) const {
    for (const Object* root : roots_) root->GetComponentsInChildren<T>(includeInactive, out);
}

template <class T>
std::vector<T*> engine::Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType<T>(includeInactive, out);
    return out;
}
