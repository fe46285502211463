#pragma once

#include <cstdint>

namespace game {

// Where a panel starts before it slides to its resting place: ToRight enters from the left,
// ToLeft from the right, ToUp from below, ToDown from above; None does not move.
#define ZV_TRANSITION_DIRECTION_MEMBERS(X) \
    X(ToRight, 0)                          \
    X(ToLeft, 1)                           \
    X(ToUp, 2)                             \
    X(ToDown, 3)                           \
    X(None, 4)

enum class TransitionDirection : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_TRANSITION_DIRECTION_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(TransitionDirection value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number)  \
    case TransitionDirection::member: \
        return #member;
        ZV_TRANSITION_DIRECTION_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
