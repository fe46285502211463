/*
 * Drives toggles, buttons, a scroll view and a slider with simulated mouse input and checks the
 * state and events that result. A test builds a small tree with Box, adds widgets as components,
 * then sends clicks, drags or wheel turns at screen points and reads the outcome from the widgets,
 * their transforms or the fixture's log. Some listeners push short strings to that log, so the
 * order of events is checked as well as their presence. ScrollViewTest puts one shared scene on
 * top of WidgetsTest, and its tests differ only in what they do to that scene.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

class WidgetsTest : public UiFixture {
protected:
    // Press and release fall on the same point, so there is no movement that a scroll view could
    // take for a drag.
    void Click(Vector2 at) { MouseDrag(at, at, 0); }
};

TEST_F(WidgetsTest, ToggleGroupSetSilentlyTurnsTheOthersOffSilently) {
    Object* tabs = Box("Tabs", nullptr, {0, 0, 900, 100}, false);
    auto* group = tabs->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The tabs are 300 wide and side by side, so tab 1 covers x 300 to 600 and the clicks at x
        // = 450 land on it.
        Object* tab = Box("Tab" + std::to_string(i), tabs, {300.0f * static_cast<float>(i), 0, 300, 100});
        auto* t = tab->AddComponent<Toggle>();
        t->onValueChanged().AddListener(
            [this, i](bool on) { log.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
        // The listener is added before the toggle joins the group, so the empty-log check below
        // covers joining as well.
        t->SetGroup(group);
        toggles.push_back(t);
    }
    toggles[0]->SetIsOnWithoutNotify(true);
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());

    Click({450, 50});  // the player picks the middle tab: both changes are reported
    EXPECT_EQ(All(), "2:off 1:on");
    log.clear();
    Click({450, 50});  // clicking the only tab that is on leaves it on, reporting nothing
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());
    // The same click that was just ignored must now turn the tab off, since the group no longer
    // insists on one being on.
    group->SetAllowSwitchOff(true);
    Click({450, 50});
    EXPECT_EQ(All(), "1:off");
}

TEST_F(WidgetsTest, ButtonsClickOnlyWhileInteractableThroughTheirGroups) {
    Object* panel = Box("Panel", nullptr, {0, 0, 500, 500}, false);
    auto* group = panel->AddComponent<CanvasGroup>();
    Object* buttonObject = Box("Button", panel, {100, 100, 200, 100});
    auto* button = buttonObject->AddComponent<Button>();
    auto* image = buttonObject->GetComponent<Image>();  // tinted without being named: it is the button's own
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    Click({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->colors().highlightedColor);  // still hovered
    group->SetInteractable(false);
    Frame();
    EXPECT_EQ(image->tint(), button->colors().disabledColor);
    Click({200, 150});
    EXPECT_EQ(clicks, 1);
    // The group is switched back on first, so only the button's own flag is left to block the last
    // click.
    group->SetInteractable(true);
    button->SetInteractable(false);
    Click({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, WidgetsOutliveTheChildrenTheyPointAt) {
    // Children go first when a tree is destroyed: the button must not tint its dead child on the way out.
    Object* buttonObject = Box("Button", nullptr, {0, 0, 100, 100}, false);
    auto* button = buttonObject->AddComponent<Button>();
    button->SetTargetGraphic(Box("Face", buttonObject, {0, 0, 100, 100})->GetComponent<Image>());
    Object* sliderObject = Box("Slider", nullptr, {0, 200, 100, 20}, false);
    auto* slider = sliderObject->AddComponent<Slider>();
    Object* fill = Box("Fill", sliderObject, {0, 0, 100, 20}, false);
    slider->SetFillRect(&fill->transform());
    Object::Destroy(fill);
    Object::Destroy(buttonObject);
    Frame();
    // The slider itself is still alive here. Setting a value would normally move the fill, so this
    // exercises the reference to the destroyed one.
    slider->SetValue(0.5f);
    EXPECT_EQ(slider->fillRect(), nullptr);
}

class ScrollViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // A 400 x 300 viewport over a 1000 x 900 content whose top-left starts at the viewport's.
        view = Box("View", nullptr, {100, 100, 400, 300});
        scroll = view->AddComponent<ScrollRect>();
        content = Box("Content", view, {0, 0, 1000, 900}, false);
        RectTransform& t = content->transform();
        // With anchors and pivot all at the top-left, the anchored position is the content's
        // offset from the viewport's top-left corner: scrolling right makes x negative, scrolling
        // down makes y positive. The expected numbers in the tests below rest on this.
        t.SetAnchorMin({0, 1});
        t.SetAnchorMax({0, 1});
        t.SetPivot({0, 1});
        t.SetAnchoredPosition({0, 0});
        scroll->SetContent(&t);
        // The content hangs from the viewport's top at y = 400, so its bottom is at 400 - 900 =
        // -500. At rest the card therefore covers x 150 to 350 and y 200 to 350 on screen, which
        // contains the tests' point (200, 300).
        card = Box("Card", content, {50, 700, 200, 150});
        card->AddComponent<Button>()->onClick().AddListener([this] { log.push_back("card:click"); });
    }
    Object* view = nullptr;
    Object* content = nullptr;
    Object* card = nullptr;
    ScrollRect* scroll = nullptr;
};

// The hidden part is 1000 - 400 = 600 wide and 900 - 300 = 600 high. Horizontal 0.5 gives x =
// -300. Vertical runs the other way, with 1 at the top and 0 at the bottom, so 0 gives y = 600.
TEST_F(ScrollViewTest, NormalisedPositionsMapOntoTheHiddenPart) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().x, -300);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 600);
    scroll->SetHorizontalNormalizedPosition(1.5f);  // clamped
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, AContentTooSmallToScrollRestsAtTheTopLeftAtAnyPosition) {
    content->transform().SetSizeDelta({300, 200});
    for (float value : {0.0f, 0.5f, 1.0f}) {
        scroll->SetVerticalNormalizedPosition(value);
        scroll->SetHorizontalNormalizedPosition(value);
        EXPECT_EQ(content->transform().anchoredPosition(), Vector2(0, 0)) << value;
    }
}

TEST_F(ScrollViewTest, DraggingScrollsClampedAndTakesTheClickAwayFromAButton) {
    // Start on the card and drag up and to the left: the view scrolls, the card is not clicked.
    MouseDrag({200, 300}, {100, 400});
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().x, -100);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 100);
    // Dragging far past the start stops at the content's edge.
    MouseDrag({300, 300}, {1200, 0});
    // The drag adds (900, -300) to the offset (-100, 100), which would give (800, -200); both axes
    // are held at 0. This also puts the card back under the tap that follows.
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 0);
    // A tap on the card still clicks it.
    Click({200, 300});
    EXPECT_EQ(All(), "card:click");
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    scroll->SetScrollSensitivity(50);
    input.MoveMouse({300, 250});
    input.Scroll({0, -1});  // wheel down: further down the content
    Frame();
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 50);
    // Three notches up would give 50 - 3 * 50 = -100.
    input.Scroll({0, 3});
    Frame();
    EXPECT_FLOAT_EQ(content->transform().anchoredPosition().y, 0);  // clamped at the top
}

TEST_F(WidgetsTest, SliderFollowsThePointerAlongItsTrack) {
    Object* sliderObject = Box("Slider", nullptr, {100, 100, 400, 40});
    auto* slider = sliderObject->AddComponent<Slider>();
    Object* fill = Box("Fill", sliderObject, {0, 0, 0, 40}, false);
    fill->transform().SetSizeDelta({0, 0});
    slider->SetFillRect(&fill->transform());
    float reported = -1;
    slider->onValueChanged().AddListener([&](float v) { reported = v; });
    MouseDrag({200, 120}, {400, 120}, 2);
    // The track runs from x = 100 to 500, so releasing at 400 gives (400 - 100) / 400 = 0.75. The
    // fill shows it through its right anchor, its size delta having been set to zero.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(reported, 0.75f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax().x, 0.75f);
    slider->SetValueWithoutNotify(0.25f);
    // The value is now 0.25, but the listener must still hold the number from the drag.
    EXPECT_FLOAT_EQ(reported, 0.75f);
    slider->SetWholeNumbers(true);
    slider->SetRange(0, 10);
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
}

}  // namespace
}  // namespace engine
