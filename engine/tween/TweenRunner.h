#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

// A checked reference to a pooled tween record: the runner it lives in, the record and its generation.
// A killed tween's id no longer resolves.
struct TweenId {
    uint32_t runner = 0;
    uint32_t index = kNoTween;
    uint32_t generation = 0;
};

// The heart of the tween engine: owns the pool of tween records, plays them over an abstract clock
// (Update with a delta), and knows nothing of objects or frames beyond target ids. One runner is current
// at a time (the world's); handles resolve through it.
//
// Timing rules: a tween starts at the first Update after its creation (that Update already advances it
// by its delta) and is updated in creation order; tweens created during an Update wait for the next one.
// Sequences play their steps instant by instant, so callbacks and step completions that fall between two
// updates still run in time order, callbacks at one instant in the order they were added. A top-level
// tween paused from inside a callback finishes the instant in hand (completing if that instant is its
// end) and then holds. A zero-length tween writes its end value at its first update and completes.
class TweenRunner {
public:
    // Hands out a fresh seed for each shake (the engine's seeded random source in play).
    using SeedSource = std::function<uint32_t()>;

    explicit TweenRunner(SeedSource seeds = {});
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner handles resolve through: the one made current by hand, else the current world's (see
    // Tweens), else nullptr.
    static TweenRunner* Current();
    // Makes `runner` current ahead of the world's (nullptr: back to the world's). The caller keeps it
    // alive while it is current.
    static void SetCurrent(TweenRunner* runner);

    // A value tween of `dims` floats read by `getter` when it starts and written by `setter` each update.
    TweenId CreateValue(uint8_t dims, TweenGetter getter, TweenSetter setter, const float* end,
                        float duration);
    // A shake of a two-float value around the value it has when the shake starts.
    TweenId CreateShake(TweenGetter getter, TweenSetter setter, float duration, const ShakeOptions& options);
    // An empty sequence.
    TweenId CreateSequence();

    // The live record of `id`, or nullptr when the id is inert (killed, recycled, another runner).
    TweenRecord* Find(TweenId id);
    const TweenRecord* Find(TweenId id) const;

    // Where a step goes into a sequence: after everything so far, with the step added last, or at a time.
    enum class Placement { Append, Join, Insert };
    // Adds a fresh (never updated, not nested) tween to a sequence; its delay shifts its place. Endless
    // loops become one loop inside a sequence. Returns false (and changes nothing) for an unusable pair.
    bool AddStep(TweenId sequence, Placement placement, double time, TweenId child);
    // Adds a callback step; callbacks at one instant run in the order they were added.
    bool AddCallback(TweenId sequence, Placement placement, double time, TweenCallback callback);
    // Lengthens the sequence by an empty interval at its end, or shifts everything by one at its start.
    void AppendInterval(TweenId sequence, double interval);
    void PrependInterval(TweenId sequence, double interval);

    // True while the tween exists, has not completed and it (or, for a step, its outermost sequence) is
    // not paused.
    bool IsPlaying(TweenId id) const;

    // Binds the tween to a target id (0 unbinds); kill-by-target and target destruction find it by it.
    void SetTarget(TweenId id, uint64_t target);

    // Control of a top-level tween (nested steps belong to their sequence and ignore these).
    void Play(TweenId id);
    void Pause(TweenId id);
    // Back to the start (values rewound to their start), playing; the delay is played again if asked.
    void Restart(TweenId id, bool includeDelay);
    // Jumps to the end; with callbacks every step and callback on the way runs in order. Endless: no-op.
    void Complete(TweenId id, bool withCallbacks);
    // Kills: never completes, runs no pending callback, only the kill callback. Safe inside any callback.
    void Kill(TweenId id);

    // Kills every top-level tween bound to `target`; a nested step bound to it stops touching it while
    // its sequence plays on. With `destroyed` no callback runs at all (the target is gone).
    void KillTarget(uint64_t target, bool destroyed);
    // Number of live tweens bound to `target`.
    int CountTarget(uint64_t target) const;
    // Pauses every top-level tween playing now and remembers them; PlayAll resumes only those.
    void PauseAll();
    void PlayAll();
    // Kills every tween (kill callbacks run).
    void KillAll();

    // Advances every playing top-level tween by `delta` (scaled by its own time scale).
    void Update(float delta);

    // Number of live top-level tweens.
    int ActiveCount() const;

    uint32_t serial() const { return serial_; }

private:
    enum class Flow { Done, Paused, Stop };
    struct Guard;
    struct Busy;
    struct Slot {
        uint32_t index;
        uint32_t generation;
    };

    TweenRecord& At(uint32_t index) { return chunks_[index >> kChunkBits][index & kChunkMask]; }
    const TweenRecord& At(uint32_t index) const { return chunks_[index >> kChunkBits][index & kChunkMask]; }
    TweenId Allocate(TweenRecord::Kind kind);
    void Recycle(uint32_t index);
    void FlushFree();
    void KillRecord(uint32_t index, bool runCallbacks);
    void Link(uint32_t index, uint64_t target);
    void Unlink(uint32_t index);
    TweenRecord* FindRoot(TweenId id);

    void UpdateRoot(uint32_t index, double delta);
    void FinishRoot(uint32_t index, const Guard& guard);
    Flow Goto(uint32_t index, double to, Guard& guard);
    Flow GotoValue(TweenRecord& r, double to, Guard& guard);
    Flow GotoSequence(uint32_t index, double to, Guard& guard);
    Flow PlayInstants(uint32_t index, double until, Guard& guard);
    void SetAt(uint32_t index, double to, bool backward);
    void SetSequenceLocal(uint32_t index, double local, bool backward);
    void Apply(TweenRecord& r);
    void CaptureStart(TweenRecord& r);
    double NextEventInLoop(const TweenRecord& r, double t) const;
    double NextEvent(const TweenRecord& r, double t) const;
    double FullPosition(const TweenRecord& r) const;
    bool Fire(TweenCallback& slot, TweenRecord& owner, const Guard& guard);
    bool FireItem(uint32_t sequence, uint32_t item, const Guard& guard);
    uint32_t NextSeed();

    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkMask = (1u << kChunkBits) - 1;

    uint32_t serial_;
    SeedSource seeds_;
    uint32_t fallbackSeed_ = 0x2545F491u;
    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> pendingFree_;
    std::vector<Slot> active_;
    std::unordered_map<uint64_t, uint32_t> targetHeads_;
    int busy_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
