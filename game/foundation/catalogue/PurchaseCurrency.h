#pragma once

#include <cstdint>

namespace game {

// What a shop entry is paid with: in-game cash or a store purchase for real money.
#define ZV_PURCHASE_CURRENCY_MEMBERS(X) \
    X(Cash, 0)                          \
    X(RealCurrency, 1)

enum class PurchaseCurrency : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_PURCHASE_CURRENCY_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(PurchaseCurrency value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case PurchaseCurrency::member:   \
        return #member;
        ZV_PURCHASE_CURRENCY_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
