#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine waits for.
enum class RoutineWait : int32_t { NextFrame = 0, ScaledSeconds = 1, RealSeconds = 2 };

// Shared by a running routine and its handles.
struct RoutineState {
    bool running = true;
};

// Refers to a started routine; IsRunning() is false once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const { return state_ && state_->running; }
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// A C++20 coroutine that a component runs across frames:
//   Routine Fade() { co_await WaitForSeconds(1); co_await NextFrame(); }
// Created suspended; Component::StartRoutine hands it to the world, which owns and resumes it.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::NextFrame;
        float seconds = 0.0f;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // The game does not use exceptions; one escaping a routine is a bug.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the coroutine frame (to the world's scheduler).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The awaitable behind the wait helpers: records the wait in the promise and suspends.
struct RoutineAwaiter {
    RoutineWait wait;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = wait;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes at the routine phase of the first frame whose scaled time has advanced by seconds.
inline RoutineAwaiter WaitForSeconds(float seconds) {
    return {RoutineWait::ScaledSeconds, seconds};
}
// Resumes at the routine phase once the real clock has advanced by seconds.
inline RoutineAwaiter WaitForSecondsRealtime(float seconds) {
    return {RoutineWait::RealSeconds, seconds};
}
// Resumes at the routine phase of the next frame.
inline RoutineAwaiter NextFrame() {
    return {RoutineWait::NextFrame, 0.0f};
}

}  // namespace engine
