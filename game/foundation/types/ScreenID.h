#pragma once

#include <cstdint>

namespace game {

// The game's screens. Any is the wildcard source of a transition and the fallback of a position table.
#define ZV_SCREEN_ID_MEMBERS(X) \
    X(Any, 0)                   \
    X(MainMenu, 1)              \
    X(NewDay, 2)                \
    X(Customer, 3)              \
    X(Preparation, 4)           \
    X(EndOfDay, 5)              \
    X(Shop, 6)                  \
    X(DailyLogin, 8)            \
    X(LocationSelection, 9)

enum class ScreenID : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SCREEN_ID_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ScreenID value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ScreenID::member:           \
        return #member;
        ZV_SCREEN_ID_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
