#pragma once

#include <cstdint>

namespace game {

// The kind of device that made the last press.
#define ZV_INPUT_TYPE_MEMBERS(X) \
    X(Mouse, 0)                  \
    X(Touch, 1)

enum class InputType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_INPUT_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(InputType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case InputType::member:          \
        return #member;
        ZV_INPUT_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
