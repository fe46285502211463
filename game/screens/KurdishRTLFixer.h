#pragma once
// Re-shapes a visual-order right-to-left line for the Sorani Kurdish alphabet. The general Arabic shaper
// gets several Kurdish letters wrong (they have no standard presentation forms), so each letter of the
// alphabet is mapped back to its base letter and given the form its neighbours call for; ten Kurdish glyphs
// live at the private-use code points U+E000 to U+E009 of the game's fonts. Stateless; its tables are built
// on first use and never change.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class KurdishRTLFixer {
public:
    // Re-shapes one visual-order text (it may hold line breaks, tag placeholders, digits, punctuation and
    // presentation forms of any Arabic letter). An empty text comes back unchanged.
    static std::u16string Fix(const std::u16string& text);
    // Fix, also filling `sourceIndex` with the input index each output unit came from (a lam-with-small-v
    // ligature names its alef; the letters it swallowed are named by no output).
    static std::u16string FixWithSources(const std::u16string& text, std::vector<int32_t>& sourceIndex);

private:
    static std::u16string& NormalisePresentationForms(std::u16string& chars);
    static int FindNeighbour(const std::u16string& chars, int start, int direction);
    static bool CanJoinRight(const std::u16string& chars, int index);
    static bool CanJoinLeft(const std::u16string& chars, int index);
    static bool CanConnectForward(char16_t c);
    static bool CanConnectBackward(char16_t c);
    static bool IsJoiningLetter(char16_t c);
    static bool IsCombiningMark(char16_t c);
};

}  // namespace game
