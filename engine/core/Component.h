#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/Tracked.h"

namespace engine {

class Object;
class RectTransform;
class World;

// Base of every behaviour attached to an Object; the object owns it. The lifecycle virtuals are no-ops:
// Awake once when the object is first active in hierarchy (at once when added to an active object),
// OnEnable / OnDisable as it becomes active-and-enabled or stops being so, Start once at the first Start
// phase while active-and-enabled (always before the first Update), Update every frame while
// active-and-enabled, OnDestroy when really destroyed (only if it was awoken), OnApplicationQuit at quit.
class Component : public Tracked {
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The size of this object's rect changed (its own fields or its parent's rect).
    virtual void OnRectTransformDimensionsChange() {}

    bool enabled() const { return enabled_; }
    // Enables or disables; notifies OnEnable / OnDisable when the object is active in hierarchy.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    Object& gameObject() const { return *object_; }
    RectTransform& transform() const;

    // Runs the routine at once up to its first wait, then from the routine phase of later frames.
    // Returns an empty handle (and warns) when this component is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component; safe from inside that routine and for finished routines.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Bits a module notes on its own kinds of component when they are made (the UI's layout roles), so a
    // lookup run over every component of a screen reads a field instead of casting. Core gives them no
    // meaning.
    uint32_t roles() const { return roles_; }

protected:
    Component() = default;
    void NoteRoles(uint32_t roles) { roles_ |= roles; }

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    World* world_ = nullptr;
    size_t updateIndex_ = 0;  // slot in the world's update list
    int routineCount_ = 0;    // live routines, so stopping none costs nothing
    uint32_t roles_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
