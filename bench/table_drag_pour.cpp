// The preparation table of the real scene with every shop item unlocked: one frame of a cup dragged over
// the table (the drag step, every drop target tested against the cup, a hit test against every cup on the
// table) and one frame of a pour filling a cup. Counters: C++ allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "CountingAllocator.h"
#include "EndlessPour.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/pouring/UIIntersectionUtility.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/GameApp.h"

namespace {

using namespace game;

// The whole main scene with the table opened, every item unlocked and a cup on every working slot.
struct Table {
    // Builds the scene through the game's own calls: load, start, unlock, open the panel, then
    // drag a cup off the shelf for each working slot. The order matters, since each part looks up
    // objects the earlier ones brought up, and the preferences and data folder are redirected
    // before anything is loaded.
    Table() {
        engine::Preferences::UseMemory();
        engine::DataFolder::Override(std::filesystem::temp_directory_path() / "zv_bench_table");
        std::string error;
        // There is no benchmark state in here to report an error to, so a failed load ends the
        // whole program.
        if (!app.Load(&error)) std::abort();
        app.Start(world, false);
        world.Step(1.0f / 60);
        GameManager& game = *GameManager::Instance();
        // Unlocking comes before the panel is opened, so the table opens with every item already
        // available.
        for (const ShopItemScriptableObject* item : game.Settings().databases().shopDatabase->itemsData)
            ShopUnlocks::Unlock(*item);
        game.OpenPreparationPanel();
        // One second of game time, 60 steps of 1/60 s, before the shelf and the slots are looked
        // up.
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
        table = PreparationTable::Instance();
        DragSpawnUI* shelf = engine::Object::FindObjectsOfType<DragSpawnUI>(false).front();
        for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
            if (slot->SlotLocation() != ItemLocation::InPreparationSlot) continue;
            engine::PointerEventData data;
            // Starting a drag on the shelf leaves the new cup in the table's
            // currentGameObjectBeingDragged, where the next line picks it up. Nothing is checked
            // on the way, so the first shelf found must be one that yields a Zimbrel.
            shelf->OnBeginDrag(data);
            auto* cup = table->currentGameObjectBeingDragged.Get()->GetComponent<Zimbrel>();
            table->ReleaseDragLock(cup->gameObject());  // the cup ignores the end; it is put on the slot
            table->UnHighlightItems();
            shelf->OnEndDrag(data);
            slot->TryAccept(*cup);
            cup->gameObject().SetParent(&slot->gameObject(), false);
            cups.push_back(cup);
        }
        // Another half second of steps, so the frames just after placing the cups stay out of the
        // measurements.
        for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    }

    // Declared before the world, so it is destroyed after it: members go in reverse order.
    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};
    engine::World world;
    PreparationTable* table = nullptr;
    std::vector<Zimbrel*> cups;
};

// Built on the first call, which each benchmark makes before its timed loop, so the set-up is
// never timed. All benchmarks and their repeated runs share this one table, and whatever one
// leaves behind the next one finds.
Table& Shared() {
    static Table table;
    return table;
}

// The same scene with nothing dragged or poured: what every frame costs anyway.
void BM_IdleFrame(benchmark::State& state) {
    Table& t = Shared();
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // The allocation counter is read on both sides of the step and the differences are summed,
        // so only what happens in between is counted.
        const uint64_t before = static_cast<uint64_t>(bench::Allocations());
        t.world.Step(1.0f / 60);
        allocations += static_cast<uint64_t>(bench::Allocations()) - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state) {
    Table& t = Shared();
    Zimbrel& cup = *t.cups.front();
    engine::InputInjector input(1920, 1080);
    input.SetDevices(true, false, false, false);
    engine::PointerEventData data;
    // One drag spans all iterations. The event data stays as constructed; the changing position
    // goes in through the injected mouse.
    cup.OnBeginDrag(data);
    uint64_t allocations = 0;
    int64_t frames = 0;
    float x = 300;
    for (auto _ : state) {
        // Moves 7 pixels a frame and wraps: 307 on the first frame, 314 on the next, up to 1602,
        // the first value above 1600, then back to 300.
        x = x > 1600 ? 300 : x + 7;
        input.MoveMouse({x, 300});
        const uint64_t before = static_cast<uint64_t>(bench::Allocations());
        t.world.Step(1.0f / 60);
        cup.OnDrag(data);
        t.table->HighlightItems(cup);
        // The result is not needed, and without this the compiler could drop the hit test being
        // measured.
        benchmark::DoNotOptimize(
            UIIntersectionUtility::GetClosestTaggedIntersectingUI(cup.transform(), "Zimbrel"));
        // Undone within the frame, so the next HighlightItems starts again from an unhighlighted
        // table.
        t.table->UnHighlightItems();
        allocations += static_cast<uint64_t>(bench::Allocations()) - before;
        ++frames;
    }
    // Ends the drag begun before the loop, as the table outlives this benchmark.
    cup.OnEndDrag(data);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_PourFrame(benchmark::State& state) {
    Table& t = Shared();
    Zimbrel& cup = *t.cups.back();
    cup.AddIngredients({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
    bench::EndlessPour kettle;
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Starts a pour on the first frame and again whenever the last one has ended, with the cup
        // emptied first. The clock is paused and the allocation count not yet taken, so a restart
        // adds to neither figure. Kettle and cup must hold the same session before StartPouring.
        if (!cup.isPouringInto) {
            state.PauseTiming();
            cup.fillAmount = 0;
            kettle.session = PourSession::Create(kettle, cup);
            cup._session = kettle.session;
            cup.StartPouring();
            state.ResumeTiming();
        }
        const uint64_t before = static_cast<uint64_t>(bench::Allocations());
        t.world.Step(1.0f / 60);
        allocations += static_cast<uint64_t>(bench::Allocations()) - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_PourFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
