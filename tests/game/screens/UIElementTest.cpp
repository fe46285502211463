/*
 * Checks how a UIElement picks its place from its position table, calling the element directly
 * with no manager and no stepped frame. The element comes from one helper, and the log of the
 * headless world shows whether a lookup failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/screens/UIElement.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Vector2;
using S = ScreenID;

class UIElementTest : public ::testing::Test {
protected:
    // The starting pair {1, 1} and {0, -1} appears in no table below, so a kept pair can be told
    // from an adopted one.
    UIElement& Make(std::vector<UIPosition> table) {
        UIElement* e = engine::Object::Create("Cash")->AddComponent<UIElement>();
        e->uIPositions = std::move(table);
        e->visibleAnchorPosition = {1.0f, 1.0f};
        e->invisibleAnchorPositionOffset = {0.0f, -1.0f};
        return *e;
    }
    engine::HeadlessWorld headless;
};

TEST_F(UIElementTest, AdoptsTheScreenEntryElseTheFirstAnyEntry) {
    struct Case {
        const char* what;
        std::vector<UIPosition> table;
        Vector2 visible, offset;
        bool warns;
    };
    // The extra entries are decoys: the second Shop entry shows that the first match wins, and the
    // Any entry ahead of it shows that list order does not beat an exact match.
    const std::vector<Case> cases = {
        {"exact entry after Any",
         {{S::Any, {9, 9}, {9, 9}}, {S::Shop, {2, 2}, {0, 5}}, {S::Shop, {3, 3}, {3, 3}}},
         {2, 2},
         {0, 5},
         false},
        {"first Any entry",
         {{S::NewDay, {7, 7}, {7, 7}}, {S::Any, {4, 4}, {0, 6}}, {S::Any, {8, 8}, {8, 8}}},
         {4, 4},
         {0, 6},
         false},
        {"neither: pair kept",
         {{S::NewDay, {7, 7}, {7, 7}}, {S::Customer, {8, 8}, {8, 8}}},
         {1, 1},
         {0, -1},
         true},
        {"empty table: pair kept, warned", {}, {1, 1}, {0, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless.log().Clear();
        UIElement& e = Make(c.table);
        e.UpdateAnchoredPositionAndOffset(S::Shop);
        EXPECT_EQ(e.visibleAnchorPosition, c.visible);
        EXPECT_EQ(e.invisibleAnchorPositionOffset, c.offset);
        EXPECT_EQ(headless.log().Contains(LogLevel::Warning, UIElement::kNoPositionWarning), c.warns);
    }
}

TEST_F(UIElementTest, PositionTestWithoutAnEntryWarnsAndDoesNotMove) {
    UIElement& e = Make({{S::NewDay, {7, 7}, {7, 7}}, {S::Customer, {8, 8}, {8, 8}}});
    EXPECT_FALSE(e.DoesPositionChangeInScreen(S::Shop, 0.001f));
    EXPECT_TRUE(headless.log().Contains(
        LogLevel::Warning,
        "UIElement Cash has no position for screen Shop and no Any entry; it does not move"));
    // The NewDay entry lies at {7, 7} and the element at {1, 1}, far beyond the tolerance of
    // 0.001.
    EXPECT_TRUE(e.DoesPositionChangeInScreen(S::NewDay, 0.001f));
}

TEST_F(UIElementTest, HiddenPositionIsVisiblePlusOffset) {
    const UIPosition p{S::Any, {3.0f, 4.0f}, {-1.0f, 10.0f}};
    EXPECT_EQ(p.GetInvisibleAnchorPosition(), (Vector2{2.0f, 14.0f}));
}

}  // namespace
}  // namespace game
