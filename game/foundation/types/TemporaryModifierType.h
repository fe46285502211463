#pragma once

#include <cstdint>

namespace game {

// A timed modifier slot, indexed by value. Rewards map onto it by name, never by number.
#define ZV_TEMPORARY_MODIFIER_TYPE_MEMBERS(X) \
    X(TipBoost, 0)                            \
    X(ShopDiscount, 1)

enum class TemporaryModifierType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_TEMPORARY_MODIFIER_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(TemporaryModifierType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number)    \
    case TemporaryModifierType::member: \
        return #member;
        ZV_TEMPORARY_MODIFIER_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
