#pragma once

#include <cstdint>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace engine {

// How a tween with more than one loop goes round: start again, go back and forth, or carry on from where
// the previous loop ended.
enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// The member's name, or nullptr for a value with no member.
const char* EnumMemberName(LoopType value);

// The options of a shake: strength per axis, direction changes over the whole shake ("vibrato"),
// randomness in degrees (0 a straight back-and-forth, 180 any direction), rounding to whole units,
// fading the strength out towards the end, and full randomness of every waypoint's direction and size.
struct ShakeOptions {
    float strengthX = 0.0f;
    float strengthY = 0.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;
    bool fullRandom = false;
};

using TweenCallback = InlineFunction<void(), 48>;
using TweenGetter = InlineFunction<void(float*), 40>;
using TweenSetter = InlineFunction<void(const float*), 40>;

inline constexpr uint32_t kNoTween = UINT32_MAX;

// One pooled tween, sequence or delayed call, owned by the TweenRunner. Records are reused: everything
// here is reset when a record is handed out again, and the vectors keep their capacity.
struct TweenRecord {
    enum class Kind : uint8_t { Value, Shake, Sequence };

    // One entry of a sequence's timeline: a nested tween or a callback, at a time from the sequence start.
    struct Item {
        double time = 0.0;
        uint32_t child = kNoTween;  // a record index, or kNoTween for a callback
        TweenCallback callback;
    };

    // Identity and life.
    uint32_t generation = 1;
    uint32_t epoch = 0;  // bumped by every jump (restart, complete, kill) so an interrupted update stops
    bool alive = false;
    Kind kind = Kind::Value;

    // State flags.
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool delayDone = false;
    bool autoKill = true;
    bool relative = false;
    bool hasFrom = false;
    bool pausedByAll = false;
    bool silenced = false;  // its target was killed or destroyed while it sits inside a sequence
    uint32_t parent = kNoTween;

    // Timing.
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    float timeScale = 1.0f;
    double duration = 0.0;  // one loop; for a sequence the current length of its timeline
    double delay = 0.0;
    double delayElapsed = 0.0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    double position = 0.0;  // value tweens: time into all loops, delay excluded

    // Values (up to four components).
    uint8_t dims = 1;
    float start[4] = {};
    float end[4] = {};
    float from[4] = {};
    TweenGetter getter;
    TweenSetter setter;

    // Shakes.
    ShakeOptions shake;
    uint32_t seed = 0;

    // Sequences.
    std::vector<Item> items;
    double lastBase = 0.0;  // where the step appended, joined or inserted last was placed
    int loopIndex = 0;      // the loop being played
    double seqTime = 0.0;   // time of the instant being played, within the loop
    uint32_t cursor = 0;    // next item to run at that instant; items.size() or more: the instant is done

    // Target binding (an object id; 0 none) and the chain of records sharing it.
    uint64_t target = 0;
    uint32_t targetPrev = kNoTween;
    uint32_t targetNext = kNoTween;

    // Callbacks.
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Whole length: all loops, delay excluded; endless tweens report kEndless.
    double FullDuration() const;

    static constexpr double kEndless = 1e300;
};

}  // namespace engine
