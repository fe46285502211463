#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Presentation forms of three dotless letters, to tell the words apart after shaping.
bool IsSeen(char32_t c) {
    return c >= 0xFEB1 && c <= 0xFEB4;
}
bool IsLam(char32_t c) {
    return c >= 0xFEDD && c <= 0xFEE0;
}
bool IsMeem(char32_t c) {
    return c >= 0xFEE1 && c <= 0xFEE4;
}

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization& loc = Localization::Instance();
        loc = Localization();
        loc.AddLanguage({"English", "en", 0, false},
                        {{"Day/Count", "Day {[DAY_COUNT]}"}, {"Words/Three", "sem lam mem"}});
        // Logical order: the words seen-meem, lam-meem, meem-seen.
        loc.AddLanguage({"Arabic", "ar", 1, true},
                        {{"Day/Count", "اليوم {[DAY_COUNT]}"}, {"Words/Three", "سم لم مس"}});
        loc.SetCurrentLanguage("English");
        std::string error;
        font = Font::Load(std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf", &error);
        ASSERT_TRUE(font) << error;
    }
    void TearDown() override { Localization::Instance() = Localization(); }

    // A text of the given box with a localiser bound to `term`.
    LocalizedText* Make(const std::string& term, float width, float height) {
        headless.BuildScene([&](Scene&) {
            Object* object = Object::Create("Label");
            object->transform().SetSizeDelta({width, height});
            text = object->AddComponent<Text>();
            text->SetFont(font);
            text->SetFontSize(40);
            text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
            localized = object->AddComponent<LocalizedText>();
            localized->SetTerm(term);
        });
        return localized;
    }

    HeadlessWorld headless;
    std::shared_ptr<Font> font;
    Text* text = nullptr;
    LocalizedText* localized = nullptr;
};

TEST_F(LocalizedTextTest, FollowsLanguageAndParameterChanges) {
    Make("Day/Count", 800, 100);
    localized->SetParameter("DAY_COUNT", "3");
    EXPECT_EQ(text->text(), "Day 3");
    localized->SetParameter("DAY_COUNT", "12");
    EXPECT_EQ(text->text(), "Day 12");
    Localization::Instance().SetCurrentLanguage("Arabic");
    EXPECT_EQ(text->text(), "اليوم 12");  // the logical text; the widget reorders line by line
    localized->SetTerm("");
    EXPECT_EQ(text->text(), "");
}

TEST_F(LocalizedTextTest, RightToLeftMirrorsTheAuthoredAlignment) {
    struct Case {
        HorizontalAlignment authored, rightToLeft;
    };
    const std::vector<Case> cases = {{HorizontalAlignment::Left, HorizontalAlignment::Right},
                                     {HorizontalAlignment::Right, HorizontalAlignment::Left},
                                     {HorizontalAlignment::Center, HorizontalAlignment::Center}};
    Make("Day/Count", 800, 100);
    for (const Case& c : cases) {
        Localization::Instance().SetCurrentLanguage("English");
        localized->SetAlignment(c.authored, VerticalAlignment::Bottom);
        EXPECT_EQ(text->horizontalAlignment(), c.authored);
        Localization::Instance().SetCurrentLanguage("Arabic");
        EXPECT_EQ(text->horizontalAlignment(), c.rightToLeft);
        EXPECT_EQ(text->verticalAlignment(), VerticalAlignment::Bottom);
        Localization::Instance().SetCurrentLanguage("English");
        EXPECT_EQ(text->horizontalAlignment(), c.authored);  // mirrored once, never twice
    }
}

// A box that holds one word per line: the first line must hold the first word in reading order (lines are
// broken on the logical text), and inside each line the word's first letter is drawn on the right.
TEST_F(LocalizedTextTest, BreaksLogicalLinesThenDrawsEachRightToLeft) {
    for (const bool autoSize : {false, true}) {
        SCOPED_TRACE(autoSize ? "auto-size" : "fixed size");
        Make("Words/Three", 90, 180);
        text->SetEnableAutoSizing(autoSize);
        text->SetAutoSizeRange(30, 60);
        Localization::Instance().SetCurrentLanguage("Arabic");
        const TextLayoutResult& layout = text->layout();
        ASSERT_EQ(layout.lines.size(), 3u);
        if (autoSize) {
            EXPECT_GT(layout.fontSize, 45.0f);  // grown past the authored 40 to fill the box
        }
        using Pick = bool (*)(char32_t);
        const Pick first[3] = {IsSeen, IsLam, IsMeem};    // first letter of each word
        const Pick second[3] = {IsMeem, IsMeem, IsSeen};  // its second letter
        for (size_t l = 0; l < 3; ++l) {
            float firstX = -1, secondX = -1;
            const LaidLine& line = layout.lines[l];
            for (int32_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                const LaidGlyph& glyph = layout.glyphs[static_cast<size_t>(g)];
                if (first[l](glyph.codePoint)) {
                    firstX = glyph.x;
                } else if (second[l](glyph.codePoint)) {
                    secondX = glyph.x;
                }
            }
            ASSERT_GE(firstX, 0) << "line " << l << " lacks its word's first letter";
            ASSERT_GE(secondX, 0) << "line " << l << " lacks its word's second letter";
            EXPECT_GT(firstX, secondX) << "line " << l;
        }
        // Right-aligned in the box (mirrored from the authored left).
        EXPECT_GT(layout.glyphs.back().x + layout.glyphs.back().advance, 60.0f);
    }
}

TEST_F(LocalizedTextTest, DestroyedTextNoLongerListens) {
    Make("Day/Count", 800, 100);
    EXPECT_EQ(Localization::Instance().languageChangedListenerCount(), 1u);
    Object::Destroy(&localized->gameObject());
    headless.Step();
    EXPECT_EQ(Localization::Instance().languageChangedListenerCount(), 0u);
    EXPECT_TRUE(Localization::Instance().SetCurrentLanguage("Arabic"));  // must not touch the destroyed one
    EXPECT_EQ(Localization::Instance().CurrentLanguage(), "Arabic");
}

}  // namespace
}  // namespace engine
