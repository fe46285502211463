#pragma once

#include <cstdint>

namespace game {

// The five cities. Global names no particular city (any city, or never, as the field using it says).
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_LOCATION_MEMBERS(X) \
    X(Erbil, 0)                \
    X(Baghdad, 1)              \
    X(Jordan, 2)               \
    X(Riyadh, 3)               \
    X(China, 4)                \
    X(Global, 2147483647)

enum class Location : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_LOCATION_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Location value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Location::member:           \
        return #member;
        ZV_LOCATION_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
