#pragma once

#include <cstdint>

namespace game {

// The tutorials; None means no tutorial.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_TUTORIAL_ID_MEMBERS(X)             \
    X(None, 0)                                \
    X(ExplainCustomerCardsAndTakingOrders, 1) \
    X(ExplainPreparingTeaThenServing, 2)      \
    X(ExplainPreparingMilk, 3)                \
    X(ExplainWashing, 4)

enum class TutorialID : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_TUTORIAL_ID_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(TutorialID value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case TutorialID::member:         \
        return #member;
        ZV_TUTORIAL_ID_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
