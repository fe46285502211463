#pragma once
// The busiest day, headless, shared by the benchmark of its frame and the test that a steady frame
// allocates nothing: the real main scene with every shop item on the table, three customers waiting at the
// counter (their patience draining, the clock running), two kettles heating (on the samovar and on the gas
// stove, their puffs of steam going), a pour filling a cup, and a filled cup dragged across the table with
// its drop targets lit and the order cards out. KeepTheDayBusy starts the pour again once it has filled the
// cup, with the cup's log of steps as it was, so every pour is the same drink.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EndlessPour.h"
#include "engine/core/ManualRealClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/SpeechBubble.h"
#include "game/day/GameManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/vessels/Kettle.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "game/scene/GameApp.h"
#include "support/TestTemp.h"

namespace bench {

using namespace game;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int64_t kFramesPerPour = 240;  // the pour is started again this often

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "busiest_frame: %s\n", what);
    std::abort();
}

inline game::DragSpawnUI* ShelfOf(ItemType type) {
    for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false))
        if (shelf->SpawnedItemType() == type) return shelf;
    Fail("no shelf of that item on the table");
}

inline std::vector<game::ItemSlot*> Places(ItemLocation location) {
    std::vector<ItemSlot*> places;
    for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false))
        if (slot->SlotLocation() == location && slot->IsEmpty()) places.push_back(slot);
    return places;
}

struct BusiestDay {
    // `folder`: the data folder of its own, under the build's temporary folder.
    explicit BusiestDay(const std::string& folderName) {
        engine::Preferences::UseMemory();
        engine::Preferences::SetString(BuildEnvironmentInfo::PreferenceKey("LanguageCode_"), "en");
        const std::filesystem::path folder = engine::TestTemp() / folderName;
        std::filesystem::create_directories(folder);
        engine::DataFolder::Override(folder);
        std::string error;
        if (!app.Load(&error)) Fail(error.c_str());
        app.Start(world, false);
        Steps(5);
        game = GameManager::Instance();
        customers = CustomerManager::Instance();
        table = PreparationTable::Instance();
        UnlockEverything();
        SkipTheIntroductions();
        game->StartNewDay(false);
        // The first customer is served at once; the spawn loop then fills the counter.
        for (int i = 0; i < 600 && !FrontServable(); ++i) {
            Steps(1);
            ReadTalkThrough();
        }
        if (!FrontServable()) Fail("the first customer never ordered");
        CustomerController& first = *customers->customerDataQueue.front();
        first.MarkCustomerAsServed();
        first.ServeOrder(PreparationSteps(Container::Zimbrel), Container::Zimbrel);
        for (int i = 0; i < 60 * 60 && Waiting() < 3; ++i) Steps(1);
        if (Waiting() < 3) Fail("the counter never held three waiting customers");

        game->OpenPreparationPanel();
        Steps(60);
        HeatKettleOn(*Places(ItemLocation::InSamovarHeatingArea).at(0));
        HeatKettleOn(*Places(ItemLocation::InGasStoveHeatingArea).at(0));
        pouredInto = CupOnASlot();
        pouredInto->AddIngredients({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
        pouredSteps = pouredInto->preparationSteps;
        dragged = CupOnASlot();
        dragged->AddIngredients({Ingredient::HotWater, Ingredient::BlackTeaLeaves});
        input.SetDevices(true, false, false, false);
        input.MoveMouse({600, 300});
        dragged->OnBeginDrag(drag);
        if (!table->IsDragging(dragged->gameObject())) Fail("the cup was not lifted");
        Steps(120);  // the kettles are on the heat, the lights and the cards out
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    // A story day's first customer talks before ordering: a tap reads the talk on.
    void ReadTalkThrough() {
        if (customers->customerDataQueue.empty() ||
            engine::Object::FindObjectsOfType<SpeechBubble>(false).empty())
            return;
        engine::PointerEventData tap;
        customers->customerDataQueue.front()->OnPointerDown(tap);
    }
    bool FrontServable() const {
        return !customers->customerDataQueue.empty() && customers->customerDataQueue.front()->CanBeServed();
    }
    int Waiting() const {
        int waiting = 0;
        for (const CustomerController* customer : customers->customerDataQueue)
            waiting += customer->CanBeServed();
        return waiting;
    }
    // A player who has watched the intro comic and read every tutorial: the frame is about the day.
    static void SkipTheIntroductions() {
        GameDataVersion5& data = *DataManager::GameData();
        data.comicData.seenComicPages.push_back(ComicPage::IntroductionToGameErbilCity);
        for (TutorialID id :
             {TutorialID::ExplainCustomerCardsAndTakingOrders, TutorialID::ExplainPreparingTeaThenServing,
              TutorialID::ExplainPreparingMilk, TutorialID::ExplainWashing})
            data.tutorialData.MarkCompleted(id);
    }
    void UnlockEverything() {
        for (const ShopItemScriptableObject* item : game->Settings().databases().shopDatabase->itemsData)
            ShopUnlocks::Unlock(*item);
    }
    // A kettle from its shelf filled at the samovar's tap, given tea leaves and put on the heating place.
    void HeatKettleOn(ItemSlot& place) {
        DragSpawnUI* shelf = ShelfOf(ItemType::Kettle);
        engine::PointerEventData data;
        shelf->OnBeginDrag(data);
        auto* kettle = table->currentGameObjectBeingDragged.Get()->GetComponent<Kettle>();
        data.pointerCurrentRaycast.gameObject = &Places(ItemLocation::InSamovarWaterArea).at(0)->gameObject();
        shelf->OnEndDrag(data);
        Steps(100);  // filled
        if (!kettle->AddIngredient(Ingredient::BlackTeaLeaves)) Fail("the kettle took no tea leaves");
        kettle->OnBeginDrag(data);
        data.pointerCurrentRaycast.gameObject = &place.gameObject();
        kettle->OnEndDrag(data);
        if (!kettle->isOnStove) Fail("a kettle did not go on the heat");
    }
    Zimbrel* CupOnASlot() {
        DragSpawnUI* shelf = ShelfOf(ItemType::Zimbrel);
        ItemSlot* slot = Places(ItemLocation::InPreparationSlot).at(0);
        engine::PointerEventData data;
        shelf->OnBeginDrag(data);
        auto* cup = table->currentGameObjectBeingDragged.Get()->GetComponent<Zimbrel>();
        data.pointerCurrentRaycast.gameObject = &slot->gameObject();
        shelf->OnEndDrag(data);
        Steps(20);
        if (cup->CurrentSlot() != slot) Fail("a cup did not stand on its slot");
        return cup;
    }
    // Outside the timing: the waiting customers get their patience back and the clock stays before the
    // day's end, so the frame stays the busiest one however long the run.
    void KeepTheDayBusy() {
        for (CustomerController* customer : customers->customerDataQueue) customer->patienceMeter = 1;
        game->SetDayGameTime(1, 10, 0);
        if (!pouredInto->isPouringInto) {
            pouredInto->fillAmount = 0;
            pouredInto->preparationSteps = pouredSteps;  // the same drink again, not a growing log
            pour.session = PourSession::Create(pour, *pouredInto);
            pouredInto->_session = pour.session;
            pouredInto->StartPouring();
        }
    }

    // One frame of play: the pointer moves the dragged cup on, the world steps and every root canvas
    // collects its draw list into `drawList` (reserved by the caller); returns the items drawn.
    size_t Frame(std::vector<engine::DrawItem>& drawList) {
        pointerX = pointerX > 1600 ? 300 : pointerX + 7;
        input.MoveMouse({pointerX, 300 + (pointerX - 300) * 0.1f});
        world.Step(kFrame);
        dragged->OnDrag(drag);
        engine::Canvas::UpdateCanvases();
        size_t drawn = 0;
        for (engine::Canvas* canvas : engine::Canvas::all()) {
            if (!canvas->isRootCanvas()) continue;
            drawList.clear();
            canvas->CollectDrawList(drawList);
            drawn += drawList.size();
        }
        return drawn;
    }

    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};
    engine::World world{std::make_unique<engine::ManualRealClock>(), 42};
    engine::InputInjector input{1920, 1080};
    GameManager* game = nullptr;
    CustomerManager* customers = nullptr;
    PreparationTable* table = nullptr;
    Zimbrel* pouredInto = nullptr;
    PreparationSteps pouredSteps;
    Zimbrel* dragged = nullptr;
    bench::EndlessPour pour;
    engine::PointerEventData drag;
    float pointerX = 300;
};

}  // namespace bench
