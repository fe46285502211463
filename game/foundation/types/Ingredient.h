#pragma once

#include <cstdint>

namespace game {

// What can go into a vessel or cup, hot water included. Stored by value in the save, catalogue and scene.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_INGREDIENT_MEMBERS(X) \
    X(HotWater, 0)               \
    X(BlackTeaLeaves, 10)        \
    X(GreenTeaLeaves, 11)        \
    X(Cardamom, 20)              \
    X(Flower, 21)                \
    X(Sugar, 22)                 \
    X(CinnamomumStick, 23)       \
    X(Milk, 40)                  \
    X(LemonBasrai, 100)          \
    X(Coffee, 200)               \
    X(SaudiCoffee, 300)          \
    X(Saffron, 350)              \
    X(Mint, 400)                 \
    X(SweetsIngredient, 1000)    \
    X(ChineseTeaLeaves, 1100)

enum class Ingredient : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_INGREDIENT_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Ingredient value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Ingredient::member:         \
        return #member;
        ZV_INGREDIENT_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
