/*
 * One member list produces both the enum here and the names returned by EnumMemberName, so a key's
 * number and name cannot drift apart. The list macro takes the name of another macro and applies
 * it to each pair of name and number. The numbers are written out, so a new key added at the end
 * with the next free number leaves the existing values as they are.
 */
#pragma once

#include <cstdint>

namespace engine {

// Keyboard keys the game and the UI read; the platform layer maps its scan codes onto these.
// clang-format off
#define ZV_KEY_MEMBERS(ZV_K)                                                                                 \
    ZV_K(None, 0)                                                                                            \
    ZV_K(A, 1)                                                                                               \
    ZV_K(B, 2)                                                                                               \
    ZV_K(C, 3) ZV_K(D, 4) ZV_K(E, 5) ZV_K(F, 6) ZV_K(G, 7) ZV_K(H, 8) ZV_K(I, 9) ZV_K(J, 10) ZV_K(K, 11)     \
        ZV_K(L, 12) ZV_K(M, 13) ZV_K(N, 14) ZV_K(O, 15) ZV_K(P, 16) ZV_K(Q, 17) ZV_K(R, 18) ZV_K(S, 19)      \
            ZV_K(T, 20) ZV_K(U, 21) ZV_K(V, 22) ZV_K(W, 23) ZV_K(X, 24) ZV_K(Y, 25) ZV_K(Z, 26)              \
                ZV_K(Digit0, 27) ZV_K(Digit1, 28) ZV_K(Digit2, 29) ZV_K(Digit3, 30) ZV_K(Digit4, 31)         \
                    ZV_K(Digit5, 32) ZV_K(Digit6, 33) ZV_K(Digit7, 34) ZV_K(Digit8, 35) ZV_K(Digit9, 36)     \
                        ZV_K(Space, 37) ZV_K(Enter, 38) ZV_K(Escape, 39) ZV_K(Backspace, 40) ZV_K(Tab, 41)   \
                            ZV_K(Delete, 42) ZV_K(LeftArrow, 43) ZV_K(RightArrow, 44) ZV_K(UpArrow, 45)      \
                                ZV_K(DownArrow, 46) ZV_K(Home, 47) ZV_K(End, 48) ZV_K(LeftShift, 49)         \
                                    ZV_K(RightShift, 50) ZV_K(LeftCtrl, 51) ZV_K(RightCtrl, 52)              \
                                        ZV_K(LeftAlt, 53) ZV_K(RightAlt, 54) ZV_K(F1, 55) ZV_K(F2, 56)       \
                                            ZV_K(F3, 57) ZV_K(F4, 58) ZV_K(F5, 59) ZV_K(F6, 60) ZV_K(F7, 61) \
                                                ZV_K(F8, 62) ZV_K(F9, 63) ZV_K(F10, 64) ZV_K(F11, 65)        \
                                                    ZV_K(F12, 66) ZV_K(NumpadEnter, 67) ZV_K(Backquote, 68)  \
                                                        ZV_K(Minus, 69) ZV_K(Equals, 70) ZV_K(PageUp, 71)    \
                                                            ZV_K(PageDown, 72)
// clang-format on

enum class Key : int32_t {
// Turns each pair into an enumerator, so Space with 37 becomes "Space = 37,". The list itself
// stays defined for files that include this one.
#define ZV_KEY_ENUM(name, value) name = value,
    ZV_KEY_MEMBERS(ZV_KEY_ENUM)
#undef ZV_KEY_ENUM
};

// One more than the highest value, as the numbers run from 0 (None) to 72 (PageDown) without a
// gap. It is kept by hand: adding a key with value 73 means raising it to 74.
inline constexpr int32_t kKeyCount = 73;

// Gives the enumerator's spelling, such as "Digit0" for value 27, or nullptr for a number outside
// the list.
const char* EnumMemberName(Key value);

}  // namespace engine
