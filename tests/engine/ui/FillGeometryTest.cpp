/*
 * These tests check the triangles, texture coordinates and rectangles that FillGeometry computes,
 * and the colours Gradient blends. The fill, slice and tile tests pass a vertex list to be filled
 * and judge it by area, centroid, vertex count and chosen corners, so most checks hold however a
 * shape is cut into triangles. A few read fixed vertex positions and so depend on six vertices per
 * quad with the bottom-left first and the top-right third. Lists that are used again within a test
 * are cleared between calls, so that counts and areas describe one call.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Gradient.h"

namespace engine {
namespace {

// Reads the list as unindexed triangles, three vertices each. The absolute value makes winding
// irrelevant, but overlapping triangles count twice, so a matching total also speaks against
// overlap.
float Area(const std::vector<UiVertex>& v) {
    float area = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Averages the triangles' centres weighted by area, so the way a shape is cut up does not move the
// result and zero-area triangles add nothing. With no area at all it returns the zero sum instead
// of dividing by zero.
Vector2 Centroid(const std::vector<UiVertex>& v) {
    Vector2 sum;
    float total = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += (a + b + c) * (area / 3);
        total += area;
    }
    return total > 0 ? sum / total : sum;
}

TEST(FillGeometry, FilledAreaAndSideFollowMethodOriginAndDirection) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;        // share of the unit rect
        Vector2 centroid;  // where the filled part sits
    };
    // The y axis points up, and clockwise from the bottom runs towards the left. An eighth of a
    // turn is the triangle (0.5, 0.5), (0.5, 0), (0, 0): its area is 0.5 * 0.5 / 2 = 0.125 and its
    // centre is (1/3, 1/6).
    const Case cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
        {"horizontal from right", FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
        {"vertical from top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
        {"radial 360 from bottom, clockwise, an eighth",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {0.333333f, 0.166667f}},
        {"radial 360 from bottom, anticlockwise, a quarter",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         0.25f,
         {0.75f, 0.25f}},
        {"radial 360 from top, clockwise, half", FillMethod::Radial360, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
        {"radial 90 about the bottom-left, clockwise, half",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         0.5f,
         {0.333333f, 0.666667f}},
        {"radial 90 about the bottom-left, anticlockwise, half",
         FillMethod::Radial90,
         0,
         false,
         0.5f,
         0.5f,
         {0.666667f, 0.333333f}},
        {"radial 180 about the bottom edge, clockwise, half",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         0.5f,
         {0.25f, 0.5f}},
        {"empty", FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
        {"full radial", FillMethod::Radial360, 3, false, 1, 1, {0.5f, 0.5f}},
        {"over-full clamps", FillMethod::Horizontal, 0, true, 1.7f, 1, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        std::vector<UiVertex> v;
        FillGeometry::Filled({0, 0, 1, 1}, {0, 0, 1, 1}, c.method, c.origin, c.clockwise, c.amount, v);
        EXPECT_NEAR(Area(v), c.area, 1e-4f) << c.name;
        // An empty fill has no centroid to compare; the area check above already covers it.
        if (c.area > 0) {
            const Vector2 g = Centroid(v);
            EXPECT_NEAR(g.x, c.centroid.x, 1e-3f) << c.name;
            EXPECT_NEAR(g.y, c.centroid.y, 1e-3f) << c.name;
        }
        // Texture coordinates follow the positions (the rect and the texture rectangle are both the unit).
        for (const UiVertex& vertex : v) {
            EXPECT_NEAR(vertex.uv.x, vertex.position.x, 1e-5f) << c.name;
            EXPECT_NEAR(vertex.uv.y, vertex.position.y, 1e-5f) << c.name;
        }
    }
}

TEST(FillGeometry, RadialFillOfAWideRectMeasuresTurnsNotDegrees) {
    // A quarter turn from the bottom always reaches the left edge's middle, whatever the aspect.
    std::vector<UiVertex> v;
    // The rect's centre is (210, 70), so the filled quarter is the 200 x 50 block at the bottom
    // left: 10000 units, a quarter of 40000. Measured in true degrees, the eighth-turn mark would
    // miss the corner of a rect this wide.
    FillGeometry::Filled({10, 20, 400, 100}, {0, 0, 1, 1}, FillMethod::Radial360, 0, true, 0.25f, v);
    EXPECT_NEAR(Area(v), 400 * 100 * 0.25f, 0.5f);
    // The left edge's middle is x = 10, y = 20 + 100 / 2 = 70. Some vertex has to lie there,
    // because the area alone would not show where the fill ends.
    bool reachesLeftMiddle = false;
    for (const UiVertex& p : v)
        reachesLeftMiddle |= std::fabs(p.position.x - 10) < 1e-3f && std::fabs(p.position.y - 70) < 1e-3f;
    EXPECT_TRUE(reachesLeftMiddle);
}

TEST(FillGeometry, SlicedKeepsCornersAndShrinksThemWhenTooSmall) {
    const SpriteBorder border{10, 10, 10, 10};
    std::vector<UiVertex> v;
    FillGeometry::Sliced({0, 0, 100, 50}, {0, 0, 1, 1}, {40, 40}, border, v);
    // Three columns by three rows, each part two triangles of three vertices.
    EXPECT_EQ(v.size(), 9u * 6u);
    EXPECT_NEAR(Area(v), 5000, 1e-2f);
    // The bottom-left corner part: 10 x 10 pixels showing a quarter of the sprite's width and height.
    EXPECT_EQ(v[2].position, Vector2(10, 10));
    // The border takes 10 of the sprite's 40 pixels, so the corner ends at 10 / 40 = 0.25 of the
    // texture.
    EXPECT_NEAR(v[2].uv.x, 0.25f, 1e-6f);
    v.clear();
    // Borders of 10 + 10 do not fit a width of 10, so they shrink to 5 each. The height of 50
    // still has room for a middle row, which leaves two columns by three rows; the column of zero
    // width must emit no vertices.
    FillGeometry::Sliced({0, 0, 10, 50}, {0, 0, 1, 1}, {40, 40}, border, v);
    EXPECT_NEAR(Area(v), 500, 1e-2f);  // corners of 5 each, no middle column
    EXPECT_EQ(v.size(), 6u * 6u);
}

TEST(FillGeometry, TiledRepeatsFromTheBottomLeftAndCutsTheFarEdges) {
    std::vector<UiVertex> v;
    // 2.5 repeats across, 1.5 up, of a sprite that is the right half of its sheet.
    ASSERT_TRUE(FillGeometry::Tiled({10, 20, 100, 60}, {0.5f, 0, 0.5f, 1}, {40, 40}, v));
    // The partial repeats count as quads too: 3 columns by 2 rows.
    ASSERT_EQ(v.size(), 6u * 6u);
    EXPECT_NEAR(Area(v), 6000, 1e-2f);
    auto corners = [&](size_t quad) {  // bottom-left and top-right, position and texture coordinate
        const UiVertex& bl = v[quad * 6];
        const UiVertex& tr = v[quad * 6 + 2];
        return std::array<float, 8>{bl.position.x, bl.position.y, tr.position.x, tr.position.y,
                                    bl.uv.x,       bl.uv.y,       tr.uv.x,       tr.uv.y};
    };
    // Quads run along a row from the left, then up to the next row. Index 2 is therefore the cut
    // end of the bottom row and index 5 the top-right piece, cut on both axes.
    EXPECT_EQ(corners(0), (std::array<float, 8>{10, 20, 50, 60, 0.5f, 0, 1, 1}));
    EXPECT_EQ(corners(2), (std::array<float, 8>{90, 20, 110, 60, 0.5f, 0, 0.75f, 1}));  // half a repeat
    // Half a repeat across covers half of the sheet's right half, 0.5 to 0.75, and half a repeat
    // up covers 0 to 0.5.
    EXPECT_EQ(corners(5), (std::array<float, 8>{90, 60, 110, 80, 0.5f, 0, 0.75f, 0.5f}));
    // Repeats that fit exactly leave no empty column.
    v.clear();
    // 2520 / 8 = 315, so eight repeats end exactly on the right edge. A rounding error there would
    // show up as a ninth, nearly empty column.
    ASSERT_TRUE(FillGeometry::Tiled({-300, 0, 2520, 250}, {0, 0, 1, 1}, {2520.0f / 8, 250}, v));
    EXPECT_EQ(v.size(), 8u * 6u);
    // Too many repeats, or none to make: nothing, and the caller stretches one picture instead.
    v.clear();
    // A repeat of 1 x 1 would need a million quads here; in the next call the repeat has no width.
    // Both must also leave the list untouched, which the final check relies on.
    EXPECT_FALSE(FillGeometry::Tiled({0, 0, 1000, 1000}, {0, 0, 1, 1}, {1, 1}, v));
    EXPECT_FALSE(FillGeometry::Tiled({0, 0, 100, 100}, {0, 0, 1, 1}, {0, 40}, v));
    EXPECT_TRUE(v.empty());
}

TEST(FillGeometry, PreserveAspectFitsInsideByThePivot) {
    struct Case {
        Rect rect;
        Vector2 pivot;
        Vector2 sprite;
        Rect expected;
    };
    // The room left over is shared by the pivot. In the third case a 2:1 sprite in 100 x 200
    // becomes 100 x 50, leaving 150 in height, and pivot 1 puts all of it below. A sprite without
    // width has no aspect, so the last case gets its rect back unchanged.
    const Case cases[] = {
        {{0, 0, 200, 100}, {0.5f, 0.5f}, {50, 50}, {50, 0, 100, 100}},
        {{0, 0, 200, 100}, {0, 0.5f}, {50, 50}, {0, 0, 100, 100}},
        {{0, 0, 100, 200}, {0.5f, 1}, {100, 50}, {0, 150, 100, 50}},
        {{0, 0, 100, 200}, {0.5f, 0.5f}, {0, 50}, {0, 0, 100, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillGeometry::PreserveAspect(c.rect, c.pivot, c.sprite), c.expected);
}

TEST(FillGeometry, WrappedTextureRectanglesSplitIntoInRangePieces) {
    // Four entries are enough for a texture rectangle of size one, which crosses at most one whole
    // number on each axis. Only the entries below the returned count are meaningful.
    std::array<WrappedQuad, 4> q;
    ASSERT_EQ(FillGeometry::SplitWrapped({0, 0, 100, 100}, {0, 0, 1, 1}, q), 1);
    EXPECT_EQ(q[0].uv, Rect(0, 0, 1, 1));
    // Shifted by 1.25 up: the top quarter of the rect shows the texture's bottom again.
    ASSERT_EQ(FillGeometry::SplitWrapped({0, 0, 100, 100}, {0, 1.25f, 1, 1}, q), 2);
    EXPECT_EQ(q[0].rect, Rect(0, 0, 100, 75));
    EXPECT_EQ(q[0].uv, Rect(0, 0.25f, 1, 0.75f));
    EXPECT_EQ(q[1].rect, Rect(0, 75, 100, 25));
    EXPECT_EQ(q[1].uv, Rect(0, 0, 1, 0.25f));
    // Both axes, negative offsets included.
    EXPECT_EQ(FillGeometry::SplitWrapped({0, 0, 100, 100}, {-0.5f, 0.5f, 1, 1}, q), 4);
    float area = 0;
    for (const auto& quad : q) area += quad.rect.width * quad.rect.height;
    EXPECT_NEAR(area, 10000, 1e-2f);
    // A texture rectangle without width gives no pieces at all.
    EXPECT_EQ(FillGeometry::SplitWrapped({0, 0, 100, 100}, {0, 0, 0, 1}, q), 0);
}

TEST(Gradient, BlendsLinearlyBetweenSortedKeysAndHoldsBeyondThem) {
    const Color angry{227 / 255.0f, 112 / 255.0f, 51 / 255.0f, 1};
    const Color neutral{235 / 255.0f, 229 / 255.0f, 72 / 255.0f, 1};
    const Color happy{130 / 255.0f, 218 / 255.0f, 86 / 255.0f, 1};
    Gradient g;
    // The colour keys are out of order on purpose: the one at time 1 comes first, so the results
    // below hold only if SetKeys or Evaluate sorts them.
    g.SetKeys({{happy, 1}, {angry, 0}, {angry, 0.30f}, {neutral, 0.35f}, {neutral, 0.55f}, {happy, 0.60f}},
              {{1, 0}, {0.5f, 1}});
    // 0.325 is halfway between the keys at 0.30 and 0.35. Alpha has its own keys and falls from 1
    // to 0.5 over the whole range, giving 1 - 0.5 * 0.325 = 0.8375 here.
    const Color half = g.Evaluate(0.325f);
    const Color mid = Color::Lerp(angry, neutral, 0.5f);
    EXPECT_NEAR(half.r, mid.r, 1e-5f);
    EXPECT_NEAR(half.g, mid.g, 1e-5f);
    EXPECT_NEAR(half.a, 1 - 0.5f * 0.325f, 1e-5f);
    // Before the first key, after the last and between two equal keys the colour is the key's own,
    // hence the exact comparisons.
    EXPECT_EQ(g.Evaluate(-3).r, angry.r);
    EXPECT_EQ(g.Evaluate(0.45f).g, neutral.g);
    EXPECT_EQ(g.Evaluate(7).b, happy.b);
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

}  // namespace
}  // namespace engine
