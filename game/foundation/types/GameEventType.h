#pragma once

#include <cstdint>

namespace game {

// The kind of a calendar day event; Cash is the double-cash day. There is no member 0.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_GAME_EVENT_TYPE_MEMBERS(X) \
    X(Cash, 1)                        \
    X(BlackTea, 2)                    \
    X(GreenTea, 3)                    \
    X(Milk, 4)                        \
    X(NormalCoffee, 5)                \
    X(YellowCoffee, 6)                \
    X(Cardamom, 7)                    \
    X(Cinnamon, 8)                    \
    X(Flower, 9)                      \
    X(Saffron, 10)                    \
    X(LemoBasrai, 11)                 \
    X(Mint, 12)                       \
    X(Sweets, 13)                     \
    X(ChineseTea, 14)

enum class GameEventType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_GAME_EVENT_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(GameEventType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case GameEventType::member:      \
        return #member;
        ZV_GAME_EVENT_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
