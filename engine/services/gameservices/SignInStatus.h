/*
 * Builds the sign-in result enum and its name lookup from one macro list, so both follow when a
 * member is added there.
 */
#pragma once

#include <cstdint>

namespace engine {

// How a sign-in to the game services ended.
#define ZV_SIGN_IN_STATUS_MEMBERS(X) \
    X(Success, 0)                    \
    X(Canceled, 1)                   \
    X(NetworkError, 2)               \
    X(InternalError, 3)

enum class SignInStatus : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_SIGN_IN_STATUS_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

constexpr const char* EnumMemberName(SignInStatus value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case SignInStatus::member:       \
        return #member;
        ZV_SIGN_IN_STATUS_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    // Reached by a number cast to the enum without a member, such as 9.
    return nullptr;
}

}  // namespace engine
