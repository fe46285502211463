#pragma once

#include <cstdint>

namespace game {

// The drink a recipe makes. Goo is the failed drink. Stored by value in the save and the catalogue.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_DRINK_MEMBERS(X) \
    X(Goo, 0)               \
    X(Water, 1)             \
    X(BlackTea, 10)         \
    X(Qandaw, 11)           \
    X(GreenTea, 20)         \
    X(TeaWithMilk, 21)      \
    X(Milk, 22)             \
    X(LemonBasrai, 23)      \
    X(Coffee, 40)           \
    X(SaudiCoffee, 45)      \
    X(ChineseTea, 50)

enum class Drink : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_DRINK_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Drink value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Drink::member:              \
        return #member;
        ZV_DRINK_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
