#pragma once

#include <cstdint>

namespace game {

// The kind of one daily-login reward. Numbered differently from TemporaryModifierType: map by name.
#define ZV_LOGIN_REWARD_TYPE_MEMBERS(X) \
    X(Cash, 0)                          \
    X(ShopDiscount, 1)                  \
    X(TipBoost, 2)

enum class LoginRewardType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_LOGIN_REWARD_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(LoginRewardType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case LoginRewardType::member:    \
        return #member;
        ZV_LOGIN_REWARD_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
