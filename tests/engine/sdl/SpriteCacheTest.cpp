#include <SDL2/SDL.h>

#include "BackendFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/sdl/SpriteCache.h"

namespace engine {
namespace {

class SpriteCacheTest : public BackendFixture {};

TEST_F(SpriteCacheTest, MissingSpriteDrawsAPlaceholderAndWarnsOnceByName) {
    LogCapture log;
    SpriteCache& cache = backend_->sprites();
    const SpriteTexture first = cache.Get("ui/no_such_thing", 100, 100);
    const SpriteTexture again = cache.Get("ui/no_such_thing", 300, 300);
    EXPECT_TRUE(first.placeholder);
    EXPECT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(cache.Find("ui/no_such_thing")->width, 64);
    ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Warning)[0].find("\"ui/no_such_thing\""), std::string::npos);
}

TEST_F(SpriteCacheTest, SameSpriteAtTwoScalesGetsTwoRasterisationsAndReusesEach) {
    SpriteCache& cache = backend_->sprites();
    const Sprite* wide = cache.Find("ui/wide");
    EXPECT_EQ(wide->width, 200);
    EXPECT_EQ(wide->height, 100);
    const SpriteTexture small = cache.Get("ui/wide", 50, 25);
    const SpriteTexture large = cache.Get("ui/wide", 400, 200);
    EXPECT_FALSE(small.placeholder);
    EXPECT_NE(small.texture, large.texture);
    // Rasterised at the bucket covering the drawn size, keeping the aspect.
    EXPECT_EQ(small.width, SpriteCache::Bucket(50));
    EXPECT_EQ(small.height, SpriteCache::Bucket(50) / 2);
    EXPECT_EQ(large.width, SpriteCache::Bucket(400));
    const uint64_t made = cache.texturesCreated();
    EXPECT_EQ(cache.Get("ui/wide", 52, 26).texture, small.texture);  // same bucket
    EXPECT_EQ(cache.Get("ui/wide", 400, 200).texture, large.texture);
    EXPECT_EQ(cache.texturesCreated(), made);
}

TEST_F(SpriteCacheTest, VariantsAreCachedPerQuantisedSetting) {
    SpriteCache& cache = backend_->sprites();
    SpriteVariant grey{SpriteLook::Recolored, 1, 1, Color::white()};
    const SpriteTexture a = cache.Get("ui/red", 64, 64, grey);
    grey.luminosity = 0.999f;  // rounds to the same step
    const SpriteTexture b = cache.Get("ui/red", 64, 64, grey);
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_NE(a.texture, cache.Get("ui/red", 64, 64).texture);
    const SpriteTexture outline = cache.Get("ui/red", 64, 64, {SpriteLook::Outline});
    EXPECT_GT(outline.pad, 0);
    EXPECT_EQ(outline.width, a.width + 2 * outline.pad);
}

TEST(SpriteBucketTest, RoundsUpToQuarterStepsThenToStepsOf128) {
    const std::pair<float, int> cases[] = {{1, 16},      {16, 16},     {16.5f, 20},  {100, 112},
                                           {128, 128},   {129, 160},   {1000, 1024}, {1024, 1024},
                                           {1025, 1152}, {1920, 1920}, {5000, 4096}};
    for (auto [pixels, bucket] : cases) EXPECT_EQ(SpriteCache::Bucket(pixels), bucket) << pixels;
}

}  // namespace
}  // namespace engine
