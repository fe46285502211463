/*
 * These tests compare a gradient's triangle mesh with the gradient itself, point by point. For
 * each sample, TimeAt works out the gradient time independently of the mesh, Evaluate gives the
 * wanted colour, and Cover finds the triangle there and blends its corner colours as a renderer
 * would. The last test drives a GradientRect through changes of gradient, size and shape and reads
 * its mesh straight after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/GradientMesh.h"
#include "engine/ui/GradientRect.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Centred on the origin, which TimeAt's radial branch needs because it uses the point as its
// offset from the centre.
const Rect kRect{-200, -100, 400, 200};

// The gradient's own time at a point of kRect.
float TimeAt(GradientShape shape, Vector2 p) {
    if (shape == GradientShape::Vertical) return (p.y - kRect.y) / kRect.height;
    // The square root of two puts time 1 at the corners: (200, 100) gives u = v = 0.707 and a
    // length of 1. The middle of an edge is reached at about 0.707.
    const float u = p.x / (kRect.width * 0.5f * std::sqrt(2.0f)),
                v = p.y / (kRect.height * 0.5f * std::sqrt(2.0f));
    return std::sqrt(u * u + v * v);
}

// How many of the mesh's triangles hold `p`, and the colour the last of them blends there.
int Cover(const GradientMesh& mesh, Vector2 p, Color& color) {
    // Solves p = a + s * ab + r * ac for each triangle; p is inside when s and r are not negative
    // and add up to at most 1. Without a hit, `color` is left as it was, so callers must look at
    // the count first.
    const std::vector<ColoredVertex>& v = mesh.vertices();
    const std::vector<int>& idx = mesh.indices();
    int count = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const ColoredVertex &a = v[static_cast<size_t>(idx[t])], &b = v[static_cast<size_t>(idx[t + 1])],
                            &c = v[static_cast<size_t>(idx[t + 2])];
        const Vector2 ab = b.position - a.position, ac = c.position - a.position, ap = p - a.position;
        const float det = ab.x * ac.y - ab.y * ac.x;
        // A triangle without area would divide by zero and covers nothing anyway.
        if (std::abs(det) < 1e-6f) continue;
        const float s = (ap.x * ac.y - ap.y * ac.x) / det, r = (ab.x * ap.y - ab.y * ap.x) / det;
        // Edges count as inside, so a point on an edge shared by two triangles would be counted
        // twice.
        if (s < 0 || r < 0 || s + r > 1) continue;
        ++count;
        // The three weights add up to 1, so each corner gives its full colour at its own position.
        color = a.color * (1 - s - r) + b.color * s + c.color * r;
    }
    return count;
}

struct Case {
    std::string name;
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    GradientShape shape;
    // An upper limit, not an exact count: it catches a mesh that is cut far finer than its colours
    // need.
    size_t mostTriangles;
};

TEST(GradientMeshTest, TrianglesGiveTheGradientsColourOnceEverywhereItShowsAndStayInTheRect) {
    const Case cases[] = {
        {"vignette", {{Color::black(), 0}}, {{0, 0}, {0, 0.7f}, {0.5f, 1}}, GradientShape::Radial, 400},
        {"opaque radial, corners and all",
         {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 0.4f}, {{0, 1, 0, 1}, 1}},
         {},
         GradientShape::Radial,
         1000},
        {"dusk",
         {{{0.2f, 0.1f, 0.04f, 1}, 0}},
         {{0.4f, 0}, {0.4f, 0.19f}, {0.2f, 0.55f}, {0, 1}},
         GradientShape::Vertical,
         8},
        {"colour and alpha keys apart",
         {{Color::white(), 0.3f}, {Color::black(), 0.8f}},
         {{1, 0}, {0, 0.5f}},
         GradientShape::Vertical,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gradient gradient;
        gradient.SetKeys(c.colors, c.alphas);
        GradientMesh mesh;
        mesh.Build(gradient, c.shape, kRect);
        EXPECT_LE(mesh.indices().size() / 3, c.mostTriangles);
        for (const ColoredVertex& v : mesh.vertices()) {
            EXPECT_GE(v.position.x, kRect.x - 1e-3f);
            EXPECT_LE(v.position.x, kRect.xMax() + 1e-3f);
            EXPECT_GE(v.position.y, kRect.y - 1e-3f);
            EXPECT_LE(v.position.y, kRect.yMax() + 1e-3f);
        }
        // Points off any edge a triangle could have, out to a quarter pixel from the rect's corners.
        int misses = 0;
        // The uneven starts and steps keep the grid off round coordinates. The two fixed points
        // near opposite corners do not depend on fx and fy and are simply tested again in each
        // pass.
        for (float fx = 0.00063f; fx < 1; fx += 0.0371f)
            for (float fy = 0.00071f; fy < 1; fy += 0.0433f)
                for (const Vector2 p : {Vector2{kRect.x + fx * kRect.width, kRect.y + fy * kRect.height},
                                        Vector2{kRect.x + 0.25f, kRect.yMax() - 0.25f},
                                        Vector2{kRect.xMax() - 0.25f, kRect.y + 0.25f}}) {
                    const Color want = gradient.Evaluate(TimeAt(c.shape, p));
                    Color got;
                    const int covers = Cover(mesh, p, got);
                    // Two triangles over one point would blend a translucent colour twice.
                    EXPECT_LE(covers, 1) << p.x << "," << p.y;
                    if (covers == 0) {
                        // A gap is fine where the alpha would round to nothing on an 8-bit screen.
                        // Elsewhere it is a failure, but only the first four are reported so that
                        // one missing area does not flood the output.
                        if (want.a >= 0.5f / 255 && ++misses < 5)
                            ADD_FAILURE() << "nothing at " << p.x << "," << p.y;
                        continue;
                    }
                    // Within half a step of the screen's 8-bit colour.
                    for (const auto& [g, w] :
                         {std::pair{got.r, want.r}, {got.g, want.g}, {got.b, want.b}, {got.a, want.a}})
                        EXPECT_NEAR(g, w, 0.5f / 255) << p.x << "," << p.y;
                }
    }
}

TEST(GradientMeshTest, AGradientRectWorksItsTrianglesOutAgainWhenItsGradientOrSizeChanges) {
    HeadlessWorld headless;
    headless.BuildScene([&](Scene&) {
        Object* o = Object::Create("Shade");
        o->transform().SetSizeDelta({400, 200});
        auto* g = o->AddComponent<GradientRect>();
        Gradient clear;
        clear.SetKeys({}, {{0, 0}});
        g->SetGradient(clear);
        // Alpha is 0 throughout, so there is nothing to draw and the mesh stays empty.
        EXPECT_TRUE(g->Mesh().indices().empty());
        Gradient half;
        half.SetKeys({}, {{0.5f, 0}});
        g->SetGradient(half);
        ASSERT_EQ(g->Mesh().indices().size(), 6u);  // one flat strip over the rect
        EXPECT_FLOAT_EQ(g->Mesh().vertices()[0].color.a, 0.5f);
        // Only the transform changes here; the component gets no call, yet the next Mesh() must
        // fit the new height. Its top is then half of 100, measured from the centre.
        o->transform().SetSizeDelta({400, 100});
        float top = 0;
        for (const ColoredVertex& v : g->Mesh().vertices()) top = std::max(top, v.position.y);
        EXPECT_FLOAT_EQ(top, 50);
        g->SetShape(GradientShape::Radial);
        EXPECT_GT(g->Mesh().indices().size(), 6u);
        // A rect without width has no area, so the old triangles must go rather than linger.
        o->transform().SetSizeDelta({0, 100});
        EXPECT_TRUE(g->Mesh().indices().empty());
    });
}

}  // namespace
}  // namespace engine
