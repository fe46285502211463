/*
 * Checks how a RectTransform derives its rectangle, local position and world placement from
 * anchors, pivot, size and parent. The fixture supplies a canvas with a panel under it, and the
 * Anchors table runs separate parent and child pairs through the same arithmetic. Later tests
 * resize the canvas to see which children follow and which components are told about it.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Compares with a tolerance, because rotation and scaling leave small rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct RectFixture : ::testing::Test {
    // Declared first, because the member initialisers below create objects and need a world to put
    // them in. The references c and p depend in turn on canvas and panel, so keep this order.
    HeadlessWorld hw;
    Object* canvas = Object::Create("canvas");
    Object* panel = Object::Create("panel", canvas);
    RectTransform& c = canvas->transform();
    RectTransform& p = panel->transform();
    void SetUp() override {
        c.SetSizeDelta({1920.0f, 1080.0f});
        // With the pivot in the lower left corner, the canvas rectangle starts at its own origin,
        // so distances from that corner can be read directly as positions.
        c.SetPivot({0.0f, 0.0f});
    }
};

TEST_F(RectFixture, ParentRelativePlacement) {
    c.SetLocalScale({2.0f, 2.0f, 1.0f});
    c.SetLocalRotationZ(90.0f);
    p.SetAnchorMin({0.0f, 0.0f});
    p.SetAnchorMax({0.0f, 0.0f});
    // The anchors sit on the canvas origin. World position is scale first, then rotation: (10, 0)
    // becomes (20, 0), and turned by 90 degrees (0, 20).
    p.SetLocalPosition({10.0f, 0.0f, 1.0f});
    ExpectNear(p.position(), {0.0f, 20.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.rotationZ(), 90.0f);
    ExpectNear(p.lossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(p.InverseTransformPoint(p.TransformPoint({3.0f, 4.0f, 0.0f})), {3.0f, 4.0f, 0.0f});
    // The same path backwards: (-40, 0) turned by -90 degrees is (0, 40), and halved (0, 20).
    p.SetPosition({-40.0f, 0.0f, 0.0f});
    ExpectNear(p.localPosition(), {0.0f, 20.0f, 0.0f});
}

TEST_F(RectFixture, ReparentKeepsOrDropsWorldPlacement) {
    Object* other = Object::Create("other");
    other->transform().SetPosition({500.0f, 500.0f, 0.0f});
    other->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    other->transform().SetLocalRotationZ(30.0f);
    p.SetPosition({100.0f, 100.0f, 0.0f});
    // other is a root object, so the conditional passes other. The true keeps the world placement,
    // so the local values have to make up for the new parent's half scale and 30 degree turn.
    panel->SetParent(other->transform().gameObject().parent() ? nullptr : other, true);
    ExpectNear(p.position(), {100.0f, 100.0f, 0.0f});
    ExpectNear(p.lossyScale(), {1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(p.rotationZ(), 0.0f, 1e-4f);

    const Vector2 anchored = p.anchoredPosition();
    // With false, the local values stay as they are and the world placement may change.
    panel->SetParent(canvas, false);
    EXPECT_EQ(p.anchoredPosition(), anchored);  // local values kept
}

// The anchor maths: a centred fixed-size box, a stretched box with offsets, and a corner box.
struct AnchorCase {
    const char* name;
    // The table fills these by position, so the order of the fields must match the order of the
    // values in each case.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;
    Vector3 expectedLocalPosition;
    Vector2 expectedOffsetMin, expectedOffsetMax;
};
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, RectAndLocalPositionFollowTheParent) {
    const AnchorCase& k = GetParam();
    HeadlessWorld hw;
    Object* parent = Object::Create("parent");
    parent->transform().SetSizeDelta({400.0f, 200.0f});  // pivot at its centre: rect from (-200, -100)
    RectTransform& t = Object::Create("child", parent)->transform();
    t.SetAnchorMin(k.anchorMin);
    t.SetAnchorMax(k.anchorMax);
    t.SetPivot(k.pivot);
    t.SetSizeDelta(k.sizeDelta);
    t.SetAnchoredPosition(k.anchoredPosition);
    // The size is the anchor span times the parent size plus sizeDelta, and the rectangle is
    // measured from the pivot. StretchedWithInsets: 400 - 20 = 380 wide, starting at -190.
    // Centred: 100 wide, starting at -50.
    EXPECT_EQ(t.rect(), k.expectedRect);
    // Measured from the parent's pivot. TopRightCorner: the anchor lies at (200, 100), and the
    // anchored position of (-5, -5) gives (195, 95).
    ExpectNear(t.localPosition(), k.expectedLocalPosition);
    // The offsets run from the anchors to the box's corners. Centred: 10 - 0.5 * 100 = -40 on the
    // left, and -40 + 100 = 60 on the right.
    EXPECT_EQ(t.offsetMin(), k.expectedOffsetMin);
    EXPECT_EQ(t.offsetMax(), k.expectedOffsetMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, Anchors,
                         ::testing::Values(AnchorCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {10, 20, 0},
                                                      {-40, -5},
                                                      {60, 45}},
                                           AnchorCase{"StretchedWithInsets",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -40},
                                                      {-190, -80, 380, 160},
                                                      {0, 0, 0},
                                                      {10, 20},
                                                      {-10, -20}},
                                           AnchorCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-5, -5},
                                                      {50, 30},
                                                      {-50, -30, 50, 30},
                                                      {195, 95, 0},
                                                      {-55, -35},
                                                      {-5, -5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectFixture, OffsetsAndParentResizeMoveStretchedChildren) {
    p.SetAnchorMin({0.0f, 0.0f});
    p.SetAnchorMax({1.0f, 1.0f});
    p.SetOffsetMin({10.0f, 20.0f});
    // An upper offset is negative when the edge lies inside the parent. The width becomes 1920 -
    // 10 - 30 = 1880, and the height 1080 - 20 - 40 = 1020.
    p.SetOffsetMax({-30.0f, -40.0f});
    EXPECT_EQ(p.rect().size(), Vector2(1920.0f - 40.0f, 1080.0f - 60.0f));
    EXPECT_EQ(p.offsetMin(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(p.offsetMax(), Vector2(-30.0f, -40.0f));
    Vector3 corners[4];
    // Corners come in the order lower left, upper left, upper right, lower right.
    p.GetWorldCorners(corners);
    ExpectNear(corners[0], {10.0f, 20.0f, 0.0f});
    ExpectNear(corners[1], {10.0f, 1040.0f, 0.0f});
    ExpectNear(corners[2], {1890.0f, 1040.0f, 0.0f});
    ExpectNear(corners[3], {1890.0f, 20.0f, 0.0f});
    c.SetSizeDelta({1000.0f, 1000.0f});
    p.GetWorldCorners(corners);
    // The insets hold after the resize: 1000 - 30 = 970 and 1000 - 40 = 960.
    ExpectNear(corners[2], {970.0f, 960.0f, 0.0f});
}

TEST_F(RectFixture, DimensionsChangedReachesStretchedChildrenOnly) {
    struct Counter : Component {
        int calls = 0;
        void OnRectTransformDimensionsChange() override { ++calls; }
    };
    p.SetAnchorMin({0.0f, 0.0f});
    // Stretches across the width only, which is enough for a change of the canvas width to resize
    // the panel.
    p.SetAnchorMax({1.0f, 0.0f});
    Counter* stretched = panel->AddComponent<Counter>();
    Counter* fixed = Object::Create("fixed", canvas)->AddComponent<Counter>();
    Counter* own = canvas->AddComponent<Counter>();
    // The one real resize. The counters were added after SetUp, so its initial sizing is not
    // counted.
    c.SetSizeDelta({800.0f, 600.0f});
    c.SetSizeDelta({800.0f, 600.0f});  // no change, no call
    c.SetPivot({0.5f, 0.5f});          // moves, does not resize
    EXPECT_EQ(own->calls, 1);
    EXPECT_EQ(stretched->calls, 1);
    EXPECT_EQ(fixed->calls, 0);
}

}  // namespace
}  // namespace engine
