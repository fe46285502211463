/*
 * Builds a small playable scene for each test and drives it with injected pointer events, one
 * world step at a time. SetUp redirects the save data, has the scene built through Build and takes
 * the first step; TearDown undoes the global changes. Tests then drag from and to the named
 * points, let time pass and read the result from the table, the slots or the fake customers. The
 * same points place the boxes and aim the mouse, so layout and input stay together. Derived
 * fixtures prepare their data before calling SetUp, because the scene is built inside it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/IServingCounter.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/preparation/vessels/Zimbrel.h"
#include "judging/JudgingFixture.h"
#include "support/HeadlessWorld.h"

namespace game::testing {

// A customer standing on a serving place: it counts what it is served and keeps the last log.
class FakeCustomer : public engine::Component, public IServedCustomer {
public:
    bool servable = true;
    int served = 0;
    int cardsServed = 0;
    // Holds an empty starting log until the first ServeOrder, so check served before reading it.
    PreparationSteps lastServed{Container::Zimbrel};

    bool CanBeServed() const override { return servable; }
    void MarkCustomerAsServed() override {}
    void StopDecreasingSatisfaction() override {}
    // The steps are kept by assignment and replace the previous ones, while the container argument
    // is dropped and cannot be checked here.
    void ServeOrder(const PreparationSteps& steps, Container) override {
        ++served;
        lastServed = steps;
    }
    void ServeOrderCard() override { ++cardsServed; }
    const std::string& CustomerName() const override { return gameObject().name(); }
};

// The customers as the cup sees them: the fake customer on the object under the pointer or above it.
class FakeCounter : public IServingCounter {
public:
    int shown = 0;
    int hidden = 0;
    void ShowOrderCardTargets() override { ++shown; }
    void HideOrderCardTargets() override { ++hidden; }
    // With null for every object, a drop is never resolved to an order card through this counter.
    engine::Object* FindOrderCard(engine::Object*) const override { return nullptr; }
    // The fakes sit on the same objects as their serving slots, so a hit on the slot finds them; a
    // place without one gives null. The first argument is dereferenced and must not be null.
    IServedCustomer* FindCustomer(engine::Object* under, engine::Object*) const override {
        return under->GetComponentInParent<FakeCustomer>();
    }
};

// A small preparation table on a 1920 x 1080 overlay canvas, driven by the pointer through the injector:
// a shelf place handing out tea glasses (and one for glasses with a handle), two working slots, a slot that
// takes only glasses with a handle, a washing place, three serving places (a customer who can be served,
// one who cannot, and none), the table's drag lock and item layer, and the small
// drink database of the judging tests (tea in a tea glass). A fresh save in a temporary folder. The first
// Step starts everything.
class TableFixture : public ::testing::Test {
public:
    // Positions count from the lower left corner of the canvas, because Box anchors everything
    // there. Slots are 170 wide, so A and B, 300 apart, leave 130 free between them.
    static constexpr engine::Vector2 kShelf{200, 800};
    static constexpr engine::Vector2 kHandleShelf{400, 800};
    static constexpr engine::Vector2 kSlotA{600, 300};
    static constexpr engine::Vector2 kSlotB{900, 300};
    static constexpr engine::Vector2 kHandleOnly{1200, 300};
    static constexpr engine::Vector2 kWashing{1600, 300};
    // Lies clear of every box that Build places: the serving row ends well below it and the
    // shelves stand far to its left.
    static constexpr engine::Vector2 kNowhere{1000, 700};
    static constexpr engine::Vector2 kCustomer{600, 550};
    static constexpr engine::Vector2 kLeavingCustomer{900, 550};
    static constexpr engine::Vector2 kNoCustomer{1200, 550};

    void SetUp() override {
        // The process id separates test programs running side by side, and the counter separates
        // fixtures within one program: the third in process 4321 uses zv_table_4321_2.
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("zv_table_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // Process ids are reused, so a folder left by an interrupted run could otherwise bring an
        // old save into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The folder and the in-memory preferences must be in place before the scene creates its
        // DataManager.
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        GameEvents::ClearAll();
        headless.BuildScene([this](engine::Scene&) { Build(); });
        input.SetDevices(true, false, false, true);
        headless.Step();
    }
    void TearDown() override {
        GameEvents::ClearAll();
        engine::DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }

    // ---- the pointer
    // A mouse drag from one point to another in small steps, released at the end.
    void MouseDrag(engine::Vector2 from, engine::Vector2 to, bool release = true) {
        // Move, press and each part of the drag get a step of their own, so the game sees them as
        // separate frames rather than one jump.
        input.MoveMouse(from);
        headless.Step();
        input.PressMouse(from);
        headless.Step();
        for (int i = 1; i <= 4; ++i) {
            // Dividing by a float matters, since whole numbers would give 0 until the last round.
            // From the shelf to slot A the pointer passes (300, 675), (400, 550) and (500, 425),
            // then reaches (600, 300).
            input.MoveMouse(from + (to - from) * (i / 4.0f));
            headless.Step();
        }
        // Without the release the button stays down, so a test can look at the middle of a drag
        // and finish it later with Release, at another point if it likes.
        if (release) Release(to);
    }
    void Release(engine::Vector2 at) {
        input.ReleaseMouse(at);
        headless.Step();
    }
    // Counts 60 steps to a second and rounds to the nearest step: 0.3 becomes 18.5 before the cast
    // and so 18 steps. Less than half a step runs nothing.
    void Seconds(float seconds) { headless.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // ---- what is on the table
    Zimbrel* OnlyCup() {
        // Null means either no cup or several; ActiveCups tells the two apart.
        auto cups = engine::Object::FindObjectsOfType<Zimbrel>(false);
        return cups.size() == 1 ? cups[0] : nullptr;
    }
    size_t ActiveCups() { return engine::Object::FindObjectsOfType<Zimbrel>(false).size(); }
    // A cup put on slot A by a drag from the shelf.
    Zimbrel* CupOnSlotA() {
        // Expects a table without cups, since a second one of either kind makes OnlyCup return
        // null.
        MouseDrag(kShelf, kSlotA);
        Seconds(0.3f);
        return OnlyCup();
    }

    engine::Image* Box(const char* name, engine::Object* parent, engine::Vector2 at, engine::Vector2 size,
                       bool raycast = true) {
        engine::Object* object = engine::Object::Create(name, parent);
        // Both anchors sit in the parent's lower left corner, so the position does not depend on
        // the parent's size; inside a 100 x 140 cup, {50, 70} is the middle.
        object->transform().SetAnchorMin({0, 0});
        object->transform().SetAnchorMax({0, 0});
        object->transform().SetSizeDelta(size);
        object->transform().SetAnchoredPosition(at);
        auto* image = object->AddComponent<engine::Image>();
        image->SetRaycastTarget(raycast);
        return image;
    }

    // Needs the canvas, so it can be called only once Build has created it, for example from
    // afterBuild.
    ItemSlot* MakeSlot(const char* name, engine::Vector2 at, ItemLocation location,
                       std::vector<ItemType> accepted = {}) {
        engine::Image* image = Box(name, canvas, at, {170, 60});
        auto* slot = image->gameObject().AddComponent<ItemSlot>();
        slot->_slotLocation = location;
        slot->_acceptedItemTypes = std::move(accepted);
        return slot;
    }

    // A lean cup: drag zone, body, liquid in a mask, gauge with a 232 px track, four icon slots, a star.
    void CupParts(engine::Object& root, ItemType type, Container container) {
        // Runs for each cup made from either prefab; the two kinds differ only in the item and
        // container type passed in.
        root.transform().SetSizeDelta({100, 140});
        auto* cup = root.AddComponent<Zimbrel>();
        cup->itemType = type;
        cup->containerType = container;
        cup->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        cup->zimbrelBody = Box("Body", &root, {50, 70}, {100, 140}, false);
        cup->liquidImage = Box("Liquid", &root, {50, 70}, {100, 140}, false);
        cup->particleInLiquidImage = Box("Leaves", &root, {50, 40}, {80, 20}, false);
        cup->sugarObj = &Box("Sugar", &root, {50, 20}, {30, 30}, false)->gameObject();
        cup->overpouringImage = Box("Spill", &root, {50, 70}, {100, 140}, false);
        // Spill and star start switched off, so finding one active later shows that the game
        // turned it on.
        cup->overpouringImage->gameObject().SetActive(false);
        engine::Image* star = Box("Star", &root, {50, 160}, {80, 80}, false);
        star->gameObject().AddComponent<engine::CanvasGroup>();
        star->gameObject().SetActive(false);
        cup->starImage = star;
        // The one part that takes raycasts; the others pass false so that they do not catch the
        // pointer in its place. Both kinds of cup carry the same tag.
        cup->dragZoneImage = Box("DragZone", &root, {50, 70}, {100, 140});
        cup->dragZoneImage->gameObject().SetTag("Zimbrel");
        engine::Image* list = Box("List", &root, {50, 200}, {200, 60}, false);
        cup->rectTransformIngredientRadialGroup = list->gameObject().AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 4; ++i) {
            // Holder positions are 25, 75, 125 and 175 across the 200 wide list, and the icons are
            // stored in that order.
            engine::Image* holder = Box("Holder", &list->gameObject(), {25.0f + i * 50, 30}, {40, 40}, false);
            cup->ingredientImages.push_back(Box("Icon", &holder->gameObject(), {20, 20}, {32, 32}, false));
        }
        engine::Image* track = Box("Gauge", &root, {50, 170}, {232, 40}, false);
        auto* gauge = track->gameObject().AddComponent<PouringGauge>();
        gauge->canvasGroup = track->gameObject().AddComponent<engine::CanvasGroup>();
        gauge->fillRegion = &track->transform();
        // The needle starts at the left end of the track, halfway up its 40 px height.
        gauge->needle = &Box("Needle", &track->gameObject(), {0, 20}, {20, 20}, false)->transform();
        cup->pouringGauge = gauge;
    }

    std::filesystem::path dir;
    engine::HeadlessWorld headless;
    engine::InputInjector input{1920, 1080};
    JudgingFixture drinks;
    ShopDatabaseScriptableObject shop;
    // The builder captures the fixture and shelves keep the prefab's address, so both prefabs are
    // members rather than locals of Build.
    engine::Prefab cupPrefab{
        "Cup", [this](engine::Object& root) { CupParts(root, ItemType::Zimbrel, Container::Zimbrel); }};
    engine::Prefab handlePrefab{"HandleCup", [this](engine::Object& root) {
                                    CupParts(root, ItemType::ZimbrelWithHandle, Container::ZimbrelWithHandle);
                                }};

    // More of the scene, built last (a derived fixture's own pieces).
    std::function<void()> afterBuild;

    GameManager* game = nullptr;
    PreparationTable* table = nullptr;
    ObjectPoolingManager* pool = nullptr;
    engine::Object* canvas = nullptr;
    engine::Object* itemLayer = nullptr;
    DragSpawnUI* shelf = nullptr;
    DragSpawnUI* handleShelf = nullptr;
    ItemSlot* shelfSlot = nullptr;
    ItemSlot* slotA = nullptr;
    ItemSlot* slotB = nullptr;
    ItemSlot* handleOnly = nullptr;
    ItemSlot* washing = nullptr;
    FakeCounter counter;
    FakeCustomer* customer = nullptr;
    FakeCustomer* leavingCustomer = nullptr;

private:
    DragSpawnUI* MakeShelf(const char* name, engine::Vector2 at, const engine::Prefab& prefab,
                           ItemType type) {
        engine::Image* place = Box(name, canvas, at, {100, 140});
        auto* spawner = place->gameObject().AddComponent<DragSpawnUI>();
        spawner->dragPrefab = &prefab;
        spawner->dragPrefabItemType = type;
        auto* slot = place->gameObject().AddComponent<ItemSlot>();
        slot->_slotLocation = ItemLocation::InStorage;
        // Only the first shelf made is remembered, so Build has to make the plain glass shelf
        // before the one with handles.
        if (shelfSlot == nullptr) shelfSlot = slot;
        return spawner;
    }

    void Build() {
        engine::Object* managers = engine::Object::Create("Managers");
        engine::Object::Create("Data", managers)->AddComponent<DataManager>();
        pool = engine::Object::Create("Pool", managers)->AddComponent<ObjectPoolingManager>();
        engine::Object* gameObject = engine::Object::Create("Game", managers);
        // The object stays inactive while GameManager is added and given its databases, so the
        // manager is never active without them.
        gameObject->SetActive(false);
        game = gameObject->AddComponent<GameManager>();
        StartupSettings::Databases databases;
        // These point at fixture members, so records changed before SetUp are what the scene works
        // with.
        databases.shopDatabase = &shop;
        databases.drinkDatabase = &drinks.drinks;
        game->Settings().SetDatabases(databases);
        gameObject->SetActive(true);
        engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();

        canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();

        shelf = MakeShelf("Shelf", kShelf, cupPrefab, ItemType::Zimbrel);
        handleShelf = MakeShelf("HandleShelf", kHandleShelf, handlePrefab, ItemType::ZimbrelWithHandle);
        slotA = MakeSlot("SlotA", kSlotA, ItemLocation::InPreparationSlot);
        slotB = MakeSlot("SlotB", kSlotB, ItemLocation::InPreparationSlot);
        handleOnly = MakeSlot("HandleOnly", kHandleOnly, ItemLocation::InPreparationSlot,
                              {ItemType::ZimbrelWithHandle});
        washing = MakeSlot("Washing", kWashing, ItemLocation::InWashing);
        customer = MakeSlot("Customer", kCustomer, ItemLocation::InServing)
                       ->gameObject()
                       .AddComponent<FakeCustomer>();
        leavingCustomer = MakeSlot("Leaving", kLeavingCustomer, ItemLocation::InServing)
                              ->gameObject()
                              .AddComponent<FakeCustomer>();
        // Everything else about this customer matches the first; only the answer of CanBeServed
        // differs.
        leavingCustomer->servable = false;
        MakeSlot("NoCustomer", kNoCustomer, ItemLocation::InServing);

        table = engine::Object::Create("Table", canvas)->AddComponent<PreparationTable>();
        itemLayer = engine::Object::Create("Items", canvas);
        table->itemParentRectTransform = &itemLayer->transform();
        table->canvasRectTransform = &canvas->transform();
        // The canvas, slots, table and item layer exist by now, but the serving counter is
        // assigned only afterwards, so a counter set in the hook would be replaced.
        if (afterBuild) afterBuild();
        table->servingCounter = &counter;
    }
};

}  // namespace game::testing
