/*
 * Runs Text and InputField on the fixture's canvas with a real font, from measured layout up to
 * injected clicks, keys and input method compositions. TextTest sets the font that new texts use;
 * InputFieldTest adds a field, a text that displays its contents and a log of reported changes.
 * Injected input is handled by the next call to Frame, so checks on it come after that call. The
 * field's own text and the displayed text are checked separately, since a composition makes them
 * differ.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

class TextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::string error;
        font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error);
        ASSERT_NE(font, nullptr) << error;
        Text::SetDefaultFont(font);
    }
    // The default font is static and would outlive this fixture, so it is cleared for the next
    // test.
    void TearDown() override { Text::SetDefaultFont(nullptr); }

    Text* MakeText(Object* parent, Rect r, std::string_view s) {
        Text* t = Box("Text", parent, r, false)->AddComponent<Text>();
        t->SetText(s);
        return t;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, CountsCharactersRightAfterAChangeAndRelaysOutWhenTheRectChanges) {
    Text* t = MakeText(nullptr, {0, 0, 600, 100}, "");
    t->SetText("Serving to: <b>Ali</b> <sprite name=\"Cash\">");
    t->ForceMeshUpdate();
    // Style tags count for nothing and a sprite for one: "Serving to: " is 12, "Ali" 3, the blank
    // 1 and the sprite 1.
    EXPECT_EQ(t->characterCount(), 17);
    t->SetMaxVisibleCharacters(3);
    EXPECT_EQ(t->layout().visibleCharacterCount, 3);
    const uint64_t version = t->version();
    const size_t lines = t->layout().lines.size();
    t->transform().SetSizeDelta({120, 400});  // narrower: the same text wraps onto more lines
    EXPECT_GT(t->layout().lines.size(), lines);
    EXPECT_NE(t->version(), version);
}

TEST_F(TextTest, AutoSizeShrinksALongLabelIntoItsRect) {
    Text* t = MakeText(nullptr, {0, 0, 300, 56}, "Reset Save & Quit");
    t->SetEnableAutoSizing(true);
    t->SetAutoSizeRange(14, 56);
    const float size = t->layout().fontSize;
    EXPECT_LT(size, 56);
    EXPECT_GT(size, 14);
    EXPECT_TRUE(t->layout().fits);
    // A shorter text must grow again, so the size has to be searched anew and not only lowered.
    t->SetText("Close");
    EXPECT_GT(t->layout().fontSize, size);
}

TEST_F(TextTest, ALayoutGroupSizesItselfToItsTexts) {
    Object* column = Box("Column", nullptr, {0, 0, 400, 10}, false);
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    Text* a = MakeText(column, {0, 0, 10, 10}, "One line");
    a->SetFontSize(20);
    Text* b =
        MakeText(column, {0, 0, 10, 10}, "a much longer text that has to wrap over several lines in here");
    b->SetFontSize(20);
    Canvas::UpdateCanvases();
    // The font's line height is a multiple of the font size, hence the factor 20. The group adds
    // no spacing or padding here, so its preferred height is the plain sum of its two texts.
    const float lineHeight = 20 * font->lineHeight();
    EXPECT_NEAR(layout->preferredHeight(), lineHeight + b->preferredHeight(), 0.01f);
    EXPECT_GT(b->preferredHeight(), 1.5f * lineHeight);  // wrapped at the width the group gave it
    EXPECT_NEAR(b->transform().rect().width, 400, 0.01f);
}

class InputFieldTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        Object* o = Box("Field", nullptr, {100, 100, 600, 200});
        field = o->AddComponent<InputField>();
        display = MakeText(o, {0, 0, 600, 200}, "");
        field->SetTextComponent(display);
        field->onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
    }
    void Focus() {
        // With zero steps the drag is a click: hover, press and release at one point inside the
        // field, one frame each. The move loop does not run, so nothing is divided by zero.
        MouseDrag({300, 200}, {300, 200}, 0);
        ASSERT_TRUE(field->isFocused());
    }
    InputField* field = nullptr;
    Text* display = nullptr;
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, CharacterLimitCountsUtf16UnitsWithoutSplittingACharacter) {
    field->SetCharacterLimit(5);
    struct Case {
        const char* input;
        const char* kept;
    };
    // Some literals are split because a hex escape swallows every hex digit after it, and "c" is
    // one. The emoji is 4 bytes but 2 units and an accented e is 2 bytes but 1 unit, so the last
    // row has 3 units and stays whole.
    const Case cases[] = {
        {"abcdefg", "abcde"},
        {"abcd\xF0\x9F\x8D\xB5", "abcd"},  // the tea emoji needs two units: it does not fit
        {"ab\xF0\x9F\x8D\xB5"
         "cd",
         "ab\xF0\x9F\x8D\xB5"
         "c"},  // 2 + 2 + 1
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        field->SetText(c.input);
        EXPECT_EQ(field->text(), c.kept) << c.input;
        EXPECT_LE(Utf8::Utf16Length(field->text()), 5u);
    }
    EXPECT_EQ(display->text(), field->text());
}

TEST_F(InputFieldTest, ProgrammaticSetsReportChangesToo) {
    field->SetText("hello");
    field->SetText("hello");
    field->SetTextWithoutNotify("quiet");
    // The quiet set changed the text without a report, so clearing it is a real change and is
    // reported, unlike the second "hello".
    field->SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"hello", ""}));
}

TEST_F(InputFieldTest, TypingEditingAndPastingThroughTheKeyboard) {
    field->SetLineType(InputField::LineType::MultiLineNewline);
    field->SetCharacterLimit(12);
    Focus();
    input.Type("Tea is ");
    Frame();
    input.Type("cold");
    Frame();
    EXPECT_EQ(field->text(), "Tea is cold");
    input.KeyDown(Key::Backspace);
    Frame();
    input.KeyUp(Key::Backspace);
    input.KeyDown(Key::LeftArrow);
    Frame();
    input.KeyUp(Key::LeftArrow);
    input.KeyDown(Key::Home);
    Frame();
    input.KeyUp(Key::Home);
    EXPECT_EQ(field->text(), "Tea is col");
    EXPECT_EQ(field->caretPosition(), 0);
    // The clipboard holds 4 + 2 + 1 = 7 units, and they go in at the caret, now at 0.
    Input::SetClipboard("Hot \xF0\x9F\x8D\xB5!");
    input.KeyDown(Key::LeftCtrl);
    input.KeyDown(Key::V);
    Frame();
    input.KeyUp(Key::V);
    input.KeyUp(Key::LeftCtrl);
    // Two units were left: "H" and "o" fit, nothing more.
    EXPECT_EQ(field->text(), "HoTea is col");
    input.KeyDown(Key::Enter);
    Frame();
    EXPECT_EQ(field->text(), "HoTea is col");  // full: the line break does not fit either
    EXPECT_TRUE(field->isFocused());

    // Clicking elsewhere ends the editing.
    std::string ended;
    field->onEndEdit().AddListener([&](const std::string& s) { ended = s; });
    MouseDrag({1500, 900}, {1500, 900}, 0);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "HoTea is col");
}

TEST_F(InputFieldTest, SelectionCutAndDelete) {
    field->SetText("abcdef");
    Focus();
    // The keys go down in the order given, so the modifier is already held when the other key
    // arrives, and one frame handles them together.
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys) input.KeyDown(k);
        Frame();
        for (Key k : keys) input.KeyUp(k);
    };
    // Set after the click, so it does not matter where the click left the caret. Two steps right
    // with Shift select "de", and the cut leaves the caret before the "f" that Delete then
    // removes.
    field->SetCaretPosition(3);
    press({Key::LeftShift, Key::RightArrow});
    press({Key::LeftShift, Key::RightArrow});
    EXPECT_EQ(field->selectionAnchorPosition(), 3);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
    press({Key::LeftCtrl, Key::X});
    EXPECT_EQ(field->text(), "abcf");
    EXPECT_EQ(Input::GetClipboard(), "de");
    press({Key::Delete});
    EXPECT_EQ(field->text(), "abc");
    press({Key::Delete});  // nothing after the caret
    press({Key::LeftCtrl, Key::A});
    press({Key::Backspace});
    EXPECT_EQ(field->text(), "");
    // The Delete at the end of the text changed nothing, so it has no entry here.
    EXPECT_EQ(changes, (std::vector<std::string>{"abcdef", "abcf", "abc", ""}));
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretAndOnlyItsCommitEntersTheText) {
    const std::string sushi = "\xE5\xAF\xBF\xE5\x8F\xB8";  // two characters
    field->SetText("abc");
    changes.clear();
    Rect area;
    EXPECT_FALSE(Input::textInputArea(area));
    Focus();
    field->SetCaretPosition(1);
    input.Compose("su", 2, 0);
    Frame();
    EXPECT_EQ(display->text(), "asubc");
    EXPECT_EQ(field->text(), "abc");
    ASSERT_TRUE(Input::textInputArea(area)) << "the input method is told where the field is";
    EXPECT_EQ(area.x, 100);
    EXPECT_EQ(area.y, 100);
    EXPECT_EQ(area.width, 600);
    EXPECT_EQ(area.height, 200);

    // Keys inside the composition are the input method's, and so is the Enter that commits it.
    input.KeyDown(Key::Backspace);
    input.Compose("s", 1, 0);
    Frame();
    input.KeyUp(Key::Backspace);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(display->text(), "asbc");
    // The commit arrives as typed text in the same frame as the Enter, which must neither add a
    // line break nor end the editing.
    input.Type(sushi);
    input.KeyDown(Key::Enter);
    Frame();
    input.KeyUp(Key::Enter);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "a" + sushi + "bc");
    EXPECT_EQ(display->text(), field->text());
    // Caret 1 plus two characters of one UTF-16 unit each; their six bytes do not count.
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(changes, std::vector<std::string>{"a" + sushi + "bc"}) << "only the commit changed the text";

    // Without a composition the keys edit again; a composition replaces the selection only on screen.
    input.KeyDown(Key::Backspace);
    Frame();
    input.KeyUp(Key::Backspace);
    EXPECT_EQ(field->text(),
              "a\xE5\xAF\xBF"
              "bc");
    field->SelectAll();
    input.Compose("ne");
    Frame();
    EXPECT_EQ(display->text(), "ne");
    EXPECT_EQ(field->composition(), "ne");

    // Leaving the field drops what was being composed and frees the typing.
    MouseDrag({1500, 900}, {1500, 900}, 0);
    EXPECT_FALSE(field->isFocused());
    // The selected text shows again, because the composition had replaced it only on the display.
    EXPECT_EQ(display->text(),
              "a\xE5\xAF\xBF"
              "bc");
    EXPECT_FALSE(Input::textInputArea(area));
}

}  // namespace
}  // namespace engine
