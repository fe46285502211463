#pragma once

#include <cstdint>

namespace game {

// How long a customer waits.
#define ZV_PATIENCE_LEVEL_MEMBERS(X) \
    X(Low, 0)                        \
    X(Medium, 1)                     \
    X(MediumHigh, 2)                 \
    X(High, 3)                       \
    X(VeryHigh, 4)

enum class PatienceLevel : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_PATIENCE_LEVEL_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(PatienceLevel value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case PatienceLevel::member:      \
        return #member;
        ZV_PATIENCE_LEVEL_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
