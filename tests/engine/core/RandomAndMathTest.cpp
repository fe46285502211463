/*
 * Checks the random source and the small maths helpers. The random tests draw many samples and
 * check bounds, coverage, spread or text format, or reseed and expect the same draws; the maths
 * tests use fixed inputs with known answers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

TEST(Random, IntRangeExcludesTheTopAndCoversTheRest) {
    HeadlessWorld hw;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2, -1, 0, 1 and 2. With 2000 draws, missing one by chance is
    // practically impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(4, 4), 4);
    // With the top at or below the bottom, the range is empty and the first argument comes back.
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(Random, FloatsStayInsideBothInclusiveBounds) {
    HeadlessWorld hw;
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = Random::Range(-3.5f, 2.0f);
        ASSERT_GE(r, -3.5f);
        ASSERT_LE(r, 2.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, InsideUnitCircleIsUniformOverTheDisc) {
    HeadlessWorld hw;
    int inner = 0;
    // At this sample size the share's standard deviation is about 0.003, so the 0.02 tolerance
    // below leaves ample room for chance.
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        if (p.magnitude() <= 0.5f) ++inner;
    }
    // Uniform over the area: a quarter of the points within half the radius.
    EXPECT_NEAR(static_cast<double>(inner) / n, 0.25, 0.02);
}

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hex, version 4, variant 8..b.
bool IsGuidV4(const std::string& s) {
    // Also guards the fixed indexes 14 and 19 read at the end.
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Catches both a missing dash and a dash in the wrong place.
        if (dash != (s[i] == '-')) return false;
        if (!dash && !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        if (!dash && std::isupper(static_cast<unsigned char>(s[i]))) return false;
    }
    return s[14] == '4' && std::string("89ab").find(s[19]) != std::string::npos;
}

TEST(Random, GuidIsVersion4Text) {
    HeadlessWorld hw;
    for (int i = 0; i < 50; ++i) {
        const std::string g = Random::NewGuid();
        ASSERT_TRUE(IsGuidV4(g)) << g;
    }
    const std::string a = Random::NewGuid();
    EXPECT_NE(Random::NewGuid(), a);
}

TEST(Random, SameSeedSameSequence) {
    HeadlessWorld hw;
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    Random::Seed(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(Mathf, RoundingAndComparison) {
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    // The factor is clamped to 1; unclamped, the result would be 5.
    EXPECT_EQ(Mathf::Lerp(1.0f, 3.0f, 2.0f), 3.0f);
}

}  // namespace
}  // namespace engine
