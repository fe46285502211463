#pragma once

#include <cstdint>

namespace game {

// The game's achievements; None means no achievement. Value 5 is retired.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_ACHIEVEMENT_MEMBERS(X) \
    X(None, -1)                   \
    X(UnlockLocationErbil, 0)     \
    X(UnlockLocationBaghdad, 1)   \
    X(UnlockLocationJordan, 13)   \
    X(UnlockLocationRiyadh, 17)   \
    X(UnlockLocationChina, 19)    \
    X(ServeSweets, 2)             \
    X(Serve10Customer, 3)         \
    X(Serve100Customer, 4)        \
    X(UnlockItemGreenTea, 6)      \
    X(UnlockItemMilk, 7)          \
    X(UnlockItemCardamom, 8)      \
    X(UnlockItemCinnamon, 9)      \
    X(UnlockItemFlower, 10)       \
    X(UnlockItemLemoBasrai, 11)   \
    X(ServeGooToCustomer, 12)     \
    X(UnlockItemCoffee, 14)       \
    X(UnlockItemSaudiCoffee, 15)  \
    X(UnlockItemSaffron, 16)      \
    X(UnlockItemMint, 18)

enum class Achievement : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_ACHIEVEMENT_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Achievement value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Achievement::member:        \
        return #member;
        ZV_ACHIEVEMENT_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
