/*
 * Runs tweens out of pooled records. Update walks the active slots, and UpdateRoot turns the
 * frame's delta into an absolute time that Goto plays towards, firing callbacks on the way. SetAt
 * instead places a record at a time without callbacks, which serves rewinds, silent completion and
 * the backward half of a yoyo sequence. Callbacks may kill, restart or create tweens, so a Guard
 * tells an interrupted update by generation and epoch, and Busy keeps killed records out of the
 * pool until the outermost call ends. A step inside a sequence is driven by that sequence, not by
 * the active list.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ShakeCurve.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

constexpr double kEndless = TweenRecord::kEndless;
// Tolerance for times that should coincide but went through different sums.
constexpr double kTimeEpsilon = 1e-9;

// Takes precedence over the runner that Tweens supplies; null means fall back to that one.
TweenRunner* gCurrent = nullptr;
// Stamped into each id as the runner's serial, so Find turns away an id made by a different
// runner.
uint32_t gNextSerial = 1;

}  // namespace

// Stops an update when the top-level tween it serves was killed, restarted or completed meanwhile.
struct TweenRunner::Guard {
    TweenRecord* root;
    uint32_t generation;
    uint32_t epoch;
    // Set for ordinary updates, where a pause from a callback stops the sequence after the current
    // instant. Complete clears it, so a paused tween still runs through to its end.
    bool honourPause;
    bool muted;  // jump without callbacks
    // A kill changes both numbers, while restart and complete change only the epoch and leave
    // handles valid.
    bool Ok() const { return root->generation == generation && root->epoch == epoch; }
};

// Defers recycling while callbacks may still run inside records.
struct TweenRunner::Busy {
    TweenRunner& runner;
    explicit Busy(TweenRunner& r) : runner(r) { ++runner.busy_; }
    ~Busy() {
        // Calls nest when a callback controls another tween, so only the outermost one may flush.
        if (--runner.busy_ == 0) runner.FlushFree();
    }
};

TweenRunner::TweenRunner(SeedSource seeds) : serial_(gNextSerial++), seeds_(std::move(seeds)) {
    active_.reserve(1024);
    free_.reserve(1024);
    pendingFree_.reserve(256);
}

TweenRunner::~TweenRunner() {
    // Otherwise Current would go on returning a destroyed runner.
    if (gCurrent == this) gCurrent = nullptr;
}

TweenRunner* TweenRunner::Current() {
    return gCurrent ? gCurrent : Tweens::Runner();
}
void TweenRunner::SetCurrent(TweenRunner* runner) {
    gCurrent = runner;
}

// ---------------------------------------------------------------------------------------------------------
// Pool

TweenId TweenRunner::Allocate(TweenRecord::Kind kind) {
    if (free_.empty()) {
        // An index is a chunk number in the high bits and a slot in the low ones. Each chunk is
        // its own array and stays put when another is added, so record references survive
        // callbacks that create tweens.
        const uint32_t base = static_cast<uint32_t>(chunks_.size()) << kChunkBits;
        chunks_.push_back(std::make_unique<TweenRecord[]>(kChunkMask + 1));
        // Pushed from high to low, so that pop_back hands out the lowest index first.
        for (uint32_t i = kChunkMask + 1; i-- > 0;) free_.push_back(base + i);
    }
    const uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = At(index);
    r.alive = true;
    r.kind = kind;
    // The generation goes into the slot too, since the index may be reused while an old slot for
    // it is still in the list.
    active_.push_back({index, r.generation});
    return {serial_, index, r.generation};
}

// Resets a dead record for reuse. The generation is carried over, because starting it again at 1
// would let old handles match a new tween, and the emptied items vector is carried over for its
// capacity.
void TweenRunner::Recycle(uint32_t index) {
    TweenRecord& r = At(index);
    const uint32_t generation = r.generation;
    std::vector<TweenRecord::Item> items = std::move(r.items);
    items.clear();
    r = TweenRecord{};
    r.items = std::move(items);
    r.generation = generation;
    // Comes last: destroying the callbacks above may run code that creates tweens, and those must
    // not be given this half-reset record.
    free_.push_back(index);
}

void TweenRunner::FlushFree() {
    // Recycling destroys callbacks, which may kill more tweens; loop until nothing is pending.
    while (!pendingFree_.empty()) {
        const uint32_t index = pendingFree_.back();
        // Popped before recycling, so that a nested flush cannot recycle the same index twice.
        pendingFree_.pop_back();
        Recycle(index);
    }
}

TweenRecord* TweenRunner::Find(TweenId id) {
    // The chunk check must come before At, which would otherwise index past the pool.
    if (id.runner != serial_ || id.index == kNoTween || (id.index >> kChunkBits) >= chunks_.size())
        return nullptr;
    TweenRecord& r = At(id.index);
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

const TweenRecord* TweenRunner::Find(TweenId id) const {
    return const_cast<TweenRunner*>(this)->Find(id);
}

// Gives nothing for a step inside a sequence, so Play, Pause, Restart, Complete and Kill ignore
// such handles and leave control to the outermost sequence.
TweenRecord* TweenRunner::FindRoot(TweenId id) {
    TweenRecord* r = Find(id);
    return r && r->parent == kNoTween ? r : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Creation and building

TweenId TweenRunner::CreateValue(uint8_t dims, TweenGetter getter, TweenSetter setter, const float* end,
                                 float duration) {
    TweenId id = Allocate(TweenRecord::Kind::Value);
    TweenRecord& r = At(id.index);
    // The value arrays hold four components, so the count is limited before anything is copied.
    r.dims = std::clamp<uint8_t>(dims, 1, 4);
    std::copy(end, end + r.dims, r.end);
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.duration = std::max(0.0f, duration);
    return id;
}

TweenId TweenRunner::CreateShake(TweenGetter getter, TweenSetter setter, float duration,
                                 const ShakeOptions& options) {
    TweenId id = Allocate(TweenRecord::Kind::Shake);
    TweenRecord& r = At(id.index);
    r.dims = 2;
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.duration = std::max(0.0f, duration);
    r.shake = options;
    r.ease = Ease::Linear;  // a shake keeps an even pace unless asked otherwise
    return id;
}

TweenId TweenRunner::CreateSequence() {
    return Allocate(TweenRecord::Kind::Sequence);
}

bool TweenRunner::AddStep(TweenId sequence, Placement placement, double time, TweenId child) {
    TweenRecord* s = Find(sequence);
    TweenRecord* c = Find(child);
    // A step must be unstarted and not yet in a sequence. A refused child is left unchanged and
    // keeps running on its own.
    if (!s || !c || s == c || s->kind != TweenRecord::Kind::Sequence || c->parent != kNoTween || c->started)
        return false;
    for (uint32_t up = s->parent; up != kNoTween; up = At(up).parent) {
        if (up == child.index) return false;  // a sequence cannot hold one of its own ancestors
    }
    const double base = placement == Placement::Append ? s->duration
                        : placement == Placement::Join ? s->lastBase
                                                       : std::max(0.0, time);
    // The step's delay moves into its place on the timeline. Appending a tween with delay 0.5 and
    // duration 1 to a sequence of length 2 gives start 2.5 and length 3.5, while lastBase is 2, so
    // a step joined next lines up with 2 and not 2.5.
    const double start = base + c->delay;
    c->delay = 0.0;
    c->delayDone = true;
    c->parent = sequence.index;
    c->playing = true;
    c->pausedByAll = false;
    // An endless step would push the end of the timeline out of reach, so it plays one loop.
    if (c->loops < 0) c->loops = 1;
    s->items.push_back({start, child.index, {}});
    s->duration = std::max(s->duration, start + c->FullDuration());
    s->lastBase = base;
    // The child's slot in the active list is now stale, and the next Update drops it.
    dirty_ = true;
    return true;
}

bool TweenRunner::AddCallback(TweenId sequence, Placement placement, double time, TweenCallback callback) {
    TweenRecord* s = Find(sequence);
    if (!s || s->kind != TweenRecord::Kind::Sequence) return false;
    const double at = placement == Placement::Append ? s->duration
                      : placement == Placement::Join ? s->lastBase
                                                     : std::max(0.0, time);
    s->items.push_back({at, kNoTween, std::move(callback)});
    s->duration = std::max(s->duration, at);
    // A step joined after this callback starts at the callback's time.
    s->lastBase = at;
    return true;
}

void TweenRunner::AppendInterval(TweenId sequence, double interval) {
    TweenRecord* s = Find(sequence);
    // Only the length grows. lastBase stays, so a later Join still lines up with the last step and
    // not with the gap.
    if (s && s->kind == TweenRecord::Kind::Sequence) s->duration += std::max(0.0, interval);
}

void TweenRunner::PrependInterval(TweenId sequence, double interval) {
    TweenRecord* s = Find(sequence);
    if (!s || s->kind != TweenRecord::Kind::Sequence) return;
    interval = std::max(0.0, interval);
    for (TweenRecord::Item& item : s->items) item.time += interval;
    s->duration += interval;
    // Moves along with the items, so that a later Join still meets the step it refers to.
    s->lastBase += interval;
}

// ---------------------------------------------------------------------------------------------------------
// Targets

void TweenRunner::Link(uint32_t index, uint64_t target) {
    TweenRecord& r = At(index);
    r.target = target;
    // Detached records belong to no chain, which is why Unlink also returns early on 0.
    if (target == 0) return;
    auto [it, inserted] = targetHeads_.try_emplace(target, kNoTween);
    r.targetPrev = kNoTween;
    r.targetNext = it->second;
    if (it->second != kNoTween) At(it->second).targetPrev = index;
    // The new record becomes the head, so linking takes the same time however long the chain is.
    it->second = index;
}

void TweenRunner::Unlink(uint32_t index) {
    TweenRecord& r = At(index);
    if (r.target == 0) return;
    if (r.targetPrev != kNoTween) {
        At(r.targetPrev).targetNext = r.targetNext;
    } else {
        auto it = targetHeads_.find(r.target);
        // An emptied chain leaves its map entry holding kNoTween, so readers must check for that
        // as well as for a missing entry.
        if (it != targetHeads_.end()) it->second = r.targetNext;
    }
    if (r.targetNext != kNoTween) At(r.targetNext).targetPrev = r.targetPrev;
    r.target = 0;
    r.targetPrev = kNoTween;
    r.targetNext = kNoTween;
}

void TweenRunner::SetTarget(TweenId id, uint64_t target) {
    if (!Find(id)) return;
    // A record has one pair of links and can sit in one chain only, so it leaves the old one
    // first.
    Unlink(id.index);
    Link(id.index, target);
}

void TweenRunner::KillTarget(uint64_t target, bool destroyed) {
    Busy busy(*this);
    for (;;) {
        // Look the chain up afresh each time: a kill callback may create tweens and rehash the map.
        auto it = targetHeads_.find(target);
        if (it == targetHeads_.end() || it->second == kNoTween) break;
        const uint32_t index = it->second;
        TweenRecord& r = At(index);
        // A step stays in its sequence so that the timeline keeps its timing; it only stops
        // writing values and firing its own callbacks. Unlinking it also lets the loop move on to
        // the next head.
        if (r.parent != kNoTween) {
            Unlink(index);
            r.silenced = true;
        } else {
            // When the object is being destroyed, kill callbacks are left out.
            KillRecord(index, !destroyed);
        }
    }
    if (destroyed) {
        auto it = targetHeads_.find(target);
        if (it != targetHeads_.end() && it->second == kNoTween) targetHeads_.erase(it);
    }
}

int TweenRunner::CountTarget(uint64_t target) const {
    auto it = targetHeads_.find(target);
    int count = 0;
    // Steps inside sequences count too, until they are silenced and leave the chain.
    for (uint32_t i = it == targetHeads_.end() ? kNoTween : it->second; i != kNoTween; i = At(i).targetNext)
        ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------------------
// Control

bool TweenRunner::IsPlaying(TweenId id) const {
    const TweenRecord* r = Find(id);
    if (!r || r->completed) return false;
    while (r->parent != kNoTween) r = &At(r->parent);
    // A step has no pause state of its own that counts: it is playing when its outermost sequence
    // is, even if its time has not come yet.
    return r->playing && !r->completed;
}

void TweenRunner::Play(TweenId id) {
    if (TweenRecord* r = FindRoot(id)) {
        r->playing = true;
        r->pausedByAll = false;
    }
}

void TweenRunner::Pause(TweenId id) {
    if (TweenRecord* r = FindRoot(id)) {
        r->playing = false;
        // Cleared so that PlayAll does not resume a tween that was paused by hand.
        r->pausedByAll = false;
    }
}

void TweenRunner::Restart(TweenId id, bool includeDelay) {
    TweenRecord* r = FindRoot(id);
    if (!r) return;
    Busy busy(*this);
    // Raised before anything moves, so that an update of this tween further up the stack finds its
    // Guard broken and stops instead of overwriting the rewind.
    ++r->epoch;
    // The started flag stays set through the rewind, so the next pass neither fires OnStart nor
    // reads the start value again, and a relative end is not added twice.
    SetAt(id.index, 0.0, true);
    r->completed = false;
    if (includeDelay) {
        r->delayElapsed = 0.0;
        r->delayDone = false;
    }
    r->playing = true;
    r->pausedByAll = false;
}

void TweenRunner::Complete(TweenId id, bool withCallbacks) {
    TweenRecord* r = FindRoot(id);
    // An endless tween has no end to jump to.
    if (!r || r->completed || r->FullDuration() >= kEndless) return;
    Busy busy(*this);
    // Ends any update already under way; the Guard below is made after this and so carries the new
    // epoch.
    ++r->epoch;
    r->delayDone = true;
    Guard guard{r, r->generation, r->epoch, false, !withCallbacks};
    if (withCallbacks) {
        if (Goto(id.index, r->FullDuration(), guard) == Flow::Stop) return;
    } else {
        SetAt(id.index, r->FullDuration(), false);
        r->completed = true;
    }
    // Checked again because user code run by the jump may have killed or restarted the tween. A
    // silent completion leaves out the kill callback as well.
    if (guard.Ok() && r->completed && r->autoKill) KillRecord(id.index, withCallbacks);
}

void TweenRunner::Kill(TweenId id) {
    if (!FindRoot(id)) return;
    Busy busy(*this);
    KillRecord(id.index, true);
}

void TweenRunner::KillRecord(uint32_t index, bool runCallbacks) {
    TweenRecord& r = At(index);
    if (!r.alive) return;
    r.alive = false;
    // Done before the kill callback runs, so that handles are already inert inside it and a second
    // kill finds nothing.
    ++r.generation;
    ++r.epoch;
    Unlink(index);
    dirty_ = true;
    for (const TweenRecord::Item& item : r.items) {
        // Steps die with their sequence, without kill callbacks of their own.
        if (item.child != kNoTween) KillRecord(item.child, false);
    }
    if (runCallbacks && r.onKill && !r.silenced) {
        TweenCallback onKill = std::move(r.onKill);
        onKill();
    }
    if (busy_ > 0) {
        // A callback from this record may still be running further up the stack, so its reuse
        // waits for the flush.
        pendingFree_.push_back(index);
    } else {
        Recycle(index);
    }
}

void TweenRunner::PauseAll() {
    for (const Slot& slot : active_) {
        TweenRecord& r = At(slot.index);
        // Marks only what was actually playing, so that PlayAll leaves tweens paused by hand as
        // they are.
        if (r.alive && r.generation == slot.generation && r.parent == kNoTween && r.playing && !r.completed) {
            r.playing = false;
            r.pausedByAll = true;
        }
    }
}

void TweenRunner::PlayAll() {
    for (const Slot& slot : active_) {
        TweenRecord& r = At(slot.index);
        if (r.alive && r.generation == slot.generation && r.pausedByAll) {
            r.playing = true;
            r.pausedByAll = false;
        }
    }
}

void TweenRunner::KillAll() {
    Busy busy(*this);
    // The size is read afresh on each pass, so tweens created by kill callbacks are killed as
    // well.
    for (size_t i = 0; i < active_.size(); ++i) {
        // Copied, because a callback that creates a tween may reallocate active_.
        const Slot slot = active_[i];
        TweenRecord& r = At(slot.index);
        if (r.alive && r.generation == slot.generation && r.parent == kNoTween) KillRecord(slot.index, true);
    }
}

int TweenRunner::ActiveCount() const {
    int count = 0;
    for (const Slot& slot : active_) {
        const TweenRecord& r = At(slot.index);
        // Dead slots and steps stay in the list until Update removes them, so they have to be
        // filtered out here.
        if (r.alive && r.generation == slot.generation && r.parent == kNoTween) ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------------------
// Update

void TweenRunner::Update(float delta) {
    {
        Busy busy(*this);
        const size_t count = active_.size();  // tweens created from callbacks wait for the next update
        for (size_t i = 0; i < count; ++i) {
            const Slot slot = active_[i];
            TweenRecord& r = At(slot.index);
            if (!r.alive || r.generation != slot.generation || r.parent != kNoTween || !r.playing ||
                r.completed)
                continue;
            UpdateRoot(slot.index, delta);
        }
    }
    // An Update called from inside a callback must not compact, since the outer loop is still
    // going through active_ by position.
    if (dirty_ && busy_ == 0) {
        dirty_ = false;
        auto keep = [this](const Slot& slot) {
            const TweenRecord& r = At(slot.index);
            return r.alive && r.generation == slot.generation && r.parent == kNoTween;
        };
        active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const Slot& s) { return !keep(s); }),
                      active_.end());
    }
}

void TweenRunner::UpdateRoot(uint32_t index, double delta) {
    TweenRecord& r = At(index);
    // The tween's own time scale stretches its delay as well as its play.
    double step = delta * r.timeScale;
    if (!r.delayDone) {
        r.delayElapsed += step;
        if (r.delayElapsed < r.delay) return;
        // Time beyond the delay is played at once: with a delay of 0.5 and steps of 0.3, the
        // second step reaches 0.6 and plays 0.1.
        step = r.delayElapsed - r.delay;
        r.delayDone = true;
    }
    Guard guard{&r, r.generation, r.epoch, true, false};
    if (Goto(index, FullPosition(r) + step, guard) == Flow::Stop) return;
    FinishRoot(index, guard);
}

void TweenRunner::FinishRoot(uint32_t index, const Guard& guard) {
    TweenRecord& r = At(index);
    if (guard.Ok() && r.completed && r.autoKill) KillRecord(index, true);
}

bool TweenRunner::Fire(TweenCallback& slot, TweenRecord& owner, const Guard& guard) {
    if (!slot || guard.muted || owner.silenced) return guard.Ok();
    // Run a moved-out copy: the callback may replace itself or kill its own tween.
    const uint32_t generation = owner.generation;
    TweenCallback local = std::move(slot);
    local();
    // Put back only if the tween is still the same one and the callback has not set a successor.
    if (owner.generation == generation && !slot) slot = std::move(local);
    return guard.Ok();
}

// Works by index, not by reference, because the callback may grow the items vector and move its
// contents.
bool TweenRunner::FireItem(uint32_t sequence, uint32_t item, const Guard& guard) {
    TweenRecord& s = At(sequence);
    if (guard.muted || !s.items[item].callback) return guard.Ok();
    const uint32_t generation = s.generation;
    TweenCallback local = std::move(s.items[item].callback);
    local();
    // The callback may have appended steps (the vector may have moved) or killed the sequence.
    if (s.generation == generation && item < s.items.size() && !s.items[item].callback)
        s.items[item].callback = std::move(local);
    return guard.Ok();
}

TweenRunner::Flow TweenRunner::Goto(uint32_t index, double to, Guard& guard) {
    TweenRecord& r = At(index);
    if (r.kind == TweenRecord::Kind::Sequence) return GotoSequence(index, to, guard);
    return GotoValue(r, to, guard);
}

TweenRunner::Flow TweenRunner::GotoValue(TweenRecord& r, double to, Guard& guard) {
    if (!r.started) {
        r.started = true;
        if (!Fire(r.onStart, r, guard)) return Flow::Stop;
        // The start value is read on the first play rather than at creation, and after OnStart, so
        // it includes changes made there.
        CaptureStart(r);
    }
    const double full = r.FullDuration();
    to = std::min(to, full);
    const double from = r.position;
    r.position = to;
    const bool reachedEnd = to >= full - kTimeEpsilon && full < kEndless;
    // False for a tween that is already complete, so its completion callbacks do not fire again.
    const bool finishing = reachedEnd && !r.completed;
    if (reachedEnd) {
        r.position = full;
        r.completed = true;
    }
    // Written before the callbacks below, which therefore see the new value.
    Apply(r);
    if (!Fire(r.onUpdate, r, guard)) return Flow::Stop;
    if (r.duration > 0.0) {
        // Loop ends passed on the way, the final one excluded.
        const auto loopOf = [&](double t) {
            // The tolerance makes a quotient such as 2.9999999999 count as 3, so a loop end is not
            // missed through rounding.
            return static_cast<int64_t>(std::floor(t / r.duration + kTimeEpsilon));
        };
        int64_t last = loopOf(r.position);
        if (reachedEnd) last = r.loops - 1;
        // With 1-second loops, a move from 0.5 to 2.5 gives k = 1 and 2, so two loop ends fire in
        // one update. At the end of three loops last is also 2, and the third fires below, just
        // before OnComplete.
        for (int64_t k = loopOf(from) + 1; k <= last; ++k) {
            if (!Fire(r.onStepComplete, r, guard)) return Flow::Stop;
        }
    }
    if (finishing) {
        if (!Fire(r.onStepComplete, r, guard)) return Flow::Stop;
        if (!Fire(r.onComplete, r, guard)) return Flow::Stop;
    }
    return Flow::Done;
}

void TweenRunner::CaptureStart(TweenRecord& r) {
    if (r.kind == TweenRecord::Kind::Shake) {
        r.getter(r.start);
        // Drawn once when the shake first starts, so a restart replays the same path.
        r.seed = NextSeed();
        return;
    }
    if (r.hasFrom) {
        std::copy(r.from, r.from + r.dims, r.start);
    } else {
        r.getter(r.start);
    }
    if (r.relative) {
        // Rewrites the end in place, start 3 and end 2 giving 5, so it must run only once in a
        // tween's life; the started flag sees to that.
        for (int c = 0; c < r.dims; ++c) r.end[c] += r.start[c];
    }
}

void TweenRunner::Apply(TweenRecord& r) {
    if (r.silenced || !r.setter) return;
    const double full = r.FullDuration();
    int64_t loop = 0;
    double progress = 1.0;
    if (r.duration > 0.0) {
        if (r.position >= full) {
            // At the very end the division would name a loop past the last: two 1-second loops at
            // position 2 must give loop 1 at progress 1, not loop 2 at progress 0.
            loop = r.loops - 1;
        } else {
            loop = static_cast<int64_t>(std::floor(r.position / r.duration + kTimeEpsilon));
            progress = (r.position - loop * r.duration) / r.duration;
            // The tolerance may pick a loop that starts a hair after position, which would make
            // progress slightly negative.
            progress = std::clamp(progress, 0.0, 1.0);
        }
    } else {
        loop = std::max(0, r.loops - 1);
        // A zero-length tween has no time to measure, so the flag alone tells its end from its
        // rewound start.
        progress = r.completed ? 1.0 : 0.0;
    }
    // Mirrored before easing, so the way back retraces the same curve; an even number of loops
    // ends on the start value.
    if (r.loopType == LoopType::Yoyo && (loop % 2) == 1) progress = 1.0 - progress;
    const float eased = EaseValue(r.ease, static_cast<float>(progress), r.overshoot, r.period);
    float out[4];
    if (r.kind == TweenRecord::Kind::Shake) {
        float offset[2];
        ShakeCurve::Offset(r.shake, r.seed, eased, offset);
        out[0] = r.start[0] + offset[0];
        out[1] = r.start[1] + offset[1];
    } else {
        // Each finished loop shifts the base by one whole change: from 0 to 10, loop 2 at eased
        // 0.5 gives 20 + 5 = 25.
        const float steps = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        for (int c = 0; c < r.dims; ++c) {
            const float change = r.end[c] - r.start[c];
            const float base = r.start[c] + change * steps;
            // At the very ends write the exact end values, not start + change.
            out[c] = eased == 1.0f && steps == 0.0f ? r.end[c] : base + change * eased;
        }
    }
    r.setter(out);
}

double TweenRunner::FullPosition(const TweenRecord& r) const {
    if (r.kind != TweenRecord::Kind::Sequence) return r.position;
    const bool backward = r.loopType == LoopType::Yoyo && (r.loopIndex % 2) == 1;
    // On a backward loop seqTime runs down, so it is turned round: length 4, loopIndex 1 and
    // seqTime 3 give 4 + 1 = 5.
    return r.loopIndex * r.duration + (backward ? r.duration - r.seqTime : r.seqTime);
}

TweenRunner::Flow TweenRunner::GotoSequence(uint32_t index, double to, Guard& guard) {
    TweenRecord& r = At(index);
    if (!r.started) {
        r.started = true;
        if (!Fire(r.onStart, r, guard)) return Flow::Stop;
    }
    const double length = r.duration;
    // A sequence of no length plays once whatever its loop count, since time could not carry an
    // endless one out of this loop.
    const int loops = length <= 0.0 ? 1 : r.loops;
    for (;;) {
        const bool backward = r.loopType == LoopType::Yoyo && (r.loopIndex % 2) == 1;
        // Each pass covers at most one loop. Going to 5 with length 2 plays 2, 2 and then 1.
        const double within = std::min(to - r.loopIndex * length, length);
        Flow flow = Flow::Done;
        if (backward) {
            // Snapped to exactly 0, so that rounding cannot keep the loop-done test below from
            // passing.
            const double local = length - within <= kTimeEpsilon ? 0.0 : length - within;
            // The backward half only places the steps: their callbacks and the sequence's callback
            // items do not fire.
            SetSequenceLocal(index, local, true);
        } else {
            flow = PlayInstants(index, within, guard);
            if (flow == Flow::Stop) return flow;
        }
        const bool loopDone = backward ? r.seqTime <= 0.0 : r.seqTime >= length && r.cursor >= r.items.size();
        if (!loopDone) return flow;
        if (loops >= 0 && r.loopIndex >= loops - 1) {
            if (!r.completed) {
                r.completed = true;
                if (!Fire(r.onStepComplete, r, guard)) return Flow::Stop;
                if (!Fire(r.onComplete, r, guard)) return Flow::Stop;
            }
            break;
        }
        ++r.loopIndex;
        if (r.loopType == LoopType::Yoyo) {
            // Turn round: the backward half starts at the end, the forward half replays its instants.
            const bool nowBackward = (r.loopIndex % 2) == 1;
            r.seqTime = nowBackward ? length : 0.0;
            r.cursor = nowBackward ? static_cast<uint32_t>(r.items.size()) : 0;
        } else {
            // Rewinds the steps already started and sets the cursor to 0, so the next pass plays
            // its instants afresh.
            SetSequenceLocal(index, 0.0, true);
        }
        if (!Fire(r.onStepComplete, r, guard)) return Flow::Stop;
        // A pause at the loop's last instant still turns the loop over first; the rest of the
        // frame's time is dropped.
        if (flow == Flow::Paused) return flow;
    }
    if (!Fire(r.onUpdate, r, guard)) return Flow::Stop;
    return Flow::Done;
}

TweenRunner::Flow TweenRunner::PlayInstants(uint32_t index, double until, Guard& guard) {
    for (;;) {
        TweenRecord& r = At(index);
        // Finish the instant in hand: every step and callback at it, in the order they were added.
        while (r.cursor < r.items.size()) {
            // Advanced before the item runs, so an item counts as played even if its callback ends
            // this update.
            const uint32_t i = r.cursor++;
            const TweenRecord::Item& item = r.items[i];
            if (item.child == kNoTween) {
                // Exact comparison works because seqTime is set to the item's own time when that
                // is the next event, and the callback then fires at that instant alone.
                if (item.time == r.seqTime && !FireItem(index, i, guard)) return Flow::Stop;
                continue;
            }
            if (r.seqTime < item.time) continue;
            TweenRecord& child = At(item.child);
            const double childFull = child.FullDuration();
            double local = r.seqTime - item.time;
            // Snapped so that the step lands on its exact end and completes.
            if (local >= childFull - kTimeEpsilon) local = childFull;
            if (child.completed) continue;
            // Nothing is left to do for a step that is already there, except a nested sequence
            // with items still open at its current instant.
            if (child.started && FullPosition(child) >= local &&
                (child.kind != TweenRecord::Kind::Sequence || child.cursor >= child.items.size()))
                continue;
            if (Goto(item.child, local, guard) == Flow::Stop) return Flow::Stop;
        }
        // Tested after the whole instant, so steps and callbacks that share a time are not split
        // by a pause.
        if (guard.honourPause && !guard.root->playing) return Flow::Paused;
        if (r.seqTime >= until) return Flow::Done;
        // Moves from event to event rather than straight to the target, which keeps callbacks in
        // time order over a long frame. In a sequence of length 2 with a step from 0.5 to 1.5 and
        // a callback at 1, going from 0 to 2 stops at 0.5, 1, 1.5 and 2.
        r.seqTime = std::min(until, NextEventInLoop(r, r.seqTime));
        r.cursor = 0;
    }
}

// Finds the earliest time after t at which an item begins, a running step has an event of its own,
// or the loop ends.
double TweenRunner::NextEventInLoop(const TweenRecord& r, double t) const {
    double best = r.duration;
    for (const TweenRecord::Item& item : r.items) {
        if (item.time > t) {
            best = std::min(best, item.time);
        } else if (item.child != kNoTween) {
            const TweenRecord& child = At(item.child);
            const double childFull = child.FullDuration();
            // The tolerance leaves out a step that has just ended, which would otherwise report an
            // event at t itself.
            if (item.time + childFull > t + kTimeEpsilon)
                best = std::min(best, item.time + NextEvent(child, t - item.time));
        }
    }
    return best;
}

double TweenRunner::NextEvent(const TweenRecord& r, double t) const {
    const double full = r.FullDuration();
    if (r.duration <= 0.0) return full;
    const double loop = std::floor(t / r.duration + kTimeEpsilon);
    const double loopStart = loop * r.duration;
    // A value tween, or the backward half of a yoyo sequence, has no events within a loop, only
    // its end: 1-second loops, three of them, at t = 1 give 2.
    if (r.kind != TweenRecord::Kind::Sequence ||
        (r.loopType == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1))
        return std::min(full, loopStart + r.duration);
    return std::min(full, loopStart + NextEventInLoop(r, std::max(0.0, t - loopStart)));
}

void TweenRunner::SetAt(uint32_t index, double to, bool backward) {
    TweenRecord& r = At(index);
    if (!r.started && backward) return;  // never reached: nothing to rewind
    if (r.kind != TweenRecord::Kind::Sequence) {
        // A silent jump forward may be the first time this tween is reached, so it captures the
        // start value here, without firing OnStart.
        if (!r.started) {
            r.started = true;
            CaptureStart(r);
        }
        r.position = std::clamp(to, 0.0, r.FullDuration());
        // A zero-length tween is at its start and its end at once; the exception keeps it
        // incomplete after a rewind, so that it plays again.
        r.completed = r.position >= r.FullDuration() && !(backward && to <= 0.0);
        Apply(r);
        return;
    }
    const double length = r.duration;
    const double full = r.FullDuration();
    to = std::clamp(to, 0.0, full);
    int loop = length > 0.0 ? static_cast<int>(std::floor(to / length + kTimeEpsilon)) : 0;
    // The exact end belongs to the last loop: length 2 and three loops at time 6 give loop 2 with
    // a local time of 2, not loop 3 at 0.
    if (r.loops >= 0) loop = std::min(loop, std::max(0, r.loops - 1));
    double local = length > 0.0 ? std::clamp(to - loop * length, 0.0, length) : 0.0;
    if (r.loopType == LoopType::Yoyo && loop % 2 == 1) local = length - local;
    SetSequenceLocal(index, local, backward);
    r.started = true;
    r.loopIndex = loop;
    r.completed = to >= full && !(backward && to <= 0.0);
}

void TweenRunner::SetSequenceLocal(uint32_t index, double local, bool backward) {
    // Place every step at its clamped time; going back, later steps first so that the earliest step's
    // start values win; going forward, in the order they were added.
    TweenRecord& r = At(index);
    const size_t n = r.items.size();
    for (size_t k = 0; k < n; ++k) {
        const TweenRecord::Item& item = r.items[backward ? n - 1 - k : k];
        if (item.child == kNoTween) continue;
        TweenRecord& child = At(item.child);
        // A step whose time has not come is left alone, so its start value is not read too early.
        if (local < item.time && !child.started) continue;
        const double childFull = child.FullDuration();
        double childTime = std::clamp(local - item.time, 0.0, childFull);
        if (local - item.time >= childFull - kTimeEpsilon) childTime = childFull;
        // A rewind to 0 goes ahead even when the step is already there, since SetAt must still
        // clear completed and write the start value.
        if (child.started && FullPosition(child) == childTime && !(backward && childTime <= 0.0)) continue;
        SetAt(item.child, childTime, backward);
    }
    r.seqTime = local;
    // Rewound to its start, the first instant plays again; anywhere else the instant counts as played.
    r.cursor = backward && local <= 0.0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t TweenRunner::NextSeed() {
    // A supplied source decides the seeds; without one, each seed is computed from the one before,
    // wrapping in 32 bits.
    if (seeds_) return seeds_();
    fallbackSeed_ = fallbackSeed_ * 1664525u + 1013904223u;
    return fallbackSeed_;
}

}  // namespace engine
