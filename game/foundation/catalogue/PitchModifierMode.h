#pragma once

#include <cstdint>

namespace game {

// How a sound's pitch is chosen each time it plays: fixed, or uniform between two ends.
#define ZV_PITCH_MODIFIER_MODE_MEMBERS(X) \
    X(Static, 0)                          \
    X(RandomBetween, 1)

enum class PitchModifierMode : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_PITCH_MODIFIER_MODE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(PitchModifierMode value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case PitchModifierMode::member:  \
        return #member;
        ZV_PITCH_MODIFIER_MODE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
