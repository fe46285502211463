#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tracked.h"

namespace engine {

class Scene;
class World;
struct Prefab;

// A node of the scene tree: a name, a tag, an active flag, an ordered list of children, a RectTransform
// and the components it owns. Created through Object::Create / Scene::CreateObject and destroyed only
// through Object::Destroy, which is deferred to the end of the frame; the world deletes it then.
class Object : public Tracked {
public:
    ~Object() override;

    // Creates an active object in the current world's active scene, or under parent (in its scene).
    static Object* Create(std::string_view name, Object* parent = nullptr);
    // Destroys the object and its children at the end of this frame (children first). Null is ignored.
    static void Destroy(Object* object);
    // Destroys one component at the end of this frame. Null is ignored.
    static void Destroy(Component* component);
    // Every component of type T in the current world (active scene and kept objects), in tree order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::string& name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates; components are notified parent before children.
    void SetActive(bool value);
    // True once Destroy was called on this object or an ancestor; it still exists until the frame ends.
    bool destroyQueued() const { return destroyQueued_; }

    Object* parent() const { return parent_; }
    // Moves under parent (nullptr: a root of this object's scene); keeps the world placement when
    // worldPositionStays, else the local values. Refused (with a warning) when parent is this or below it.
    void SetParent(Object* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child; nullptr when i is out of range.
    Object* GetChild(int i) const;
    int GetSiblingIndex() const;
    // Moves among its siblings; i is clamped into range.
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // The topmost ancestor (this when a root).
    Object* root();

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // The template this object was instantiated from, or nullptr.
    const Prefab* sourcePrefab() const { return sourcePrefab_; }

    // Adds a component; it is awoken and enabled at once when this object is active in hierarchy.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or an ancestor (inactive objects skipped unless includeInactive).
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // The first T on this object or below, depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const;

    // The components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend Object* Instantiate(const Prefab&, Object*, Vector3, float, bool);

    Object(World& world, Scene& scene, std::string_view name, uint64_t id);
    void AttachComponent(Component* component);
    // Awake (once) and OnEnable (once per enable) of one component of an object active in hierarchy.
    void NotifyActive(Component& component);
    void RefreshActivation();
    void SetSceneRecursive(Scene* scene);
    std::vector<Object*>& siblings();

    World* world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    uint64_t id_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;  // owned; deleted by the world
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_;
    const Prefab* sourcePrefab_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
};

// ---- templates ----

template <class T, class... A>
T* Object::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    AttachComponent(raw);
    return raw;
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInParent(bool includeInactive) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Object* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const Object* child : children_) child->GetComponentsInChildren<T>(includeInactive, out);
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(includeInactive, out);
    return out;
}

}  // namespace engine

#include "engine/core/World.h"
