#pragma once

#include <utility>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOwner.h"

namespace engine {

// A handle to a timeline of tweens and callbacks that plays as one tween. Steps are placed as they are
// added: Append after everything so far has ended; Join with the step appended, joined or inserted last
// (each shifted by its own delay); Insert at a time from the sequence start. Callbacks at one instant run
// in the order they were added, even when one of them pauses every tween. Steps may be added until the
// sequence first updates (later additions still play when the sequence reaches them). A step keeps its own
// owner: when that owner goes, the step stops touching anything while the sequence plays on.
class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls<Sequence>::TweenControls;

    // A new, empty sequence, playing (pause it at once to wait for an explicit Play), killed with its owner.
    static Sequence Create(TweenOwner owner);

    // Places a fresh tween or sequence (never updated, in no other sequence) after everything so far.
    // Anything else is ignored and logged.
    Sequence& Append(const TweenHandle& step);
    // Places it to start with the step added last (shifted by its own delay).
    Sequence& Join(const TweenHandle& step);
    // Places it at `time` seconds from the start (shifted by its own delay).
    Sequence& Insert(float time, const TweenHandle& step);
    // Lengthens the sequence by an empty wait at its end.
    Sequence& AppendInterval(float seconds);
    // Delays everything placed so far by an empty wait at the start.
    Sequence& PrependInterval(float seconds);

    // A callback after everything so far.
    template <class F>
    Sequence& AppendCallback(F&& f) {
        AddCallback(TweenRunner::Placement::Append, 0.0f, TweenCallback(std::forward<F>(f)));
        return *this;
    }
    // A callback at the start of the step added last.
    template <class F>
    Sequence& JoinCallback(F&& f) {
        AddCallback(TweenRunner::Placement::Join, 0.0f, TweenCallback(std::forward<F>(f)));
        return *this;
    }
    // A callback at `time` seconds from the start.
    template <class F>
    Sequence& InsertCallback(float time, F&& f) {
        AddCallback(TweenRunner::Placement::Insert, time, TweenCallback(std::forward<F>(f)));
        return *this;
    }

private:
    void AddStep(TweenRunner::Placement placement, float time, const TweenHandle& step);
    void AddCallback(TweenRunner::Placement placement, float time, TweenCallback callback);
};

}  // namespace engine
