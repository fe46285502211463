#pragma once

#include <cstdint>

namespace engine {

// The points of a frame where engine modules plug in their work.
enum class Phase : int32_t { Events = 0, Tweens = 1, Draw = 2 };

const char* EnumMemberName(Phase value);

using HookId = uint64_t;

}  // namespace engine
