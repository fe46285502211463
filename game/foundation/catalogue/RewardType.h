#pragma once

#include <cstdint>

namespace game {

// What a store offer grants when bought.
#define ZV_REWARD_TYPE_MEMBERS(X) X(Cash, 0)

enum class RewardType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_REWARD_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(RewardType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case RewardType::member:         \
        return #member;
        ZV_REWARD_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
