#pragma once

#include <cstdint>
#include <utility>

#include "engine/tween/TweenRunner.h"

namespace engine {

// The untyped part of every tween handle: a checked id into the current runner. Copies refer to the same
// tween. Once the tween is killed (or completed with auto-kill) the handle is inert: every call on it
// does nothing and every query answers as for no tween. A default handle is inert.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    // True while the tween exists (playing, paused, or completed with auto-kill off).
    bool IsActive() const;
    // True while it exists, is not paused and has not completed.
    bool IsPlaying() const;
    // True once it has reached its end (only observable with auto-kill off).
    bool IsComplete() const;
    // Length of one loop (a sequence: its current length); with loops, of all loops (endless: huge).
    float Duration(bool includeLoops = false) const;
    // Time played so far over all loops, delay excluded.
    float Elapsed() const;
    // Its own time scale (1 for an inert handle).
    float TimeScale() const;

    // Starts or resumes it (a tween made paused waits for this).
    void DoPlay() const;
    // Pauses it; pause-all and play-all leave it alone until it is played again.
    void DoPause() const;
    // Plays it again from its start; values rewind to where they began. Allowed from its own callbacks.
    void DoRestart(bool includeDelay = true) const;
    // Jumps to its end. With callbacks, every step and callback on the way runs in time order.
    void DoComplete(bool withCallbacks = true) const;
    // Kills it at once: it never completes and no pending callback runs (only the kill callback). Safe
    // from inside any callback, including the tween's own.
    void Kill() const;

    TweenId id() const { return id_; }
    bool operator==(const TweenHandle& other) const {
        return id_.runner == other.id_.runner && id_.index == other.id_.index &&
               id_.generation == other.id_.generation;
    }

protected:
    TweenRecord* Record() const;

    TweenId id_;
};

// The fluent setters shared by tweens and sequences; each returns the handle itself for chaining. Setters
// on an inert handle do nothing. Timing setters (delay, loops) should be called before the tween first
// updates; a step's delay is read when it is put into a sequence.
template <class Self>
class TweenControls : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // The easing curve; `overshoot` is the Back overshoot or the Elastic amplitude, `period` the Elastic
    // period (0: default).
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0.0f) {
        if (TweenRecord* r = Record()) {
            r->ease = ease;
            r->overshoot = overshoot;
            r->period = period;
        }
        return self();
    }
    // Waits this long before the first loop (and before a restart that includes the delay).
    Self& SetDelay(float seconds) {
        if (TweenRecord* r = Record()) r->delay = seconds > 0.0f ? seconds : 0.0f;
        return self();
    }
    // Plays `loops` times (-1: endless; 0 counts as 1) going round as `type` says.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenRecord* r = Record()) {
            r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            r->loopType = type;
        }
        return self();
    }
    // With auto-kill off a completed tween stays alive (and can be restarted) until killed.
    Self& SetAutoKill(bool autoKill) {
        if (TweenRecord* r = Record()) r->autoKill = autoKill;
        return self();
    }
    // Its own time scale (0 or more), multiplying the frame's scaled delta (ignored for steps inside a
    // sequence).
    Self& SetTimeScale(float scale) {
        if (TweenRecord* r = Record()) r->timeScale = scale > 0.0f ? scale : 0.0f;
        return self();
    }
    // Callbacks. Start: its first update after any delay. Update: after every update. Step complete:
    // each loop's end. Complete: its end. Kill: when it is killed (also the auto-kill after completion).
    // Each setter replaces the callback set before (also from inside that callback).
    template <class F>
    Self& OnStart(F&& f) {
        if (TweenRecord* r = Record()) r->onStart = TweenCallback(std::forward<F>(f));
        return self();
    }
    template <class F>
    Self& OnUpdate(F&& f) {
        if (TweenRecord* r = Record()) r->onUpdate = TweenCallback(std::forward<F>(f));
        return self();
    }
    template <class F>
    Self& OnStepComplete(F&& f) {
        if (TweenRecord* r = Record()) r->onStepComplete = TweenCallback(std::forward<F>(f));
        return self();
    }
    template <class F>
    Self& OnComplete(F&& f) {
        if (TweenRecord* r = Record()) r->onComplete = TweenCallback(std::forward<F>(f));
        return self();
    }
    template <class F>
    Self& OnKill(F&& f) {
        if (TweenRecord* r = Record()) r->onKill = TweenCallback(std::forward<F>(f));
        return self();
    }

    // Chaining forms of the controls in TweenHandle.
    Self& Play() {
        DoPlay();
        return self();
    }
    Self& Pause() {
        DoPause();
        return self();
    }
    Self& Restart(bool includeDelay = true) {
        DoRestart(includeDelay);
        return self();
    }
    Self& Complete(bool withCallbacks = true) {
        DoComplete(withCallbacks);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
