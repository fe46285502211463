#pragma once

#include <cstdint>

namespace engine {

// One intent of the player's consent.
#define ZV_CONSENT_STATUS_MEMBERS(X) \
    X(Unspecified, 0)                \
    X(Granted, 1)                    \
    X(Denied, 2)

enum class ConsentStatus : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_CONSENT_STATUS_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

constexpr const char* EnumMemberName(ConsentStatus value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ConsentStatus::member:      \
        return #member;
        ZV_CONSENT_STATUS_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

// What the player allowed: advertising and analytics, each on its own.
struct ConsentState {
    ConsentStatus advertising = ConsentStatus::Unspecified;
    ConsentStatus analytics = ConsentStatus::Unspecified;

    template <class V>
    void Fields(V& v) {
        v("advertising", advertising);
        v("analytics", analytics);
    }
};

}  // namespace engine
