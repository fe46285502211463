/*
 * Runs the frame and carries out the changes that were queued during it. Step walks hooks, starts,
 * updates, timers, routines and posted calls in a fixed order, then destroys, loads or quits, and
 * compacts last. Callbacks may add or end entries while a list is walked, so the walks go by
 * index, ended entries are nulled or flagged in place, and erasing waits until the walk is over.
 * The lists hold raw component pointers, so a component must pass through ForgetComponent before
 * its memory goes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SteadyRealClock.h"

namespace engine {

std::atomic<World*> World::current_{nullptr};

namespace {
// Joins two draws of the device into one 64-bit seed, the first filling the upper half.
uint64_t SystemSeed() {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}
// Scene loads or quits that keep creating objects from OnDestroy would never end; cap the passes.
constexpr int kMaxTeardownPasses = 64;
}  // namespace

World::World(std::unique_ptr<RealClock> clock, std::optional<uint64_t> seed)
    : clock_(clock ? std::move(clock) : std::make_unique<SteadyRealClock>()),
      random_(seed ? *seed : SystemSeed()),
      keptScene_(*this, "DontDestroyOnLoad"),
      activeScene_(std::make_unique<Scene>(*this, "")) {
    // Real time is counted from this reading, so it starts near zero whatever value the clock
    // itself begins at.
    clockOrigin_ = clock_->Now();
    current_.store(this);
}

World::~World() {
    // Runs while current_ still points here, so an OnDestroy that goes through World::Current()
    // finds a world instead of aborting.
    Teardown();
    // Clears current_ only if it still holds this world; a newer world that has replaced it stays
    // current.
    World* self = this;
    current_.compare_exchange_strong(self, nullptr);
}

World& World::Current() {
    World* w = current_.load();
    if (!w) {
        std::fputs("engine: no current World\n", stderr);
        std::abort();
    }
    return *w;
}

// ---------------------------------------------------------------- frame

void World::Step(float deltaSeconds) {
    if (hasQuit_) return;
    if (inFrame_) {
        Log::Error("World::Step called from inside a frame; ignored");
        return;
    }
    // Destroys and loads asked for between frames belong to the end of the previous frame.
    RunDestroys();
    // A load asked for by a Draw hook comes after that frame's own check, so it is picked up here.
    if (pendingScene_) ApplySceneLoad();
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = deltaSeconds;
    // Fixed for the whole frame: a time scale changed in Update acts from the next Step. With a
    // step of 0.02 and a scale of 0.5, time_ moves by 0.01 and unscaledTime_ by 0.02.
    deltaTime_ = deltaSeconds * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += deltaSeconds;

    RunHooks(Phase::Events);
    RunStarts();
    RunUpdates();
    RunTimers();
    RunRoutines();
    RunHooks(Phase::Tweens);
    RunContinuations();
    RunDestroys();
    if (pendingScene_) ApplySceneLoad();
    // Comes after the load, so when both were asked for, the new scene is built first and then
    // torn down.
    if (quitRequested_) DoQuit();
    if (!hasQuit_) RunHooks(Phase::Draw);
    Compact();
    inFrame_ = false;
}

void World::RunHooks(Phase phase) {
    // Hooks added while dispatching wait for the next dispatch.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        // The reference outlives a growth of hooks_, because the vector holds pointers. A removed
        // hook is only flagged during a frame, which keeps the indices steady.
        Hook& h = *hooks_[i];
        if (h.phase == phase && !h.removed) h.fn();
    }
}

void World::RunStarts() {
    // Components queued by a Start (objects made there) start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        // ForgetComponent leaves null in the slot of a component destroyed while it was waiting.
        if (!c) continue;
        startQueue_[i] = nullptr;
        c->startQueued_ = false;
        // A component that is inactive now leaves the queue without starting. Its startQueued_
        // flag is already down, so a later QueueStart can take it again.
        if (!c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so a QueueStart made from inside Start returns at once.
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();
}

void World::RunUpdates() {
    // Components made during Update sit past n, and are not started yet anyway.
    const size_t n = updateList_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // Null slots can be met here: destroys done before the frame leave holes, and Compact
        // closes them only at the end of the frame.
        if (c && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) c->Update();
    }
}

// Collects the indices of due timers, sorts them, then runs them. Indices stay right because
// callbacks only append and the erase comes last. A timer added by a callback is not in the
// collected batch, so even a zero delay waits for the next frame.
void World::RunTimers() {
    const double real = realNow();
    dueTimers_.clear();
    for (size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.state->done) continue;
        // hasOwner tells a timer that never had an owner from one whose owner is gone; only the
        // latter is dropped.
        if (t.state->hasOwner && !t.state->owner) {
            t.state->done = true;
            continue;
        }
        if (t.due <= (t.kind == TimeKind::Scaled ? time_ : real)) dueTimers_.push_back(i);
    }
    std::sort(dueTimers_.begin(), dueTimers_.end(), [this](size_t a, size_t b) {
        const Timer& x = timers_[a];
        const Timer& y = timers_[b];
        // Due times of different kinds lie on different clocks and can't be compared, so the kinds
        // run as separate groups. Within one kind, (due 2.0, seq 5), (1.5, 7) and (2.0, 3) run as
        // seq 7, 3, 5.
        if (x.kind != y.kind) return x.kind < y.kind;
        return x.due != y.due ? x.due < y.due : x.seq < y.seq;
    });
    for (size_t index : dueTimers_) {
        // A call that ran earlier in this batch may have cancelled this one or destroyed its owner's
        // frame-end fate; check again right before running.
        Timer& t = timers_[index];
        if (t.state->done || (t.state->hasOwner && !t.state->owner)) continue;
        // Marked before the call, so the timer already counts as done while its own function runs.
        t.state->done = true;
        std::function<void()> fn = std::move(t.fn);
        fn();  // may add timers: timers_ can grow, so t is not used afterwards
    }
    std::erase_if(timers_, [](const Timer& t) { return t.state->done; });
}

void World::RunRoutines() {
    const double real = realNow();
    // Routines started during this walk land past n; StartRoutine has already run them up to their
    // first suspension.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        const RoutineRecord& r = routines_[i];
        // An empty frame is an ended record waiting for the erase below. The yieldFrame test keeps
        // a routine to one step a frame: one that suspends in Update of frame 10 is looked at
        // again in frame 11.
        if (!r.frame || r.yieldFrame >= frameCount_) continue;
        bool ready = false;
        switch (r.wait) {
            case RoutineWait::NextFrame:
                ready = true;
                break;
            case RoutineWait::ScaledSeconds:
                ready = time_ >= r.due;
                break;
            case RoutineWait::RealSeconds:
                ready = real >= r.due;
                break;
        }
        if (ready) ResumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineRecord& r) { return !r.frame; });
}

void World::RunContinuations() {
    {
        // The lock covers only the swap. Running the calls under it would deadlock as soon as one
        // of them posted again; such a call goes to posted_ and waits for the next frame.
        std::lock_guard lock(postMutex_);
        running_.swap(posted_);
    }
    for (auto& fn : running_) fn();
    running_.clear();
}

void World::RunDestroys() {
    // Index loops: an OnDestroy may destroy more, which is done in this same pass.
    for (size_t round = 0; round < kMaxTeardownPasses; ++round) {
        if (destroyComponents_.empty() && destroyObjects_.empty()) break;
        // Components go before objects, and the outer loop repeats because an object's OnDestroy
        // may queue further components.
        for (size_t i = 0; i < destroyComponents_.size(); ++i)
            if (Component* c = destroyComponents_[i].Get()) DestroyComponentNow(*c);
        destroyComponents_.clear();
        for (size_t i = 0; i < destroyObjects_.size(); ++i)
            if (Object* o = destroyObjects_[i].Get()) DestroyObjectNow(*o);
        destroyObjects_.clear();
    }
}

void World::Compact() {
    std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    if (!updateHoles_) return;
    size_t out = 0;
    for (Component* c : updateList_) {
        if (!c) continue;
        // updateIndex_ must match the slot, since ForgetComponent finds the component by it. With
        // [a, null, b], b moves from 2 to 1.
        c->updateIndex_ = out;
        updateList_[out++] = c;
    }
    updateList_.resize(out);
    updateHoles_ = false;
}

// ---------------------------------------------------------------- hooks

HookId World::AddPhaseHook(Phase phase, std::function<void()> fn) {
    const HookId id = nextHookId_++;
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

void World::RemovePhaseHook(HookId id) {
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    // Inside a frame the hook may be the one running, so freeing it is left to the Compact at the
    // frame's end.
    if (!inFrame_) Compact();
}

void World::AddDestroyListener(std::function<void(Object&)> fn) {
    destroyListeners_.push_back(std::make_unique<std::function<void(Object&)>>(std::move(fn)));
}

// ---------------------------------------------------------------- objects

Object* World::CreateObject(Scene& scene, std::string_view name, Object* parent) {
    // A parent's scene overrides the one passed in, so a tree never starts out split between
    // scenes.
    Scene& home = parent ? *parent->scene_ : scene;
    Object* o = new Object(*this, home, name, nextObjectId_++);
    if (parent) {
        // An object sits in exactly one list, its parent's children_ or its scene's roots_, and
        // destruction later looks it up there to unlink it.
        o->parent_ = parent;
        parent->children_.push_back(o);
    } else {
        home.roots_.push_back(o);
    }
    o->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    HierarchyChanged();
    return o;
}

void World::RegisterComponent(Component& c) {
    c.updateIndex_ = updateList_.size();
    updateList_.push_back(&c);
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
}

void World::QueueDestroy(Object& o) {
    // Always queued, even when marked through an ancestor: it may have been moved out from under it.
    // Entries are handles, so one that went with an earlier entry's tree is skipped.
    auto mark = [](auto& self, Object& x) -> void {
        x.destroyQueued_ = true;
        for (Object* child : x.children_) self(self, *child);
    };
    mark(mark, o);
    destroyObjects_.emplace_back(&o);
}

void World::QueueDestroy(Component& c) {
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    destroyComponents_.emplace_back(&c);
}

// Takes the tree down from the leaves: children, then OnDisable on the components, OnDestroy, the
// listeners, unlinking and the delete. The object is still complete when the listeners see it.
void World::DestroyObjectNow(Object& o) {
    // Children first; an OnDestroy may add children, so loop until none is left.
    for (int pass = 0; !o.children_.empty() && pass < kMaxTeardownPasses; ++pass) {
        // A copy, because each child erases itself from o.children_ as it goes.
        std::vector<Object*> children = o.children_;
        for (Object* child : children)
            if (child->parent_ == &o) DestroyObjectNow(*child);
    }
    // A loop of its own, so all the OnDisable calls come before the first OnDestroy and no
    // component is told of its destruction while a sibling still counts as enabled.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->enableNotified_) continue;
        c->enableNotified_ = false;
        c->StopAllRoutines();
        c->OnDisable();
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        // Stops routines again, since an OnDisable may have started new ones, and their records
        // would keep a pointer to a deleted owner.
        c->StopAllRoutines();
        if (c->awoken_) c->OnDestroy();
    }
    for (size_t i = 0; i < destroyListeners_.size(); ++i) (*destroyListeners_[i])(o);

    for (auto& c : o.components_) ForgetComponent(*c);
    // Children made by the callbacks above go with it.
    for (Object* child : std::vector<Object*>(o.children_)) DestroyObjectNow(*child);
    auto& list = o.siblings();
    list.erase(std::find(list.begin(), list.end(), &o));
    HierarchyChanged();
    delete &o;
}

void World::DestroyComponentNow(Component& c) {
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.StopAllRoutines();
        c.OnDisable();
    }
    c.StopAllRoutines();
    if (c.awoken_) c.OnDestroy();
    ForgetComponent(c);
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);  // deletes c
}

void World::ForgetComponent(Component& c) {
    // Nulls the slot instead of erasing it, so a walk in progress keeps its indices. The pointer
    // check makes sure the slot really belongs to c.
    if (c.updateIndex_ < updateList_.size() && updateList_[c.updateIndex_] == &c) {
        updateList_[c.updateIndex_] = nullptr;
        updateHoles_ = true;
    }
    if (c.startQueued_)
        std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    c.startQueued_ = false;
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    Object* root = object->root();
    if (root->scene_ == &keptScene_) return;
    // The root leaves the old scene's list before it joins the kept one; left in both, it would be
    // destroyed with the next load.
    auto& roots = root->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), root));
    keptScene_.roots_.push_back(root);
    root->SetSceneRecursive(&keptScene_);
    HierarchyChanged();
}

// ---------------------------------------------------------------- scenes and quit

void World::RegisterScene(std::string_view name, std::function<void(Scene&)> build) {
    sceneBuilders_[std::string(name)] = std::move(build);
}

void World::LoadScene(std::string_view name) {
    if (sceneBuilders_.find(name) == sceneBuilders_.end()) {
        Log::Error("Scene not registered: " + std::string(name));
        return;
    }
    pendingScene_ = std::string(name);
    // In a frame, or while a load is being applied, just the name is kept, so the last of several
    // requests wins.
    if (!inFrame_ && !applyingScene_) ApplySceneLoad();
}

void World::ApplySceneLoad() {
    // A builder or OnDestroy that loads again only sets the next pending name; this loop applies it.
    applyingScene_ = true;
    for (int load = 0; pendingScene_ && load < kMaxTeardownPasses; ++load) {
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        // Repeats because an OnDestroy may create new roots in the scene being cleared; the kept
        // scene is not touched.
        for (int pass = 0; !activeScene_->roots_.empty() && pass < kMaxTeardownPasses; ++pass) {
            std::vector<Object*> roots = activeScene_->roots_;
            for (Object* root : roots) DestroyObjectNow(*root);
            RunDestroys();
        }
        activeScene_ = std::make_unique<Scene>(*this, name);
        // Copy: a builder may register scenes.
        auto build = sceneBuilders_.at(name);
        build(*activeScene_);
    }
    applyingScene_ = false;
}

void World::Quit() {
    if (inFrame_) {
        quitRequested_ = true;
        return;
    }
    DoQuit();
}

void World::DoQuit() {
    if (hasQuit_) return;
    // Set first, so a Quit called from OnApplicationQuit returns at once instead of starting over.
    hasQuit_ = true;
    quitRequested_ = false;
    // Snapshot: a quit step may add components, which get no quit step of their own.
    std::vector<Handle<Component>> all(updateList_.begin(), updateList_.end());
    for (auto& h : all)
        if (Component* c = h.Get()) c->OnApplicationQuit();
    Teardown();
}

// Empties both scenes pass by pass, then drops what is still queued. Objects go first, so their
// callbacks run while the timers and routines lists still exist.
void World::Teardown() {
    for (int pass = 0; pass < kMaxTeardownPasses; ++pass) {
        if (activeScene_->roots_.empty() && keptScene_.roots_.empty()) break;
        std::vector<Object*> roots = activeScene_->roots_;
        roots.insert(roots.end(), keptScene_.roots_.begin(), keptScene_.roots_.end());
        for (Object* root : roots) DestroyObjectNow(*root);
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
    startQueue_.clear();
    for (auto& r : routines_)
        if (r.frame) EndRoutine(r);
    routines_.clear();
    timers_.clear();
    Compact();
}

// ---------------------------------------------------------------- timers, routines, continuations

TimerHandle World::Invoke(float delay, std::function<void()> fn, TimeKind kind, Object* owner) {
    auto state = std::make_shared<TimerState>();
    if (owner) {
        state->hasOwner = true;
        state->owner = owner;
    }
    // Scaled time stands still within a frame, so equal delays asked for in one frame get equal
    // due times and fall back on seq. At time_ 10 a delay of 0.5 is due at 10.5.
    const double base = kind == TimeKind::Scaled ? time_ : realNow();
    timers_.push_back(Timer{base + delay, kind, nextTimerSeq_++, std::move(fn), state});
    return TimerHandle(state);
}

void World::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    auto state = std::make_shared<RoutineState>();
    routines_.push_back(RoutineRecord{frame, &owner, state});
    // Raised before the first resume, because a routine that finishes at once is ended there, and
    // EndRoutine lowers the count.
    ++owner.routineCount_;
    ResumeRoutine(routines_.size() - 1);
    return RoutineHandle(state);
}

void World::ResumeRoutine(size_t index) {
    // While this is set, EndRoutine leaves the frame alone; destroying a coroutine that is still
    // executing would be undefined behaviour.
    routines_[index].running = true;
    Routine::Handle frame = routines_[index].frame;
    frame.resume();  // may start routines: routines_ can grow, so re-index afterwards
    RoutineRecord& r = routines_[index];
    r.running = false;
    // The second test catches a routine that was stopped from inside itself and has now reached a
    // suspension.
    if (frame.done() || !r.state->running) {
        EndRoutine(r);
        return;
    }
    const auto& p = frame.promise();
    r.wait = p.wait;
    r.yieldFrame = frameCount_;
    r.due = p.wait == RoutineWait::RealSeconds ? realNow() + p.seconds : time_ + p.seconds;
}

void World::EndRoutine(RoutineRecord& r) {
    r.state->running = false;
    if (r.running) return;  // stopped from inside itself: ResumeRoutine ends it once it suspends
    r.frame.destroy();
    // The empty handle marks the record as ended; RunRoutines erases it later, so a stop made
    // during the walk shifts no index.
    r.frame = {};
    --r.owner->routineCount_;
}

void World::StopRoutine(Component& owner, const RoutineHandle& handle) {
    for (auto& r : routines_)
        if (r.frame && r.owner == &owner && r.state == handle.state()) EndRoutine(r);
}

void World::StopAllRoutines(Component& owner) {
    for (auto& r : routines_)
        if (r.frame && r.owner == &owner) EndRoutine(r);
}

}  // namespace engine
