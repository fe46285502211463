#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenClock.h"

namespace engine {

struct Point {
    float x, y;
};
template <>
struct TweenValueTraits<Point> {
    static constexpr int kDims = 2;
    static void Write(Point p, float* out) {
        out[0] = p.x;
        out[1] = p.y;
    }
    static Point Read(const float* in) { return {in[0], in[1]}; }
};

namespace {

using testing::TweenClock;

std::vector<Point> RunShake(uint32_t seed, const ShakeOptions& options, float duration, Point origin) {
    TweenClock clock(seed);
    Point p = origin;
    std::vector<Point> path;
    Tween::Shake<Point>(
        TweenOwner::Detached(), [&] { return p; }, [&](Point v) { p = v; }, duration, options)
        .OnUpdate([&] { path.push_back(p); });
    clock.Step(static_cast<int>(duration * 60.0f) + 2);
    return path;
}

struct ShakeCase {
    const char* name;
    ShakeOptions options;
    float duration;
};

TEST(ShakeTest, ShakesStayInBoundsReplayAndEndAtTheirOrigin) {
    const ShakeCase cases[] = {
        {"sideways reject", {30.0f, 0.0f, 2, 90.0f, false, true, false}, 0.16f},
        {"card tremble", {5.0f, 0.0f, 10, 90.0f, false, true, false}, 0.03f},
        {"both axes snapped", {15.0f, 15.0f, 10, 90.0f, true, true, false}, 0.3f},
        {"full random", {8.0f, 8.0f, 10, 90.0f, false, false, true}, 0.5f},
    };
    const Point origin{12.5f, -3.25f};
    for (const ShakeCase& c : cases) {
        const std::vector<Point> path = RunShake(99, c.options, c.duration, origin);
        ASSERT_FALSE(path.empty()) << c.name;
        EXPECT_EQ(path.back().x, origin.x) << c.name;
        EXPECT_EQ(path.back().y, origin.y) << c.name;
        float reach = 0.0f;
        for (const Point& p : path) {
            const float dx = p.x - origin.x, dy = p.y - origin.y;
            EXPECT_LE(std::fabs(dx), c.options.strengthX + 1e-3f) << c.name;
            EXPECT_LE(std::fabs(dy), c.options.strengthY + 1e-3f) << c.name;
            if (c.options.snapping) {
                EXPECT_EQ(dx, std::nearbyint(dx)) << c.name;
            }
            reach = std::max(reach, std::fabs(dx) + std::fabs(dy));
        }
        if (c.duration > 0.1f) {
            EXPECT_GT(reach, 0.0f) << c.name << " never moved";
        }

        const std::vector<Point> again = RunShake(99, c.options, c.duration, origin);
        const std::vector<Point> other = RunShake(1234, c.options, c.duration, origin);
        ASSERT_EQ(again.size(), path.size()) << c.name;
        bool differs = false;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(again[i].x, path[i].x) << c.name << " frame " << i;
            EXPECT_EQ(again[i].y, path[i].y) << c.name << " frame " << i;
            differs = differs || other[i].x != path[i].x || other[i].y != path[i].y;
        }
        if (c.duration > 0.1f) {
            EXPECT_TRUE(differs) << c.name << " ignores its seed";
        }
    }
}

TEST(ShakeTest, HarmonicShakeSwingsToBothSides) {
    ShakeOptions sideways{30.0f, 0.0f, 6, 0.0f, false, false, false};
    const std::vector<Point> path = RunShake(5, sideways, 1.0f, {0.0f, 0.0f});
    float lowest = 0.0f, highest = 0.0f;
    for (const Point& p : path) {
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
    }
    // With no randomness each waypoint mirrors the last one, so the shake swings to both sides.
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(lowest, -1.0f);
}

}  // namespace
}  // namespace engine
