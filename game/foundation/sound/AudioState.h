#pragma once

#include <cstdint>

namespace game {

// What an effect slot of the sound manager is doing. PlayingFadeIn is never entered; pausing treats it
// like Playing.
#define ZV_AUDIO_STATE_MEMBERS(X) \
    X(Waiting, 0)                 \
    X(Paused, 1)                  \
    X(Playing, 2)                 \
    X(PlayingFadeOut, 3)          \
    X(PlayingFadeIn, 4)

enum class AudioState : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_AUDIO_STATE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member.
constexpr const char* EnumMemberName(AudioState value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case AudioState::member:         \
        return #member;
        ZV_AUDIO_STATE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
