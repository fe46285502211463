/*
 * Checks the easing curves that map progress from 0 to 1 onto eased values. One test compares
 * chosen points with known results, one walks the whole enum for its end points, and one varies
 * the extra overshoot argument.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseSample {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesHitKnownValues) {
    // In and Out variants mirror each other, Out(t) = 1 - In(1 - t), so at 0.5 the Bounce pair
    // adds up to 1: 0.765625 + 0.234375.
    const EaseSample samples[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const EaseSample& s : samples) {
        EXPECT_NEAR(EaseValue(s.ease, s.t), s.expected, 1e-5f) << EnumMemberName(s.ease) << " at " << s.t;
    }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Relies on values running from 0 without gaps and on InOutBounce being last. A curve added
    // after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        ASSERT_NE(EnumMemberName(ease), nullptr) << i;
        // The end points are compared exactly, without tolerance. The sample at 0.999 catches a
        // curve that reaches 1 only by a jump at the end.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EnumMemberName(ease);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EnumMemberName(ease);
        EXPECT_NEAR(EaseValue(ease, 0.999f), 1.0f, 0.05f) << EnumMemberName(ease);
    }
    EXPECT_EQ(EnumMemberName(static_cast<Ease>(99)), nullptr);
}

TEST(EaseTest, OvershootParametersShapeBackAndElastic) {
    // A larger Back overshoot goes further past the end; Elastic overshoots and its amplitude raises it.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 2.0f), EaseValue(Ease::OutBack, 0.6f, 1.6f));
    // Scans 99 points because the peak's position is not assumed, and may differ between the two
    // amplitudes.
    float peak = 0.0f, higherPeak = 0.0f;
    for (int i = 1; i < 100; ++i) {
        peak = std::max(peak, EaseValue(Ease::OutElastic, i / 100.0f));
        higherPeak = std::max(higherPeak, EaseValue(Ease::OutElastic, i / 100.0f, 2.0f));
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_GT(higherPeak, peak);
}

}  // namespace
}  // namespace engine
