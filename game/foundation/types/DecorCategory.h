#pragma once

#include <cstdint>

namespace game {

// The shop's decor tabs.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_DECOR_CATEGORY_MEMBERS(X) \
    X(None, 0)                       \
    X(Table, 1)                      \
    X(GasStove, 2)                   \
    X(Kettle, 3)                     \
    X(Samovar, 4)                    \
    X(MilkPan, 5)                    \
    X(Zimbrel, 6)                    \
    X(ZimbrelSaucer, 7)              \
    X(ZimbrelWithHandle, 8)          \
    X(PrimaryIngredientContainer, 9) \
    X(AddonIngredientContainer, 10)  \
    X(SugarContainer, 11)            \
    X(ChineseKettle, 12)             \
    X(ChineseCup, 13)

enum class DecorCategory : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_DECOR_CATEGORY_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(DecorCategory value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case DecorCategory::member:      \
        return #member;
        ZV_DECOR_CATEGORY_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
