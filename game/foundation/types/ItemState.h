#pragma once

#include <cstdint>

namespace game {

// Flags of an item's preparation log. Highlight conditions compare the whole value, not single flags.
#define ZV_ITEM_STATE_MEMBERS(X)  \
    X(None, 0)                    \
    X(IsHeated, 1)                \
    X(HasIngredient, 2)           \
    X(IsEveryIngredientHeated, 4) \
    X(NeedsWashing, 8)

enum class ItemState : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_ITEM_STATE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ItemState value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ItemState::member:          \
        return #member;
        ZV_ITEM_STATE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

constexpr ItemState operator|(ItemState a, ItemState b) {
    return static_cast<ItemState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ItemState operator&(ItemState a, ItemState b) {
    return static_cast<ItemState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr ItemState& operator|=(ItemState& a, ItemState b) {
    return a = a | b;
}

// True when every flag of `flags` is set in `state`.
constexpr bool HasFlags(ItemState state, ItemState flags) {
    return (state & flags) == flags;
}

}  // namespace game
