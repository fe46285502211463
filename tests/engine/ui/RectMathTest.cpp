/*
 * Checks rect layout arithmetic against corners worked out by hand: anchors, pivots, edge offsets,
 * changes of parent and the scale of an overlay canvas. Each test builds a few rects, sets their
 * layout values and compares world corners through ExpectCorners. Under the overlay canvas those
 * corners are in screen pixels from the bottom-left. Tests that resize the screen or add a canvas
 * call Canvas::UpdateCanvases before they read a corner.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

class RectMathTest : public UiFixture {};

// Corner 0 is the bottom-left, 1 the top-left and 2 the top-right, which together fix the place
// and size of an unrotated rect. The tolerance absorbs float rounding.
void ExpectCorners(const RectTransform& t, Rect expected, const char* name) {
    Vector3 c[4];
    t.GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(c[0].y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(c[2].x, expected.xMax(), 1e-3f) << name;
    EXPECT_NEAR(c[2].y, expected.yMax(), 1e-3f) << name;
    EXPECT_NEAR(c[1].x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(c[1].y, expected.yMax(), 1e-3f) << name;
}

TEST_F(RectMathTest, AnchorsAndPivotsGiveKnownCorners) {
    // A 400 x 200 parent whose bottom-left corner is at (100, 100) on the screen.
    Object* parent = Box("Parent", nullptr, {100, 100, 400, 200}, false);
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;
    };
    // The anchors pick a point or span of the parent, sizeDelta is added to that span, and the
    // pivot is the point of the rect that lands on the anchored position. For "right pivot" the
    // anchor is (500, 200), moved to (495, 200), so the rect starts at 495 - 60 = 435 and 200 - 30
    // = 170. For "stretched" the width is 400 - 40 = 360.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {110, 240, 100, 50}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {120, 110, 360, 180}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 30}, {100, 120, 400, 30}},
        {"right pivot", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {60, 60}, {435, 170, 60, 60}},
    };
    for (const Case& c : cases) {
        Object* o = Object::Create(c.name, parent);
        RectTransform& t = o->transform();
        t.SetAnchorMin(c.anchorMin);
        t.SetAnchorMax(c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetSizeDelta(c.sizeDelta);
        t.SetAnchoredPosition(c.anchored);
        ExpectCorners(t, c.expected, c.name);
        // The walk used by hit tests and drawing agrees with the transform's own chain.
        const RectFrame f = RectTransformUtility::FrameOf(t);
        const Vector2 worldMin = f.world.MultiplyPoint(f.rect.min());
        EXPECT_NEAR(worldMin.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(worldMin.y, c.expected.y, 1e-3f) << c.name;
    }
}

TEST_F(RectMathTest, OffsetsFromTheParentEdgesMoveOnlyTheirEdge) {
    Object* parent = Box("Parent", nullptr, {0, 0, 1000, 500}, false);
    Object* o = Object::Create("Edge", parent);
    RectTransform& t = o->transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetOffsetMin({0, 0});
    t.SetOffsetMax({0, 0});
    t.SetOffsetMin({0, 230});  // a bottom inset of 230
    ExpectCorners(t, {0, 230, 1000, 270}, "bottom inset");
    t.SetOffsetMax({-40, 0});  // a right inset of 40
    ExpectCorners(t, {0, 230, 960, 270}, "right inset");
    EXPECT_EQ(t.offsetMin(), Vector2(0, 230));
}

TEST_F(RectMathTest, ReparentingKeepsOrDropsTheWorldPosition) {
    Object* left = Box("Left", nullptr, {100, 100, 200, 200}, false);
    Object* right = Box("Right", nullptr, {1000, 500, 300, 300}, false);
    right->transform().SetLocalScale({2, 2, 1});
    Object* item = Box("Item", left, {50, 50, 20, 20}, false);
    const Vector3 before = item->transform().position();
    // Staying in place under a parent scaled by 2 takes new local values: the item at (150, 150)
    // gets the anchored position ((150 - 1000) / 2, (150 - 500) / 2) = (-425, -175) and a local
    // scale of 0.5.
    item->SetParent(right, true);
    EXPECT_NEAR(item->transform().position().x, before.x, 1e-3f);
    EXPECT_NEAR(item->transform().position().y, before.y, 1e-3f);
    EXPECT_NEAR(item->transform().lossyScale().x, 1, 1e-4f);
    const Vector2 anchored = item->transform().anchoredPosition();
    item->SetParent(left, false);
    // The local values stay, so it lands where those values put it inside the new parent.
    EXPECT_EQ(item->transform().anchoredPosition(), anchored);
    // Its local scale of 0.5 (from under the doubled parent) stays as well.
    ExpectCorners(item->transform(), {100 + anchored.x, 100 + anchored.y, 10, 10}, "local kept");
}

TEST_F(RectMathTest, OverlayCanvasMapsScreenPixelsThroughItsScaler) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);
    struct Case {
        int w, h;
        float scale;
    };
    // A match of 0.5 gives the geometric mean of the width and height ratios: 2400 x 1080 has 1.25
    // and 1, and sqrt(1.25) is 1.118034.
    const Case cases[] = {{1920, 1080, 1}, {3840, 2160, 2}, {2400, 1080, 1.118034f}, {960, 540, 0.5f}};
    for (const Case& c : cases) {
        Screen::Set(c.w, c.h);
        Canvas::UpdateCanvases();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        ExpectCorners(canvasObject->transform(), {0, 0, float(c.w), float(c.h)}, "canvas covers the screen");
        // A rect 100 canvas units from the bottom-left is 100 * scale pixels there.
        Object* probe = Box("Probe", nullptr, {100, 100, 10, 10}, false);
        Vector2 local;
        // The probe's pivot is its bottom-left corner, so that corner is local (0, 0). The point
        // tested for containment, at 105 units, is the middle of its span from 100 to 110.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
            probe->transform(), {100 * c.scale, 100 * c.scale}, local));
        EXPECT_NEAR(local.x, 0, 1e-2f);
        EXPECT_NEAR(local.y, 0, 1e-2f);
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(probe->transform(),
                                                                       {105 * c.scale, 105 * c.scale}));
        Object::Destroy(probe);
        Frame();
    }
}

TEST_F(RectMathTest, ACanvasUnderAnotherObjectStillCoversTheScreen) {
    Object* manager = Object::Create("Manager");
    // This offset would move the corners checked below if the canvas took its place from its
    // parent.
    manager->transform().SetAnchoredPosition({300, 200});
    Object* cheat = Object::Create("Cheat_Canvas", manager);
    cheat->AddComponent<Canvas>();
    Canvas::UpdateCanvases();
    ExpectCorners(cheat->transform(), {0, 0, 1920, 1080}, "nested in a plain object");
}

}  // namespace
}  // namespace engine
