#pragma once

#include <cstdint>

namespace game {

// A customer's sex (voice and appearance).
#define ZV_SEX_MEMBERS(X) \
    X(Male, 0)            \
    X(Female, 1)

enum class Sex : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SEX_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Sex value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Sex::member:                \
        return #member;
        ZV_SEX_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
