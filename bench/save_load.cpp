// Save and Load of a large save: five cities, 80 owned shop entries, 60 equipped skins and a counter for
// every drink and ingredient. Target: each under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/platform/Json.h"
#include "game/foundation/save/SaveFile.h"
#include "support/TestTemp.h"

namespace {

using namespace game;

// Starts from a new game and fills its lists with fixed values, so every run and each of the three
// benchmarks works on the same data.
std::unique_ptr<GameDataVersion5> LargeSave() {
    std::unique_ptr<GameDataVersion5> data = SaveFile::NewGame();
    data->GetLocationDayTime(Location::China);
    // The ids run 10, 20, 30 and so on up to 800.
    for (int i = 0; i < 80; ++i) data->unlockedShopItems.push_back(static_cast<ShopItemID>(10 + 10 * i));
    // Each entry has an item type of its own, 0 to 59, paired with skin ids 10 to 600.
    for (int i = 0; i < 60; ++i) {
        data->equippedSkins.push_back({static_cast<ItemType>(i), static_cast<SkinID>(10 + 10 * i)});
    }
    for (Drink d :
         {Drink::Goo, Drink::Water, Drink::BlackTea, Drink::Qandaw, Drink::GreenTea, Drink::TeaWithMilk,
          Drink::Milk, Drink::LemonBasrai, Drink::Coffee, Drink::SaudiCoffee, Drink::ChineseTea}) {
        data->statisticsData.drinksSold.emplace_back(d, CountedValue<uint64_t>{123456789u, {}});
    }
    // Ingredient values step by 100, from 0 to 1400.
    for (int i = 0; i < 15; ++i) {
        data->statisticsData.ingredientsUsed.emplace_back(static_cast<Ingredient>(i * 100),
                                                          CountedValue<uint64_t>{987654321u, {}});
    }
    data->statisticsData.sales.total = 123456.78f;
    // The third number is the first divided by the second: 4321.5 / 9999 = 0.432193...
    data->statisticsData.satisfaction = {4321.5f, 9999, 0.43219321932193219, {}};
    data->unlockedLocations = {Location::Erbil, Location::Baghdad, Location::Jordan, Location::Riyadh,
                               Location::China};
    data->unlockedAchievements = {Achievement::UnlockLocationErbil, Achievement::UnlockLocationBaghdad,
                                  Achievement::ServeSweets, Achievement::Serve10Customer};
    return data;
}

// The process id keeps two benchmark processes running at once out of each other's folder. Within
// one process the name stays the same, so each benchmark removes the folder when it is done.
std::filesystem::path BenchFolder() {
    std::filesystem::path dir = engine::TestTemp() / ("zv_bench_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_Save(benchmark::State& state) {
    engine::LogCapture log;
    const std::filesystem::path dir = BenchFolder();
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = LargeSave();
    for (auto _ : state) {
        // Every iteration saves to the same path, so from the second one on a file is already
        // there.
        benchmark::DoNotOptimize(file.Save(*data));
        // Emptied each time so that captured lines do not pile up over many iterations.
        log.Clear();
    }
    std::filesystem::remove_all(dir);
}
// In microseconds, the 1 ms target reads as 1000.
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// The serialisation alone, to tell its cost from the file system's (the write is flushed to the disk).
void BM_SaveText(benchmark::State& state) {
    std::unique_ptr<GameDataVersion5> data = LargeSave();
    // No file is touched here, so the time BM_Save takes beyond this is mostly spent on the file.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Write(*data));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    engine::LogCapture log;
    const std::filesystem::path dir = BenchFolder();
    SaveFile file(dir / "gamedata_production.json");
    std::unique_ptr<GameDataVersion5> data = LargeSave();
    // Written once before the timed loop, so that each iteration has a full save to read.
    file.Save(*data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Load());
        log.Clear();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace
