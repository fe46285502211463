/*
 * Exercises the disk cache through its whole cycle: Begin gives a pending picture, Write fills it
 * with rows, Finish hands it back with an opaque flag, and Open and Read fetch it again. Flush
 * follows each Finish, so the checks that come next see the stored file. Both tests use real
 * files, in a folder emptied first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/sdl/RasterDiskCache.h"
#include "support/TestTemp.h"

namespace engine {
namespace {

TEST(RasterDiskCacheTest, TheFolderStaysWithinItsLimitDroppingTheLeastRecentlyUsed) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const std::filesystem::path folder = TestTemp() / ("zv_raster_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Room for two pictures of 64 x 64 (16 KB each) but not three.
    RasterDiskCache cache(folder, 40 * 1024);
    auto later = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };  // file times differ
    const std::vector<uint8_t> rows(size_t{64} * 64 * 4, 0x7f);
    auto store = [&](const RasterKey& key) {
        auto pending = cache.Begin(key);
        // A failed ASSERT here leaves only the lambda, not the whole test.
        ASSERT_TRUE(pending && pending->Write(0, 64, rows.data(), 64 * 4));
        cache.Finish(std::move(pending), true);
        cache.Flush();
        later();
    };
    // The first two keys differ only in their last field, yet must lead to separate files.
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

TEST(RasterDiskCacheTest, BandsWrittenInAnyOrderReadBackWholeAndAnUnfinishedPictureLeavesNothing) {
    const std::filesystem::path folder = TestTemp() / ("zv_raster_bands_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    RasterDiskCache cache(folder);
    // Tall enough that reading takes several bands; each row's bytes name the row.
    const RasterKey key{7, 300, 400};
    std::vector<uint8_t> picture(size_t{300} * 400 * 4);
    // Byte 6002 is in row 5 (6002 / 1200) and holds 5 + 6002 % 3 = 7. Values wrap at 256, so rows
    // 0 and 256 look alike.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i / (300 * 4) + i % 3);
    auto pending = cache.Begin(key);
    ASSERT_TRUE(pending);
    for (int band : {2, 0, 3, 1})
        ASSERT_TRUE(pending->Write(band * 100, 100,
                                   picture.data() + static_cast<size_t>(band) * 100 * 300 * 4, 300 * 4));
    // Rows 350 to 449 would overrun the 400; the refused write must leave the stored rows as they
    // were.
    EXPECT_FALSE(pending->Write(350, 100, picture.data(), 300 * 4));  // past the last row
    cache.Finish(std::move(pending), false);
    cache.Flush();

    RasterDiskCache::Found found = cache.Open(key);
    ASSERT_TRUE(found);
    EXPECT_FALSE(found.opaque());
    std::vector<uint8_t> read(picture.size());
    int bands = 0, next = 0;
    ASSERT_TRUE(cache.Read(key, found, [&](int row, int rows, const uint8_t* pixels) {
        ++bands;
        // Bands must arrive top down without gaps, whatever order they were written in.
        EXPECT_EQ(row, next);
        next = row + rows;
        std::copy(pixels, pixels + size_t{300} * 4 * rows, read.begin() + size_t{300} * 4 * row);
        return true;
    }));
    EXPECT_EQ(next, 400);
    EXPECT_GT(bands, 1);
    EXPECT_TRUE(read == picture);

    const RasterKey other{8, 300, 400};
    // The pending picture is a temporary, destroyed at the end of this statement without reaching
    // Finish.
    cache.Begin(other)->Write(0, 100, picture.data(), 300 * 4);  // dropped unfinished
    EXPECT_FALSE(cache.Open(other));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
