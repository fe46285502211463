/*
 * Keeps the scene tree consistent: parent and child links, scene membership, and the active state
 * that each object derives from its own flag and its parent's state. SetActive and SetParent
 * change the links or flags first and then call RefreshActivation, which walks the subtree and
 * sends the component callbacks through NotifyActive. Those callbacks may change the tree again,
 * so flags are set before each call and loops recheck state as they go. Destruction is only queued
 * here, with the world.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, Scene& scene, std::string_view name, uint64_t id)
    : world_(&world), scene_(&scene), name_(name), id_(id), transform_(*this) {}

Object::~Object() = default;

Object* Object::Create(std::string_view name, Object* parent) {
    World& world = World::Current();
    return world.CreateObject(world.activeScene(), name, parent);
}

void Object::Destroy(Object* object) {
    if (object) object->world_->QueueDestroy(*object);
}

void Object::Destroy(Component* component) {
    // A component not yet attached has no world and is ignored.
    if (component && component->world_) component->world_->QueueDestroy(*component);
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    world_->HierarchyChanged();
    RefreshActivation();
}

void Object::RefreshActivation() {
    // Under an inactive parent, switching activeSelf_ leaves this false, so the walk ends here
    // without callbacks.
    const bool should = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    // Index loops: a callback may add components; the flags keep every call paired and single.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == should; ++i) {
        Component* c = components_[i].get();
        if (should) {
            NotifyActive(*c);
        } else if (c->enableNotified_) {
            // Cleared before the callback, so a nested deactivation cannot send OnDisable twice.
            c->enableNotified_ = false;
            c->StopAllRoutines();
            c->OnDisable();
        }
    }
    if (children_.empty()) return;
    // A callback may re-parent children; walk a snapshot and skip those that left. The snapshots of the
    // whole walk share one stack that keeps its capacity, so a toggle allocates nothing once warm.
    thread_local std::vector<Object*> snapshots;
    // Each level uses its own range and trims back to it: three children take slots 0 to 2, a
    // child's own two take 3 and 4, then the size returns to 3. Access is by index because a
    // nested insert may reallocate the vector.
    const size_t from = snapshots.size();
    snapshots.insert(snapshots.end(), children_.begin(), children_.end());
    const size_t to = snapshots.size();
    for (size_t i = from; i < to; ++i)
        if (Object* child = snapshots[i]; child->parent_ == this) child->RefreshActivation();
    snapshots.resize(from);
}

// The back pointers must be set before NotifyActive, since Awake may already use gameObject(). On
// an inactive object, Awake waits for a later RefreshActivation.
void Object::AttachComponent(Component* c) {
    c->object_ = this;
    c->world_ = world_;
    world_->RegisterComponent(*c);
    if (activeInHierarchy_) NotifyActive(*c);
}

void Object::NotifyActive(Component& c) {
    if (!c.awoken_) {
        // Set before the call, so an Awake that toggles its own object does not run again.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have deactivated the object or disabled the component.
    if (c.enabled_ && !c.enableNotified_ && activeInHierarchy_) {
        c.enableNotified_ = true;
        world_->QueueStart(c);
        c.OnEnable();
    }
}

std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Changes only the scene pointers; the caller moves the entry between root and child lists.
void Object::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (Object* child : children_) child->SetSceneRecursive(scene);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent; meeting this object on the way means the move would close a
    // cycle.
    for (Object* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Warning("Cannot move an object under itself or one of its children: " + name_);
            return;
        }
    }
    // Read before relinking, because world values depend on the current parent chain.
    const Vector3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vector3 worldScale = transform_.lossyScale();

    // siblings() picks its list from parent_ and scene_, so the old list must be fetched before
    // either changes.
    auto& old = siblings();
    old.erase(std::find(old.begin(), old.end(), this));
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
    } else {
        scene_->roots_.push_back(this);
    }
    world_->HierarchyChanged();

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5; a parent scale of 0
        // has no quotient, so the world value is kept.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.SetLocalScale(
            {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), worldScale.z});
        transform_.SetLocalRotationZ(worldRot - (parent ? parent->transform_.rotationZ() : 0.0f));
        transform_.SetPosition(worldPos);
    }
    transform_.NotifyDimensionsChanged();
    // Last, so callbacks triggered by the new parent's active state see the finished links and
    // placement.
    RefreshActivation();
}

Object* Object::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Object::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(int i) {
    auto& list = siblings();
    const int last = static_cast<int>(list.size()) - 1;
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D. Clamping also serves SetAsLastSibling, which passes a huge index.
    const int target = std::clamp(i, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) return;
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, this);
    world_->HierarchyChanged();
}

}  // namespace engine
