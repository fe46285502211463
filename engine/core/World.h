#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Phase.h"
#include "engine/core/RandomSource.h"
#include "engine/core/RealClock.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TimerHandle.h"

namespace engine {

class Component;
class Object;

// The run-time: owns the active scene, the objects kept across loads, timers, routines, the main-thread
// queue, the random source, the real clock and the frame. Exactly one world is current (the newest one
// made); the static facades (Time, Random, Timers, MainThread, SceneManager, Object::Create) act on it.
// Structural changes made during a frame (destroys, scene loads, quit) are queued and applied at the end
// of the frame, so no container is changed while it is being walked.
class World {
public:
    // A null clock means a SteadyRealClock; no seed means one taken from the system.
    explicit World(std::unique_ptr<RealClock> clock = nullptr, std::optional<uint64_t> seed = std::nullopt);
    // Destroys every remaining object (OnDisable, OnDestroy) without the quit step.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; aborts with a message when there is none.
    static World& Current();
    static World* CurrentOrNull() { return current_.load(); }

    // Runs one frame: Events hooks, Start, Update, timers and routines, Tweens hooks, main-thread
    // continuations, deferred destroys (then a pending scene load or quit), Draw hooks.
    // Does nothing after Quit.
    void Step(float deltaSeconds);
    bool inFrame() const { return inFrame_; }

    // Hooks of engine modules; safe to add or remove from inside a hook (takes effect next dispatch).
    HookId AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(HookId id);
    // Called for every object as it is really destroyed, before its memory goes.
    void AddDestroyListener(std::function<void(Object&)> fn);

    // Keeps the object's root (and its tree) across scene loads.
    void DontDestroyOnLoad(Object* object);
    // OnApplicationQuit on every component, then teardown; at the end of the frame when called in one.
    void Quit();
    bool hasQuit() const { return hasQuit_; }

    Scene& activeScene() { return *activeScene_; }
    // The scene that holds the objects kept across loads.
    Scene& keptScene() { return keptScene_; }
    Object* CreateObject(Scene& scene, std::string_view name, Object* parent);
    // Goes up whenever an object is created, re-parented, reordered among its siblings, switched on or
    // off (its own flag), kept across loads or really destroyed; calls that change nothing leave it. Caches
    // of the tree's shape compare it to tell they are still fresh.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        activeScene_->FindObjectsOfType<T>(includeInactive, out);
        keptScene_.FindObjectsOfType<T>(includeInactive, out);
        return out;
    }

    void RegisterScene(std::string_view name, std::function<void(Scene&)> build);
    // See SceneManager::LoadScene.
    void LoadScene(std::string_view name);

    // ---- time ----
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(realNow()); }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    RealClock& clock() { return *clock_; }

    RandomSource& random() { return random_; }

    // ---- services behind the static facades ----
    TimerHandle Invoke(float delay, std::function<void()> fn, TimeKind kind, Object* owner);
    void Post(std::function<void()> fn);
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, const RoutineHandle& handle);
    void StopAllRoutines(Component& owner);

private:
    friend class Object;
    friend class Component;

    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Timer {
        double due;
        TimeKind kind;
        uint64_t seq;
        std::function<void()> fn;
        std::shared_ptr<TimerState> state;
    };
    struct RoutineRecord {
        Routine::Handle frame;
        Component* owner;
        std::shared_ptr<RoutineState> state;
        RoutineWait wait = RoutineWait::NextFrame;
        double due = 0.0;
        int64_t yieldFrame = 0;
        bool running = false;
    };

    double realNow() const { return clock_->Now() - clockOrigin_; }
    void RunHooks(Phase phase);
    void RunStarts();
    void RunUpdates();
    void RunTimers();
    void RunRoutines();
    void RunContinuations();
    void RunDestroys();
    void ApplySceneLoad();
    void DoQuit();
    void Teardown();
    void Compact();

    // Component lifecycle, driven by Object and Component.
    void RegisterComponent(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(Object& o);
    void QueueDestroy(Component& c);
    void DestroyObjectNow(Object& o);
    void DestroyComponentNow(Component& c);
    void ForgetComponent(Component& c);
    void HierarchyChanged() { ++hierarchyVersion_; }
    void ResumeRoutine(size_t index);
    void EndRoutine(RoutineRecord& r);

    static std::atomic<World*> current_;

    std::unique_ptr<RealClock> clock_;
    double clockOrigin_ = 0.0;
    RandomSource random_;
    Scene keptScene_;
    std::unique_ptr<Scene> activeScene_;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders_;
    std::optional<std::string> pendingScene_;
    uint64_t nextObjectId_ = 1;
    uint64_t hierarchyVersion_ = 0;

    int64_t frameCount_ = 0;
    float deltaTime_ = 0.0f, unscaledDeltaTime_ = 0.0f, timeScale_ = 1.0f;
    double time_ = 0.0, unscaledTime_ = 0.0;
    bool inFrame_ = false;
    bool applyingScene_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;

    std::vector<Component*> updateList_;  // creation order; holes (nullptr) until Compact
    bool updateHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Handle<Object>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;

    std::vector<std::unique_ptr<Hook>> hooks_;  // stable addresses: a running hook may add another
    HookId nextHookId_ = 1;
    std::vector<std::unique_ptr<std::function<void(Object&)>>> destroyListeners_;

    std::vector<Timer> timers_;
    std::vector<size_t> dueTimers_;  // scratch, reused every frame
    uint64_t nextTimerSeq_ = 0;
    std::vector<RoutineRecord> routines_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;  // the batch being run; swapped with posted_
};

}  // namespace engine

template <class T>
std::vector<T*> engine::Object::FindObjectsOfType(bool includeInactive) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
