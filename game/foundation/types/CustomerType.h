#pragma once

#include <cstdint>

namespace game {

// The kind of a customer.
#define ZV_CUSTOMER_TYPE_MEMBERS(X) \
    X(LocalAdult, 0)                \
    X(LocalTeen, 1)                 \
    X(Elder, 2)                     \
    X(Tourist, 3)                   \
    X(Businessman, 4)               \
    X(Vip, 5)

enum class CustomerType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_CUSTOMER_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(CustomerType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case CustomerType::member:       \
        return #member;
        ZV_CUSTOMER_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
