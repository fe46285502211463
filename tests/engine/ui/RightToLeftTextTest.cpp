#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "game/screens/KurdishRTLFixer.h"
#include "game/screens/LocalizationSetup.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// One sentence per right-to-left language with a coloured middle word that holds a ligature: Arabic
// "say peace be upon you" (lam-alef), Kurdish "with a greeting and tea" (lam with small v before alef).
struct Sentence {
    const char* language;
    std::string before, word, after;
};
void PrintTo(const Sentence& s, std::ostream* os) {
    *os << s.language;
}
const Sentence kSentences[] = {
    {"Arabic", "قل ", "السلام", " عليكم"},
    {"Kurdish", "بە ", "سڵاو", " و چا"},
};

// Two styled spans on one line, one of them nested in a colour.
std::string StyledLine(const Sentence& s) {
    return "<b>" + s.before + "</b><color=red><i>" + s.word + "</i>" + s.after + "</color>";
}

class RightToLeftTextTest : public ::testing::TestWithParam<Sentence> {
protected:
    void SetUp() override {
        const Sentence& s = GetParam();
        Localization& loc = Localization::Instance();
        loc = Localization();
        const std::string tagged = s.before + "<color=#FF0000>" + s.word + "</color>" + s.after;
        loc.AddLanguage({"English", "en", 0, false},
                        {{"Line/Tagged", "Tea"}, {"Line/Plain", "Tea"}, {"Line/Styled", "Tea"}});
        loc.AddLanguage({s.language, s.language == std::string("Kurdish") ? "ku" : "ar", 1, true},
                        {{"Line/Tagged", tagged},
                         {"Line/Plain", s.before + s.word + s.after},
                         {"Line/Styled", StyledLine(s)}});
        game::LocalizationSetup::InstallKurdishFix(loc);
        loc.SetCurrentLanguage(s.language);
        std::string error;
        font = Font::Load(std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf", &error);
        ASSERT_TRUE(font) << error;
    }
    void TearDown() override { Localization::Instance() = Localization(); }

    Text* Make(const std::string& term) {
        Text* made = nullptr;
        headless.BuildScene([&](Scene&) {
            Object* object = Object::Create("Line");
            object->transform().SetSizeDelta({2000, 100});
            made = object->AddComponent<Text>();
            made->SetFont(font);
            made->SetFontSize(40);
            object->AddComponent<LocalizedText>()->SetTerm(term);
        });
        return made;
    }

    static int32_t Length(const std::string& utf8) { return static_cast<int32_t>(Utf8::Decode(utf8).size()); }

    HeadlessWorld headless;
    std::shared_ptr<Font> font;
};

TEST_P(RightToLeftTextTest, ColouredWordColoursExactlyItsGlyphs) {
    const Sentence& s = GetParam();
    const TextLayoutResult& layout = Make("Line/Tagged")->layout();
    const int32_t wordBegin = Length(s.before);
    const int32_t wordEnd = wordBegin + Length(s.word);
    std::u32string coloured;
    for (const LaidGlyph& g : layout.glyphs) {
        const bool inWord = g.characterIndex >= wordBegin && g.lastCharacterIndex < wordEnd;
        EXPECT_EQ(g.hasColor, inWord) << "glyph U+" << std::hex << static_cast<uint32_t>(g.codePoint);
        if (g.hasColor) coloured.push_back(g.codePoint);
    }
    // The same glyphs the word gets drawn with on its own, in the same order.
    EXPECT_EQ(coloured, Utf8::Decode(Localization::Instance().FixForDisplay(s.word)));
}

// The string form of the fix, parsed again, styles the same drawn characters as the text renderer does.
TEST_P(RightToLeftTextTest, StringFormStylesWhatTheRendererStyles) {
    const TextLayoutResult& layout = Make("Line/Styled")->layout();
    ParsedText parsed;
    RichText::Parse(Localization::Instance().FixForDisplay(StyledLine(GetParam())), true, parsed);
    ASSERT_EQ(parsed.elements.size(), layout.glyphs.size());
    for (size_t k = 0; k < layout.glyphs.size(); ++k) {
        const LaidGlyph& g = layout.glyphs[k];
        const TextElement& e = parsed.elements[k];
        SCOPED_TRACE("drawn character " + std::to_string(k));
        EXPECT_EQ(e.codePoint, g.codePoint);
        EXPECT_EQ(e.style, g.style);
        EXPECT_EQ(e.hasColor, g.hasColor);
    }
}

// Raising the limit one character at a time reveals the sentence in reading order: from the right, every
// logical character below the limit shown, none past it, a ligature only once all its letters are due.
TEST_P(RightToLeftTextTest, VisibleLimitRevealsInReadingOrder) {
    const Sentence& s = GetParam();
    Text* text = Make("Line/Plain");
    const std::u32string logical = Utf8::Decode(s.before + s.word + s.after);
    const auto count = static_cast<int32_t>(logical.size());
    ASSERT_EQ(text->characterCount(), count);
    bool sawLigature = false;
    for (int32_t limit = 0; limit <= count; ++limit) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        text->SetMaxVisibleCharacters(limit);
        const TextLayoutResult& layout = text->layout();
        std::vector<bool> shown(logical.size(), false), withheld(logical.size(), false);
        float leftmostShown = 1e9f, rightmostHidden = -1e9f;
        for (const LaidGlyph& g : layout.glyphs) {
            if (g.codePoint == U' ') continue;
            if (g.lastCharacterIndex > g.characterIndex) sawLigature = true;
            for (int32_t i = g.characterIndex; i <= g.lastCharacterIndex; ++i) {
                (g.visible ? shown : withheld)[static_cast<size_t>(i)] = true;
            }
            if (g.visible) {
                EXPECT_LE(g.lastCharacterIndex, limit - 1);
                leftmostShown = std::min(leftmostShown, g.x);
            } else {
                rightmostHidden = std::max(rightmostHidden, g.x);
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            if (logical[static_cast<size_t>(i)] == U' ') continue;
            // Every letter is drawn by some glyph; below the limit it shows unless it shares a glyph with
            // the letter at the limit.
            EXPECT_TRUE(shown[static_cast<size_t>(i)] || withheld[static_cast<size_t>(i)]) << "letter " << i;
            if (i < limit && !shown[static_cast<size_t>(i)]) {
                EXPECT_EQ(i, limit - 1) << "letter " << i << " hidden";
            }
        }
        if (leftmostShown < 1e9f && rightmostHidden > -1e9f) {
            EXPECT_GT(leftmostShown, rightmostHidden);
        }
    }
    EXPECT_TRUE(sawLigature);
}

// The Kurdish re-shaping that reports its sources must draw exactly what the plain one draws.
TEST(KurdishFixWithSources, DrawsWhatThePlainFixDraws) {
    RtlLineFixer plain, mapped;
    plain.SetLanguageHook("ku", &game::KurdishRTLFixer::Fix);
    mapped.SetMappedLanguageHook("ku", &game::KurdishRTLFixer::FixWithSources);
    for (const std::string line : {"بە <sprite name=cup>سڵاو و چا", "سڵـاو هاوڕێ، چا دەخۆیت؟", "ڵا 12 ۆ"}) {
        EXPECT_EQ(mapped.Fix(line, 0, "ku"), plain.Fix(line, 0, "ku")) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftTextTest, ::testing::ValuesIn(kSentences),
                         [](const ::testing::TestParamInfo<Sentence>& info) { return info.param.language; });

}  // namespace
}  // namespace engine
