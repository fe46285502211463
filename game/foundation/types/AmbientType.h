#pragma once

#include <cstdint>

namespace game {

// The ambiences the sound manager knows.
#define ZV_AMBIENT_TYPE_MEMBERS(X) X(AmbientStreet, 0)

enum class AmbientType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_AMBIENT_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(AmbientType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case AmbientType::member:        \
        return #member;
        ZV_AMBIENT_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
