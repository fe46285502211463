#pragma once

#include <cstdint>

namespace game {

// The life of one pour: running, or ended for good one way or the other.
enum class PourState : int32_t { Active = 0, Cancelled = 1, Completed = 2 };

constexpr const char* EnumMemberName(PourState value) {
    switch (value) {
        case PourState::Active:
            return "Active";
        case PourState::Cancelled:
            return "Cancelled";
        case PourState::Completed:
            return "Completed";
    }
    return nullptr;
}

}  // namespace game
