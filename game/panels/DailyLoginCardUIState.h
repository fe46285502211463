#pragma once

#include <cstdint>

namespace game {

// The look of one day card of the daily-login popup.
#define ZV_DAILY_LOGIN_CARD_UI_STATE_MEMBERS(X) \
    X(Locked, 0)                                \
    X(NotClaimed, 1)                            \
    X(Claimed, 2)

enum class DailyLoginCardUIState : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_DAILY_LOGIN_CARD_UI_STATE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(DailyLoginCardUIState value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number)    \
    case DailyLoginCardUIState::member: \
        return #member;
        ZV_DAILY_LOGIN_CARD_UI_STATE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
