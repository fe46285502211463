#pragma once

#include <cstdint>

namespace game {

// The kind of a table object or fixture. Declaration order is not value order.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_ITEM_TYPE_MEMBERS(X)              \
    X(Kettle, 0)                             \
    X(Samovar, 1)                            \
    X(ChineseKettle, 2)                      \
    X(MilkPan, 10)                           \
    X(GasStove, 11)                          \
    X(MilkJar, 12)                           \
    X(Styrofoam, 13)                         \
    X(Zimbrel, 20)                           \
    X(ZimbrelWithHandle, 21)                 \
    X(ZimbrelSaucer, 22)                     \
    X(StorageShelf, 31)                      \
    X(CoffeeCup, 200)                        \
    X(CoffeePan, 210)                        \
    X(PortableGasStove, 220)                 \
    X(SaudiCoffeeCup, 230)                   \
    X(ChineseCup, 240)                       \
    X(CardamomIngredientContainer, 40)       \
    X(CinnamonIngredientContainer, 41)       \
    X(FlowerIngredientContainer, 42)         \
    X(SugarIngredientContainer, 43)          \
    X(MilkJarIngredientContainer, 44)        \
    X(BlackTeaIngredientContainer, 45)       \
    X(GreenTeaIngredientContainer, 46)       \
    X(LemonBasraiTeaIngredientContainer, 47) \
    X(CoffeeIngredientContainer, 48)         \
    X(SaudiCoffeeIngredientContainer, 49)    \
    X(SaffronIngredientContainer, 50)        \
    X(MintIngredientContainer, 51)           \
    X(JasmineIngredientContainer, 52)        \
    X(SweetsIngredientContainer, 100)        \
    X(ChinaTeaContainer, 300)                \
    X(CustomerTable, 10000)

enum class ItemType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_ITEM_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ItemType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ItemType::member:           \
        return #member;
        ZV_ITEM_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
