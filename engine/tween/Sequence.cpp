/*
 * Forwards each timeline call to the current TweenRunner, which looks the sequence up by its id.
 * Create registers an empty sequence there; the placing methods then add tweens, waits and
 * callbacks in call order and return the handle for chaining. With no current runner, Create gives
 * back a default handle and the other calls do nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"

namespace engine {

Sequence Sequence::Create(TweenOwner owner) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner) return Sequence();
    const TweenId id = runner->CreateSequence();
    runner->SetTarget(id, owner.objectId());
    return Sequence(id);
}

Sequence& Sequence::Append(const TweenHandle& step) {
    AddStep(TweenRunner::Placement::Append, 0.0f, step);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& step) {
    AddStep(TweenRunner::Placement::Join, 0.0f, step);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& step) {
    AddStep(TweenRunner::Placement::Insert, time, step);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRunner* runner = TweenRunner::Current()) runner->AppendInterval(id_, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRunner* runner = TweenRunner::Current()) runner->PrependInterval(id_, seconds);
    return *this;
}

void Sequence::AddStep(TweenRunner::Placement placement, float time, const TweenHandle& step) {
    TweenRunner* runner = TweenRunner::Current();
    if (!runner || !runner->Find(id_)) return;  // an inert sequence ignores everything
    // A refused step is only logged, so the rest of the chain carries on without it.
    if (!runner->AddStep(id_, placement, time, step.id())) {
        Log::Warning("Sequence: a step must be a live tween that has not started and is in no sequence");
    }
}

void Sequence::AddCallback(TweenRunner::Placement placement, float time, TweenCallback callback) {
    // With no runner the callback is destroyed on return without having run.
    if (TweenRunner* runner = TweenRunner::Current())
        runner->AddCallback(id_, placement, time, std::move(callback));
}

}  // namespace engine
