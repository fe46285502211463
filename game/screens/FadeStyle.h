#pragma once

#include <cstdint>

namespace game {

// Whether a panel becomes opaque at once (None) or fades in while it slides (FadeIn).
#define ZV_FADE_STYLE_MEMBERS(X) \
    X(None, 0)                   \
    X(FadeIn, 1)

enum class FadeStyle : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_FADE_STYLE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(FadeStyle value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case FadeStyle::member:          \
        return #member;
        ZV_FADE_STYLE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
