#pragma once

#include <cstdint>

namespace game {

// The environment a build was made for; its lower-case name suffixes the save file and preference keys.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_BUILD_ENVIRONMENT_MEMBERS(X) \
    X(Production, 0)                    \
    X(Staging, 2)                       \
    X(Development, 3)

enum class BuildEnvironment : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_BUILD_ENVIRONMENT_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(BuildEnvironment value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case BuildEnvironment::member:   \
        return #member;
        ZV_BUILD_ENVIRONMENT_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
