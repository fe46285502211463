#pragma once

#include <cstdint>

namespace game {

// The physical form of an ingredient.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_INGREDIENT_FORM_MEMBERS(X) \
    X(Solid, 0)                       \
    X(Liquid, 1)

enum class IngredientForm : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_INGREDIENT_FORM_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(IngredientForm value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case IngredientForm::member:     \
        return #member;
        ZV_INGREDIENT_FORM_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
