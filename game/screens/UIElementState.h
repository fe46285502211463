#pragma once

#include <cstdint>

namespace game {

// Where a HUD element stands in its slide in or out.
#define ZV_UI_ELEMENT_STATE_MEMBERS(X) \
    X(Visible, 0)                      \
    X(Hidden, 1)                       \
    X(TransitionIn, 2)                 \
    X(TransitionOut, 3)

enum class UIElementState : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_UI_ELEMENT_STATE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(UIElementState value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case UIElementState::member:     \
        return #member;
        ZV_UI_ELEMENT_STATE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
