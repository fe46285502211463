/*
 * Reads the time from one process-wide replaceable source, or from the system clock while that
 * source is empty, with one mutex guarding both swap and call.
 */
#include "engine/platform/UtcClock.h"

#include <chrono>
#include <mutex>

namespace engine {

namespace {

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<int64_t()>& Source() {
    static std::function<int64_t()> source;
    return source;
}

}  // namespace

int64_t UtcClock::NowTicks() {
    {
        std::lock_guard lock(SourceMutex());
        // Runs under the lock, so a source must not call back into UtcClock: the mutex is not
        // recursive.
        if (Source()) return Source()();
    }
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(
        sinceEpoch);
    // One second past 1970 counts 10,000,000 ticks on top of the offset.
    return kUnixEpochTicks + ticks.count();
}

void UtcClock::Inject(std::function<int64_t()> source) {
    std::lock_guard lock(SourceMutex());
    Source() = std::move(source);
}

void UtcClock::Reset() {
    // An empty function tests false in NowTicks, which brings back the system clock.
    Inject(nullptr);
}

}  // namespace engine
