/*
 * Replaces Kurdish letters with the glyph form their neighbours call for, working on text already
 * in visual order: the letter read before another stands at the higher index. Fix and
 * FixWithSources first map ready-made presentation forms back to base letters, then walk the
 * string once, merging one letter pair into a ligature and choosing a form for every other letter
 * in the table. The join tests rest on FindNeighbour and on tables that are built once and then
 * only read.
 */
#include "game/screens/KurdishRTLFixer.h"

#include <unordered_map>
#include <unordered_set>

namespace game {
namespace {

constexpr char16_t kAlef = 0x0627;
constexpr char16_t kLamWithSmallV = 0x06B5;
// These two, like the other 0xE000 codes in the table, lie in Unicode's private use area, so the
// font must carry matching glyphs at exactly these codes.
constexpr char16_t kLigatureJoined = 0xE008;
constexpr char16_t kLigatureAlone = 0xE009;
constexpr char16_t kLamAlefIsolated = 0xFEFB;
constexpr char16_t kLamAlefFinal = 0xFEFC;
constexpr char16_t kTatweel = 0x0640;

struct GlyphForms {
    char16_t Final, Medial, Initial, Isolated;

    constexpr GlyphForms(char16_t final, char16_t medial, char16_t initial, char16_t isolated)
        : Final(final), Medial(medial), Initial(initial), Isolated(isolated) {}
    // A letter that joins only to the letter before it.
    constexpr GlyphForms(char16_t final, char16_t isolated)
        : Final(final), Medial(final), Initial(isolated), Isolated(isolated) {}

    // joinPrev means a join to the letter read before, at the higher index; joinNext means one to
    // the letter read after, at the lower index.
    char16_t Select(bool joinPrev, bool joinNext) const {
        if (joinPrev && joinNext) return Medial;
        if (joinPrev) return Final;
        if (joinNext) return Initial;
        return Isolated;
    }
};

struct Tables {
    std::unordered_map<char16_t, GlyphForms> glyphFormMap;
    std::unordered_map<char16_t, char16_t> PresentationToBase;
    // Must hold exactly the letters whose rows have two forms. One left out would let the letter
    // after it take a joined shape with nothing to join to.
    std::unordered_set<char16_t> RightJoinOnly;

    Tables() {
        const std::pair<char16_t, GlyphForms> rows[] = {
            {0x0626, {0xFE8A, 0xFE8C, 0xFE8B, 0xFE89}},
            {0x0628, {0xFE90, 0xFE92, 0xFE91, 0xFE8F}},
            {0x067E, {0xFB57, 0xFB59, 0xFB58, 0xFB56}},
            {0x062A, {0xFE96, 0xFE98, 0xFE97, 0xFE95}},
            {0x062C, {0xFE9E, 0xFEA0, 0xFE9F, 0xFE9D}},
            {0x0686, {0xFB7B, 0xFB7D, 0xFB7C, 0xFB7A}},
            {0x062D, {0xFEA2, 0xFEA4, 0xFEA3, 0xFEA1}},
            {0x062E, {0xFEA6, 0xFEA8, 0xFEA7, 0xFEA5}},
            {0x0633, {0xFEB2, 0xFEB4, 0xFEB3, 0xFEB1}},
            {0x0634, {0xFEB6, 0xFEB8, 0xFEB7, 0xFEB5}},
            {0x0639, {0xFECA, 0xFECC, 0xFECB, 0xFEC9}},
            {0x063A, {0xFECE, 0xFED0, 0xFECF, 0xFECD}},
            {0x0641, {0xFED2, 0xFED4, 0xFED3, 0xFED1}},
            {0x06A4, {0xFB6B, 0xFB6D, 0xFB6C, 0xFB6A}},
            {0x0642, {0xFED6, 0xFED8, 0xFED7, 0xFED5}},
            {0x06A9, {0xFB8F, 0xFB91, 0xFB90, 0xFB8E}},
            {0x06AF, {0xFB93, 0xFB95, 0xFB94, 0xFB92}},
            {0x0644, {0xFEDE, 0xFEE0, 0xFEDF, 0xFEDD}},
            {0x06B5, {0xE005, 0xE007, 0xE006, 0x06B5}},
            {0x0645, {0xFEE2, 0xFEE4, 0xFEE3, 0xFEE1}},
            {0x0646, {0xFEE6, 0xFEE8, 0xFEE7, 0xFEE5}},
            {0x0647, {0xFEEA, 0xFEEC, 0xFEEB, 0xFEE9}},
            {0x06CC, {0xFBFD, 0xFBFF, 0xFBFE, 0xFBFC}},
            {0x0627, {0xFE8E, 0xFE8D}},
            {0x062F, {0xFEAA, 0xFEA9}},
            {0x0631, {0xFEAE, 0xFEAD}},
            {0x0695, {0x0695, 0x0695}},
            {0x0632, {0xFEB0, 0xFEAF}},
            {0x0698, {0xFB8B, 0xFB8A}},
            {0x0648, {0xFEEE, 0xFEED}},
            {0x06C6, {0xE000, 0x06C6}},
            {0x06D5, {0xE004, 0x06D5}},
            {0x06CE, {0xE001, 0xE003, 0xE002, 0x06CE}},
        };
        for (const auto& [letter, forms] : rows) {
            glyphFormMap.emplace(letter, forms);
            for (char16_t form : {forms.Final, forms.Medial, forms.Initial, forms.Isolated}) {
                // Only codes in the Arabic presentation range are mapped back, for example 0xFE91
                // to 0x0628; private use codes and plain letters are not. Two-form rows repeat
                // their codes, and emplace ignores the repeats.
                if (form >= 0xFB50 && form <= 0xFEFF) PresentationToBase.emplace(form, letter);
            }
        }
        RightJoinOnly = {0x0627, 0x062F, 0x0631, 0x0695, 0x0632, 0x0698, 0x0648, 0x06C6, 0x06D5};
    }
};

// Built on the first call; C++ makes that initialisation thread-safe, and the tables are const
// afterwards.
const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

std::u16string KurdishRTLFixer::Fix(const std::u16string& text) {
    std::vector<int32_t> unused;
    return FixWithSources(text, unused);
}

std::u16string KurdishRTLFixer::FixWithSources(const std::u16string& text,
                                               std::vector<int32_t>& sourceIndex) {
    // Cleared before the early return, so empty text also leaves an empty list and no old entries.
    sourceIndex.clear();
    if (text.empty()) return text;
    const Tables& tables = GetTables();
    std::u16string chars = text;
    // Swaps one code unit for one, so positions in chars are still positions in the caller's text.
    NormalisePresentationForms(chars);

    std::u16string result;
    result.reserve(chars.size() + 4);
    sourceIndex.reserve(chars.size() + 4);
    const int length = static_cast<int>(chars.size());
    for (int i = 0; i < length;) {
        const char16_t c = chars[i];
        // Each turn of the loop adds one index here and one character to result, so the two stay
        // equal in length.
        sourceIndex.push_back(i);
        if (c == kAlef) {
            const int n = FindNeighbour(chars, i, +1);
            if (n >= 0 && chars[n] == kLamWithSmallV) {
                // An alef at 0 and the lam at 1 become one character with source index 0, and the
                // walk goes on at 2. Only the lam's right side matters, as alef never joins to the
                // letter after it. Tatweel or marks between the two are not copied.
                result.push_back(CanJoinRight(chars, n) ? kLigatureJoined : kLigatureAlone);
                i = n + 1;
                continue;
            }
        }
        auto row = tables.glyphFormMap.find(c);
        if (row != tables.glyphFormMap.end()) {
            // For 0x0628 at 0 and 0x0633 at 1, the first joins only to its right and becomes the
            // final form 0xFE90; the second joins only to its left and becomes the initial form
            // 0xFEB3.
            result.push_back(row->second.Select(CanJoinRight(chars, i), CanJoinLeft(chars, i)));
        } else {
            // Spaces, digits, marks and ready-made lam-alef ligatures pass through unchanged.
            result.push_back(c);
        }
        ++i;
    }
    return result;
}

std::u16string& KurdishRTLFixer::NormalisePresentationForms(std::u16string& chars) {
    const auto& map = GetTables().PresentationToBase;
    for (char16_t& c : chars) {
        auto base = map.find(c);
        if (base != map.end()) c = base->second;
    }
    return chars;
}

// Tatweel and marks are stepped over, so they do not break a join. The first other character
// decides: a joining letter gives its index, while a space, a digit or the string's end gives -1.
int KurdishRTLFixer::FindNeighbour(const std::u16string& chars, int start, int direction) {
    const int length = static_cast<int>(chars.size());
    for (int i = start + direction; i >= 0 && i < length; i += direction) {
        const char16_t c = chars[i];
        if (c == kTatweel || IsCombiningMark(c)) continue;
        return IsJoiningLetter(c) ? i : -1;
    }
    return -1;
}

// A join needs both sides to agree. With alef at the higher index the result is false, since alef
// does not connect forward, and the letter beside it starts a new shape.
bool KurdishRTLFixer::CanJoinRight(const std::u16string& chars, int index) {
    const int n = FindNeighbour(chars, index, +1);
    return n >= 0 && CanConnectBackward(chars[index]) && CanConnectForward(chars[n]);
}

bool KurdishRTLFixer::CanJoinLeft(const std::u16string& chars, int index) {
    const int n = FindNeighbour(chars, index, -1);
    return n >= 0 && CanConnectForward(chars[index]) && CanConnectBackward(chars[n]);
}

// Forward means towards the letter read next. The lam-alef ligatures end in an alef, so they are
// refused just like the letters in RightJoinOnly.
bool KurdishRTLFixer::CanConnectForward(char16_t c) {
    return IsJoiningLetter(c) && c != kLamAlefIsolated && c != kLamAlefFinal &&
           !GetTables().RightJoinOnly.contains(c);
}

bool KurdishRTLFixer::CanConnectBackward(char16_t c) {
    return IsJoiningLetter(c);
}

// The ligatures have no row of forms, but must count as letters so that the one read before them
// can still take a joined shape.
bool KurdishRTLFixer::IsJoiningLetter(char16_t c) {
    return GetTables().glyphFormMap.contains(c) || c == kLamAlefIsolated || c == kLamAlefFinal;
}

bool KurdishRTLFixer::IsCombiningMark(char16_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06ED);
}

}  // namespace game
