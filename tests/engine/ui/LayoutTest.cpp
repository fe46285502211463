/*
 * These tests build small object trees with layout groups, run a canvas update and compare where
 * the children end up on the screen. Most expected rects follow from padding, spacing, preferred
 * sizes and shares of the spare room, with y pointing up, so the first row or child of a column
 * has the highest y. The later tests look at when layout runs: after a size, a text or the tree
 * has changed, but not when nothing has. Setters and tree changes are therefore followed by an
 * explicit update before any rect is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Rects are compared on the screen rather than as anchored positions, so an expectation does not
// depend on the anchors and pivots that a group gives its children.
class LayoutTest : public UiFixture {
protected:
    // The child's rect on the screen.
    static Rect ScreenRectOf(Object* o) { return RectTransformUtility::ScreenRect(o->transform()); }
};

// Compares each side by itself within a hundredth of a unit, so a failure names the side that is
// off; `what` tells which element it was.
void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(LayoutTest, GridPlacesActiveChildrenInCellsAndSkipsInactiveOnes) {
    // The developer panel's grid: 480 x 140 cells, 20 spacing, 20 padding, 2 columns, upper centre.
    Object* grid = Box("Grid", nullptr, {0, 0, 1200, 800}, false);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({480, 140});
    layout->SetSpacing({20, 20});
    layout->SetPadding({20, 20, 20, 20});
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    std::vector<Object*> cells;
    // The 10 x 10 size must not survive: the grid gives each child its cell size.
    for (int i = 0; i < 5; ++i) cells.push_back(Box("Cell" + std::to_string(i), grid, {0, 0, 10, 10}, false));
    cells[1]->SetActive(false);
    Canvas::UpdateCanvases();
    // Two columns of 480 with 20 between, centred in 1200: the first column starts at 110.
    const Rect expected[] = {
        {110, 640, 480, 140}, {}, {610, 640, 480, 140}, {110, 480, 480, 140}, {610, 480, 480, 140}};
    // Columns: 480 + 20 + 480 = 980, and (1200 - 980) / 2 = 110. Rows: 800 - 20 - 140 = 640, then
    // 640 - 20 - 140 = 480. Index 1 is inactive and has no rect to check, so its entry in the
    // table is only a placeholder that keeps the indices aligned.
    for (int i : {0, 2, 3, 4})
        ExpectRect(ScreenRectOf(cells[static_cast<size_t>(i)]), expected[i], "cell " + std::to_string(i));

    // Switching the inactive one back on is noticed without any call: it takes the second cell.
    cells[1]->SetActive(true);
    Canvas::UpdateCanvases();
    ExpectRect(ScreenRectOf(cells[1]), {610, 640, 480, 140}, "reactivated cell");
    // With the second slot taken again, the third cell is pushed to the start of the second row.
    ExpectRect(ScreenRectOf(cells[2]), {110, 480, 480, 140}, "moved on");
}

TEST_F(LayoutTest, GridCornersAndAxesTable) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Vector2 second;  // bottom-left of the second child, 2 x 2 cells of 100 in a 200 x 200 grid
    };
    // The corner says where the first child goes and the axis which way the second one lies. From
    // the lower right, the first cell is at (100, 0) and a horizontal step leads left to (0, 0);
    // from the upper left, a vertical step leads down from (0, 100) to (0, 0).
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {100, 100}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {0, 0}},
        {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, {0, 0}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {0, 100}},
    };
    for (const Case& c : cases) {
        Object* grid = Box("Grid", nullptr, {0, 0, 200, 200}, false);
        auto* layout = grid->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({100, 100});
        layout->SetStartCorner(c.corner);
        layout->SetStartAxis(c.axis);
        Box("First", grid, {0, 0, 1, 1}, false);
        Object* second = Box("Second", grid, {0, 0, 1, 1}, false);
        // A third child needs a second line, so the cells span the full 200 x 200 in both
        // directions.
        Box("Third", grid, {0, 0, 1, 1}, false);
        // Lays out this one grid directly, without going through a canvas update.
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid->transform());
        const Rect r = ScreenRectOf(second);
        EXPECT_NEAR(r.x, c.second.x, 0.01f) << static_cast<int>(c.corner) << "/" << static_cast<int>(c.axis);
        EXPECT_NEAR(r.y, c.second.y, 0.01f) << static_cast<int>(c.corner) << "/" << static_cast<int>(c.axis);
        // The old grid is destroyed and a frame run before the next case builds its own.
        Object::Destroy(grid);
        Frame();
    }
}

TEST_F(LayoutTest, VerticalGroupSharesRoomByMinimumPreferredAndFlexible) {
    Object* column = Box("Column", nullptr, {0, 0, 300, 500}, false);
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 10, 10});
    layout->SetSpacing(10);
    // Without forced expansion, the spare height goes only to children that ask for it with a
    // flexible height.
    layout->SetChildForceExpandHeight(false);
    // A flexible height of -1 stands for no request: A, which has it, ends up at exactly its
    // preferred 100.
    auto child = [&](const char* name, float preferred, float flexible) {
        Object* o = Box(name, column, {0, 0, 50, 50}, false);
        auto* e = o->AddComponent<LayoutElement>();
        e->SetPreferredHeight(preferred);
        e->SetFlexibleHeight(flexible);
        return o;
    };
    Object* a = child("A", 100, -1);
    Object* b = child("B", 50, 1);
    Object* hidden = child("Hidden", 80, -1);
    Object* c = child("C", 50, 3);
    // An inactive child must cost neither its 80 of height nor a gap, so three children have two
    // gaps between them.
    hidden->SetActive(false);
    Canvas::UpdateCanvases();
    // 500 - 20 padding - 20 spacing - 200 preferred = 260 left, shared 1 : 3.
    ExpectRect(ScreenRectOf(a), {10, 390, 280, 100}, "A");
    // B gets 50 + 260 / 4 = 115 and C gets 50 + 260 * 3 / 4 = 245. From the top, A begins at 500 -
    // 10 = 490 and ends at 390, B runs from 380 to 265 and C from 255 to 10, just above the bottom
    // padding.
    ExpectRect(ScreenRectOf(b), {10, 265, 280, 115}, "B");
    ExpectRect(ScreenRectOf(c), {10, 10, 280, 245}, "C");
    // The preferred height is padding, gaps and preferred sizes alone; the 260 handed out as spare
    // room is not part of it.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 20 + 20 + 200);
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
    Object* row = Box("Row", nullptr, {0, 0, 400, 100}, false);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(20);
    // The children keep their own sizes, so the alignment decides where the block of 100 + 20 + 60
    // = 180 goes: it starts at 400 - 180 = 220, and B follows at 220 + 100 + 20 = 340. Each is
    // centred in height by itself, at (100 - 40) / 2 = 30 and (100 - 60) / 2 = 20.
    layout->SetChildAlignment(TextAnchor::MiddleRight);
    Object* a = Box("A", row, {0, 0, 100, 40}, false);
    Object* b = Box("B", row, {0, 0, 60, 60}, false);
    Canvas::UpdateCanvases();
    ExpectRect(ScreenRectOf(a), {220, 30, 100, 40}, "A");
    ExpectRect(ScreenRectOf(b), {340, 20, 60, 60}, "B");
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAScrollContentWithItsChildren) {
    Object* content = Box("Content", nullptr, {0, 0, 300, 10}, false);
    // With the pivot on the top edge, a change of height moves the bottom and leaves the top in
    // place, as a scrolled list needs.
    content->transform().SetPivot({0, 1});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        Object* card = Box("Card", content, {0, 0, 10, 10}, false);
        card->AddComponent<LayoutElement>()->SetPreferredHeight(120);
    }
    Canvas::UpdateCanvases();
    // Four cards of 120, with no spacing or padding set. The initial height of 10 is overwritten
    // by the fitter.
    EXPECT_FLOAT_EQ(content->transform().rect().height, 480);
    Box("Card", content, {0, 0, 10, 10}, false)->AddComponent<LayoutElement>()->SetPreferredHeight(120);
    // The fifth card was added after the first layout, so the fitter has to measure again: 5 * 120
    // = 600.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(content->transform().rect().height, 600);
}

TEST_F(LayoutTest, ALayoutInsideACellFollowsTheCellsNewSize) {
    // A grid cell is a plain object; the row stretched inside it has its own layout.
    Object* grid = Box("Grid", nullptr, {0, 0, 1000, 1000}, false);
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize({400, 100});
    Object* cell = Box("Cell", grid, {0, 0, 10, 10}, false);
    Object* row = Object::Create("Row", cell);
    // Anchors at opposite corners and a zero size delta make the row exactly as large as its cell,
    // so a resized cell resizes the row without a call to it.
    row->transform().SetAnchorMin({0, 0});
    row->transform().SetAnchorMax({1, 1});
    row->transform().SetSizeDelta({0, 0});
    row->AddComponent<HorizontalLayoutGroup>();
    Object* left = Box("Left", row, {0, 0, 1, 1}, false);
    Object* right = Box("Right", row, {0, 0, 1, 1}, false);
    Canvas::UpdateCanvases();
    // The cell is 400 x 100 at the top of the 1000-high grid, so y is 900, and the row splits its
    // width evenly between two children.
    ExpectRect(ScreenRectOf(left), {0, 900, 200, 100}, "left half of the cell");
    ExpectRect(ScreenRectOf(right), {200, 900, 200, 100}, "right half of the cell");
    layout->SetCellSize({600, 100});  // only the grid is marked; the row learns of it through the cell
    Canvas::UpdateCanvases();
    ExpectRect(ScreenRectOf(right), {300, 900, 300, 100}, "right half of the wider cell");
}

TEST_F(LayoutTest, AnUnchangedLayoutIsNotRebuilt) {
    Object* row = Box("Row", nullptr, {0, 0, 400, 100}, false);
    row->AddComponent<HorizontalLayoutGroup>();
    Object* a = Box("A", row, {0, 0, 10, 10}, false);
    // This first update does the pending layout, so that anything moving the child later would be
    // a new rebuild.
    Canvas::UpdateCanvases();
    // Moved by hand: only a rebuild would put it back.
    a->transform().SetAnchoredPosition({-999, -999});
    Canvas::UpdateCanvases();
    // Running frames must not trigger a rebuild either.
    Frame(3);
    EXPECT_EQ(a->transform().anchoredPosition(), Vector2(-999, -999));
    row->transform().SetSizeDelta({500, 100});  // a size change marks the group
    Canvas::UpdateCanvases();
    // It is enough that the child was moved away from the odd position; where it lands is up to
    // the other tests.
    EXPECT_NE(a->transform().anchoredPosition(), Vector2(-999, -999));
}

// Each change touches only the tree, so nothing but the group's own look at its children can notice it.
TEST_F(LayoutTest, TreeChangesUnderAGroupAreLaidOutAtTheNextUpdate) {
    // Holds the objects of one run by name, so that the steps in the table can refer to objects
    // that do not exist yet when the table is written. Get throws on an unknown name instead of
    // adding a null entry.
    struct Scenario {
        std::map<std::string, Object*> named;
        Object* row = nullptr;
        Object* Get(const std::string& n) { return named.at(n); }
    };
    struct Case {
        const char* what;
        std::function<void(Scenario&)> before;  // ahead of the first update
        std::function<void(Scenario&)> change;
        // Also shows who must no longer count: if a removed B still took up room, C would sit at
        // 200 instead of 100.
        std::vector<std::string> order;  // the children placed, left to right, 100 wide each
    };
    const auto none = [](Scenario&) {};
    const Case cases[] = {
        {"child activated",
         [](Scenario& s) { s.Get("B")->SetActive(false); },
         [](Scenario& s) { s.Get("B")->SetActive(true); },
         {"A", "B", "C"}},
        {"child deactivated", none, [](Scenario& s) { s.Get("B")->SetActive(false); }, {"A", "C"}},
        {"first sibling", none, [](Scenario& s) { s.Get("C")->SetAsFirstSibling(); }, {"C", "A", "B"}},
        {"sibling index", none, [](Scenario& s) { s.Get("A")->SetSiblingIndex(2); }, {"B", "C", "A"}},
        {"moved in",
         none,
         [](Scenario& s) { s.Get("Spare")->SetParent(s.row, false); },
         {"A", "B", "C", "Spare"}},
        {"moved out", none, [](Scenario& s) { s.Get("B")->SetParent(s.Get("Spare"), false); }, {"A", "C"}},
        {"destroyed",
         none,
         [](Scenario& s) {
             // The step carries out a frame after the destroy, so the child is gone before the
             // group is updated.
             Object::Destroy(s.Get("B"));
             World::Current().Step(HeadlessWorld::kFrame);
         },
         {"A", "C"}},
        {"created",
         none,
         [](Scenario& s) {
             // Made with a plain Create and a size only, so the new child brings no component that
             // could announce it.
             Object* d = Object::Create("D", s.row);
             d->transform().SetSizeDelta({100, 10});
             // Registered by name because the final check looks up each child in `order`.
             s.named["D"] = d;
         },
         {"A", "B", "C", "D"}},
    };
    for (bool nested : {false, true}) {
        for (const Case& c : cases) {
            const std::string label = std::string(c.what) + (nested ? " (nested)" : "");
            Scenario s;
            Object* top = Box("Top", nullptr, {0, 0, 600, 100}, false);
            s.row = top;
            if (nested) {
                // The row hangs below a plain object that an outer group places.
                top->AddComponent<VerticalLayoutGroup>();
                Object* cell = Box("Cell", top, {0, 0, 10, 10}, false);
                s.row = Object::Create("Row", cell);
                s.row->transform().SetAnchorMin({0, 0});
                s.row->transform().SetAnchorMax({1, 1});
                s.row->transform().SetSizeDelta({0, 0});
            }
            auto* layout = s.row->AddComponent<HorizontalLayoutGroup>();
            // Bare children the group only places: no component of theirs reacts to the change.
            layout->SetChildControlWidth(false);
            layout->SetChildForceExpandWidth(false);
            for (const char* name : {"A", "B", "C"}) s.named[name] = Box(name, s.row, {0, 0, 100, 10}, false);
            // Stands outside the row and serves two cases: as the child that moves in and as the
            // new parent of the one that moves out.
            s.named["Spare"] = Box("Spare", nullptr, {0, 500, 100, 10}, false);
            c.before(s);
            Canvas::UpdateCanvases();
            // If layout work were still pending from the setup, the update after the change would
            // pass without having noticed the change itself.
            Canvas::UpdateCanvases();  // settled: the next update has nothing to do
            c.change(s);
            Canvas::UpdateCanvases();
            for (size_t i = 0; i < c.order.size(); ++i)
                EXPECT_NEAR(ScreenRectOf(s.Get(c.order[i])).x, 100.0f * static_cast<float>(i), 0.01f)
                    << label << ": " << c.order[i];
            // Except in the case where it moved in, Spare is not below Top and has to be destroyed
            // by itself. The frame then runs before the next case starts.
            Object::Destroy(top);
            Object::Destroy(s.Get("Spare"));
            Frame();
        }
    }
}

TEST_F(LayoutTest, ATextThatGrowsPushesItsNeighbour) {
    std::string error;
    // Text can only be measured with a real font, so this test needs the file at that path; the
    // assertion below stops it with the loader's message if it is not there.
    Text::SetDefaultFont(Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error));
    ASSERT_TRUE(Text::defaultFont()) << error;
    Object* row = Box("Row", nullptr, {0, 0, 1800, 100}, false);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // Keeps the row's spare width out of the children, so the neighbour begins right where the
    // text ends.
    layout->SetChildForceExpandWidth(false);
    auto* text = Object::Create("Label", row)->AddComponent<Text>();
    text->SetText("Tea");
    Object* after = Box("After", row, {0, 0, 10, 10}, false);
    Canvas::UpdateCanvases();
    const float first = ScreenRectOf(after).x;
    text->SetText("Tea with honey and lemon");
    Canvas::UpdateCanvases();
    EXPECT_GT(ScreenRectOf(after).x, first);
    // The row starts at x = 0 and has no padding or spacing set, so the neighbour's x is the
    // text's preferred width.
    EXPECT_NEAR(ScreenRectOf(after).x, text->preferredWidth(), 0.01f);
    // The default font is shared by all texts, so it is cleared again to keep later tests from
    // depending on this one.
    Text::SetDefaultFont(nullptr);
}

}  // namespace
}  // namespace engine
