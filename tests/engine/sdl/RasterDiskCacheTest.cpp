#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/sdl/RasterDiskCache.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

TEST(RasterDiskCacheTest, TheFolderStaysWithinItsLimitDroppingTheLeastRecentlyUsed) {
    const std::filesystem::path folder = TestTemp() / ("zv_raster_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Room for two pictures of 64 x 64 (16 KB each) but not three.
    RasterDiskCache cache(folder, 40 * 1024);
    auto later = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };  // file times differ
    auto store = [&](const RasterKey& key) {
        auto buffer = RasterDiskCache::Buffer(key);
        std::memset(buffer.get() + RasterDiskCache::PayloadOffset(), 0x7f, size_t{64} * 64 * 4);
        cache.Store(key, std::move(buffer), true);
        cache.Flush();
        later();
    };
    const RasterKey first{1, 64, 64}, second{1, 64, 64, 0, 0, 0, 0, 1}, third{2, 64, 64};
    store(first);
    store(second);
    // Reading the first makes it the most recently used, so the third write drops the second.
    const RasterDiskCache::Found found = cache.Open(first);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found.opaque());
    later();
    store(third);
    EXPECT_TRUE(std::filesystem::exists(cache.PathOf(first)));
    EXPECT_FALSE(std::filesystem::exists(cache.PathOf(second)));
    EXPECT_TRUE(std::filesystem::exists(cache.PathOf(third)));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
