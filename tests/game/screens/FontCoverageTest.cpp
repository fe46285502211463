// The shipped fonts hold a glyph for everything the game can draw: every form the Kurdish re-shaper emits,
// Latin letters and digits, and every character of every table once made ready for display.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/text/Utf8.h"
#include "game/screens/KurdishRTLFixer.h"
#include "game/screens/LocalizationSetup.h"

namespace game {
namespace {

using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

const std::u16string kKurdishLetters =
    u"\u0626\u0628\u067E\u062A\u062C\u0686\u062D\u062E\u0633\u0634\u0639\u063A\u0641\u06A4\u0642\u06A9\u06AF"
    u"\u0644\u06B5\u0645\u0646\u0647\u06CC\u0627\u062F\u0631\u0695\u0632\u0698\u0648\u06C6\u06D5\u06CE";

// Everything the re-shaper writes, found by running it: each letter alone, before, after and between
// beh (which joins on both sides), and the lam-with-small-v and alef ligature alone and joined.
std::set<char32_t> KurdishOutputs() {
    constexpr char16_t kBeh = 0x0628;
    std::set<char32_t> out;
    auto add = [&](const std::u16string& visual) {
        for (char16_t c : KurdishRTLFixer::Fix(visual)) out.insert(c);
    };
    for (char16_t letter : kKurdishLetters) {
        add({letter});
        add({letter, kBeh});        // letter last in reading order
        add({kBeh, letter});        // letter first
        add({kBeh, letter, kBeh});  // between two letters
    }
    add(u"\u0627\u06B5");
    add(u"\u0627\u06B5\u0628");
    add(u"\uFEFB\u0628");
    add(u"\u0628\uFEFC\u0628");
    return out;
}

std::set<char32_t> TableCharacters() {
    std::set<char32_t> out;
    engine::Localization localization;
    std::string error;
    if (!LocalizationSetup::Load(localization, (std::string(ZV_ASSET_DIR) + "/localization"), &error)) {
        ADD_FAILURE() << error;
        return out;
    }
    for (const std::string& language : localization.EnabledLanguages()) {
        localization.SetCurrentLanguage(language);
        for (const std::string& term : localization.Terms()) {
            for (char32_t c :
                 engine::Utf8::Decode(localization.FixForDisplay(localization.Translate(term)))) {
                if (c != U'\n') out.insert(c);
            }
        }
    }
    return out;
}

class FontCoverage : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
};

TEST_P(FontCoverage, HoldsEveryGlyphTheGameDraws) {
    const std::string path = std::string(ZV_ASSET_DIR) + "/fonts/" + GetParam();
    FontPtr font(TTF_OpenFont(path.c_str(), 32), &TTF_CloseFont);
    ASSERT_TRUE(font) << path << ": " << TTF_GetError();

    std::set<char32_t> wanted = KurdishOutputs();
    for (char32_t c = 0xE000; c <= 0xE009; ++c)
        ASSERT_TRUE(wanted.contains(c)) << "the re-shaper never emits " << static_cast<uint32_t>(c);
    for (char32_t c = U'a'; c <= U'z'; ++c) wanted.insert({c, static_cast<char32_t>(c - U'a' + U'A')});
    for (char32_t c = U'0'; c <= U'9'; ++c) wanted.insert(c);
    wanted.merge(TableCharacters());

    std::string missing;
    for (char32_t c : wanted) {
        if (!TTF_GlyphIsProvided32(font.get(), c)) missing += " U+" + std::to_string(c);
    }
    EXPECT_TRUE(missing.empty()) << GetParam() << " lacks (decimal code points):" << missing;
}

INSTANTIATE_TEST_SUITE_P(ShippedFonts, FontCoverage,
                         ::testing::Values("ZimbrelSans.ttf", "ZimbrelSans-Bold.ttf"));

}  // namespace
}  // namespace game
