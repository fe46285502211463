#pragma once

#include <cstdint>

namespace game {

// Where an item stands, and what kind of place a slot is. Anywhere is only a wildcard of highlight
// conditions.
#define ZV_ITEM_LOCATION_MEMBERS(X) \
    X(Anywhere, 0)                  \
    X(InStorage, 1)                 \
    X(InPreparationSlot, 2)         \
    X(InSamovarWaterArea, 3)        \
    X(InServing, 4)                 \
    X(InSamovarHeatingArea, 5)      \
    X(InGasStoveHeatingArea, 6)     \
    X(InWashing, 7)

enum class ItemLocation : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_ITEM_LOCATION_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ItemLocation value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ItemLocation::member:       \
        return #member;
        ZV_ITEM_LOCATION_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
