#pragma once

#include <cstdint>

namespace game {

// The vessel or cup kind that holds a liquid. Value 2 is retired and must stay unused.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_CONTAINER_MEMBERS(X) \
    X(Kettle, 0)                \
    X(MilkPan, 1)               \
    X(Zimbrel, 3)               \
    X(ZimbrelWithHandle, 4)     \
    X(CoffeeCup, 5)             \
    X(IngredientContainer, 6)   \
    X(SaudiCoffee, 7)           \
    X(ChineseCup, 8)

enum class Container : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_CONTAINER_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Container value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Container::member:          \
        return #member;
        ZV_CONTAINER_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
