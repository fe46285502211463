/*
 * Handles a component's enabled flag and passes its routines to the world. enableNotified_ records
 * whether OnEnable was the last hook sent, which keeps the two hooks in alternation here.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

RectTransform& Component::transform() const {
    return object_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before waking or under an inactive object only the flag changes; no hook runs.
    if (!object_ || !object_->activeInHierarchy() || !awoken_) return;
    if (value && !enableNotified_) {
        // Set before the hook, so a SetEnabled call made inside it sees the current state.
        enableNotified_ = true;
        world_->QueueStart(*this);
        OnEnable();
    } else if (!value && enableNotified_) {
        enableNotified_ = false;
        // Routines are stopped first, so OnDisable runs with them already ended.
        StopAllRoutines();
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Routine not started: the component is inactive on " +
                     (object_ ? object_->name() : std::string("(detached)")));
        return {};
    }
    return world_->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (world_ && routineCount_ > 0) world_->StopRoutine(*this, handle);
}

void Component::StopAllRoutines() {
    if (world_ && routineCount_ > 0) world_->StopAllRoutines(*this);
}

}  // namespace engine
