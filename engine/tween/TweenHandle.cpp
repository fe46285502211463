/*
 * Answers queries and passes control calls on by looking the stored id up in the current runner
 * each time, with no record pointer kept between calls. A stale id or an absent runner yields no
 * record, so queries fall back to false, 0 or a scale of 1 and controls do nothing.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

TweenRecord* TweenHandle::Record() const {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->Find(id_) : nullptr;
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRunner* runner = TweenRunner::Current();
    return runner && runner->IsPlaying(id_);
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->completed;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Record();
    if (!r) return 0.0f;
    return static_cast<float>(includeLoops ? r->FullDuration() : r->duration);
}

float TweenHandle::Elapsed() const {
    const TweenRecord* r = Record();
    if (!r) return 0.0f;
    // For value tweens and shakes, position already spans all the loops.
    if (r->kind != TweenRecord::Kind::Sequence) return static_cast<float>(r->position);
    // A sequence stores its loop apart from the time within it: loopIndex 2, a 3-second loop and
    // seqTime 1 give 7.
    return static_cast<float>(r->loopIndex * r->duration + r->seqTime);
}

float TweenHandle::TimeScale() const {
    const TweenRecord* r = Record();
    return r ? r->timeScale : 1.0f;
}

void TweenHandle::DoPlay() const {
    if (TweenRunner* runner = TweenRunner::Current()) runner->Play(id_);
}
void TweenHandle::DoPause() const {
    if (TweenRunner* runner = TweenRunner::Current()) runner->Pause(id_);
}
void TweenHandle::DoRestart(bool includeDelay) const {
    if (TweenRunner* runner = TweenRunner::Current()) runner->Restart(id_, includeDelay);
}
void TweenHandle::DoComplete(bool withCallbacks) const {
    if (TweenRunner* runner = TweenRunner::Current()) runner->Complete(id_, withCallbacks);
}
void TweenHandle::Kill() const {
    if (TweenRunner* runner = TweenRunner::Current()) runner->Kill(id_);
}

}  // namespace engine
