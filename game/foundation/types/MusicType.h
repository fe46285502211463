#pragma once

#include <cstdint>

namespace game {

// The music tracks the sound manager knows.
#define ZV_MUSIC_TYPE_MEMBERS(X) X(Music1, 0)

enum class MusicType : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_MUSIC_TYPE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(MusicType value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case MusicType::member:          \
        return #member;
        ZV_MUSIC_TYPE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
