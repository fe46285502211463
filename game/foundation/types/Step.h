#pragma once

#include <cstdint>

namespace game {

// The action one preparation-log entry records.
#define ZV_STEP_MEMBERS(X) \
    X(Ready, 0)            \
    X(InPreparation, 1)    \
    X(AddIngredient, 2)    \
    X(Heat, 3)             \
    X(Pour, 4)             \
    X(MilkFoam, 5)         \
    X(NeedWashing, 6)

enum class Step : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_STEP_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(Step value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case Step::member:               \
        return #member;
        ZV_STEP_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
