#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "engine/core/Object.h"
#include "engine/ui/GradientRect.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// The bands a gradient rect of 400 x 200 (centred on its origin) draws, as flat quads.
struct Band {
    Rect rect;
    Color color;
};

std::vector<Band> Bands(const Gradient& gradient, GradientShape shape) {
    std::vector<Band> bands;
    HeadlessWorld headless;
    headless.BuildScene([&](Scene&) {
        Object* o = Object::Create("Shade");
        o->transform().SetSizeDelta({400, 200});
        auto* g = o->AddComponent<GradientRect>();
        g->SetGradient(gradient);
        g->SetShape(shape);
        for (const ColoredBand& b : g->Geometry())
            bands.push_back({{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}, b.color()});
    });
    return bands;
}

float Area(const std::vector<Band>& bands) {
    float area = 0;
    for (const Band& b : bands) area += b.rect.width * b.rect.height;
    return area;
}

TEST(GradientRectTest, VerticalBandsTileTheRectInScreenColourStepsFromBottomToTop) {
    Gradient gradient;
    gradient.SetKeys({{Color::black(), 0}}, {{0.5f, 0}, {0, 1}});
    const std::vector<Band> bands = Bands(gradient, GradientShape::Vertical);
    // Alpha 0.5 -> 0 is 128 steps of the screen's 8 bits; the last, transparent one is left out.
    EXPECT_GE(bands.size(), 120u);
    EXPECT_LE(bands.size(), 128u);
    EXPECT_NEAR(Area(bands), 400.0f * 200.0f, 400.0f * 200.0f / 100);
    for (const Band& b : bands) {
        EXPECT_FLOAT_EQ(b.rect.x, -200);
        EXPECT_FLOAT_EQ(b.rect.width, 400);
        EXPECT_GE(b.rect.y, -100.001f);
        EXPECT_LE(b.rect.yMax(), 100.001f);
        // Each band has the gradient's colour at its middle, to within one screen step.
        const float t = (b.rect.y + b.rect.height * 0.5f + 100) / 200;
        EXPECT_NEAR(b.color.a, 0.5f * (1 - t), 1.0f / 255 + 0.5f * b.rect.height / 200) << b.rect.y;
    }
}

TEST(GradientRectTest, RadialLeavesTheClearMiddleOutAndDarkensTowardsTheCorners) {
    Gradient gradient;
    gradient.SetKeys({{Color::black(), 0}}, {{0, 0}, {0, 0.7f}, {0.5f, 1}});
    const std::vector<Band> bands = Bands(gradient, GradientShape::Radial);
    ASSERT_FALSE(bands.empty());
    float corner = 0;
    for (const Band& b : bands) {
        EXPECT_GE(b.color.a, 0.5f / 255);  // at least one step of the screen
        EXPECT_GE(b.rect.x, -200.001f);
        EXPECT_LE(b.rect.xMax(), 200.001f);
        const float cx = b.rect.x + b.rect.width * 0.5f, cy = b.rect.y + b.rect.height * 0.5f;
        // Nothing where the gradient is clear: inside 0.7 of the way to the corners (with a band's slack).
        const float u = cx / (200 * std::sqrt(2.0f)), v = cy / (100 * std::sqrt(2.0f));
        EXPECT_GT(std::sqrt(u * u + v * v), 0.68f) << cx << "," << cy;
        if (std::abs(cx) > 190 && std::abs(cy) > 95) corner = std::max(corner, b.color.a);
    }
    EXPECT_GT(corner, 0.45f);
    // Bands of one screen colour come together, so a renderer fills them in one call.
    auto bytes = [](Color c) {
        auto byte = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
        return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
    };
    std::set<uint32_t> done;
    for (size_t i = 0; i < bands.size(); ++i) {
        const uint32_t b = bytes(bands[i].color);
        if (i > 0 && b == bytes(bands[i - 1].color)) continue;
        EXPECT_TRUE(done.insert(b).second) << "colour " << std::hex << b << " comes again at band " << i;
    }
    // The clear middle (a circle of 0.7 in the corner-scaled space) is most of the rect.
    EXPECT_LT(Area(bands), 400.0f * 200.0f * 0.3f);
}

}  // namespace
}  // namespace engine
