#pragma once

#include <cstdint>

namespace game {

// The story comics.
// Values are part of the file formats: never change one, never reuse a retired one.
#define ZV_COMIC_PAGE_MEMBERS(X) X(IntroductionToGameErbilCity, 0)

enum class ComicPage : int32_t {
#define ZV_ENUM_MEMBER(member, value) member = value,
    ZV_COMIC_PAGE_MEMBERS(ZV_ENUM_MEMBER)
#undef ZV_ENUM_MEMBER
};

// The member's name, or nullptr for a value with no member (logs then print the number).
constexpr const char* EnumMemberName(ComicPage value) {
    switch (value) {
#define ZV_ENUM_CASE(member, number) \
    case ComicPage::member:          \
        return #member;
        ZV_COMIC_PAGE_MEMBERS(ZV_ENUM_CASE)
#undef ZV_ENUM_CASE
    }
    return nullptr;
}

}  // namespace game
