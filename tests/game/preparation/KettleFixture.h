/*
 * Sets up a playable table for kettle tests and drives it with simulated mouse drags. The
 * catalogue changes and the afterBuild hook are put in place before the base SetUp; play, cash and
 * the floating text follow once the game exists. Pieces are built at fixed points and the moves
 * press on those same points. Kettles and clumps are not there at first: the shelf and the jars
 * point to prefabs owned by the fixture, which describe what a drag brings out. The moves run
 * frames after each drag, so a test can check the result straight away.
 */
#pragma once

#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/ui/Text.h"
#include "game/preparation/ingredients/ISweetsReceiver.h"
#include "game/preparation/ingredients/IngredientClump.h"
#include "game/preparation/ingredients/IngredientContainer.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/Samovar.h"
#include "game/preparation/vessels/Kettle.h"

namespace game::testing {

// Takes the sweets as a customer would; counts them.
class SweetsTaker : public engine::Component, public ISweetsReceiver {
public:
    int sweets = 0;
    void ServeSweet() override { ++sweets; }
};

// The table of TableFixture with what a kettle needs around it: a kettle shelf, the samovar's tap and
// top with its water, a gas stove, a jar of black tea leaves (10 units of cost 0.5) with its clumps, the
// sweets plate, a customer who takes sweets, and the floating cash text. Hot water is a liquid and, with
// the tea leaves, a primary ingredient. The game is playing (heating runs) with 100 cash.
class KettleFixture : public TableFixture {
public:
    // Canvas positions that serve twice: BuildKettleParts places the pieces here and the tests'
    // drags start and end here, so piece and gesture cannot drift apart.
    static constexpr engine::Vector2 kKettleShelf{600, 800};
    static constexpr engine::Vector2 kTap{1200, 550};
    static constexpr engine::Vector2 kSamovarTop{1500, 550};
    static constexpr engine::Vector2 kStove{1750, 800};
    static constexpr engine::Vector2 kJar{850, 950};
    static constexpr engine::Vector2 kSweets{1100, 950};
    static constexpr engine::Vector2 kCustomer{1400, 950};
    static constexpr float kTeaCost = 0.5f;
    static constexpr float kSweetsCost = 2.0f;

    void SetUp() override {
        // Has to come before the base SetUp, because it also sets the afterBuild hook through
        // which the kettle's pieces are built.
        PrepareCatalogue();
        TableFixture::SetUp();
        game->PlayGame();
        game->SetCashAmount(100);
        // The game gets the address of the prefab, which is a member and so stays valid for the
        // whole test.
        game->Cash().SetFloatingText(&cashFloat, &canvas->transform());
        headless.Step();
    }

    // ---- the kettle's moves
    Kettle* OnlyKettle() {
        // Returns null for no kettle and also for several, so a leftover duplicate shows up as a
        // missing kettle instead of a random choice.
        auto kettles = engine::Object::FindObjectsOfType<Kettle>(false);
        return kettles.size() == 1 ? kettles[0] : nullptr;
    }
    size_t ActiveKettles() { return engine::Object::FindObjectsOfType<Kettle>(false).size(); }
    // A fresh kettle from the shelf put on slot B.
    Kettle* KettleOnSlotB() {
        // The drag from the shelf makes the kettle, and the wait lets it settle on the slot. The
        // result is null if another active kettle is about.
        MouseDrag(kKettleShelf, kSlotB);
        Seconds(0.3f);
        return OnlyKettle();
    }
    // Onto the tap, filled, and back on slot B.
    void FillAtTap(engine::Vector2 from = kSlotB) {
        // The second drag starts from the tap, where the first one left the kettle. The wait
        // between them gives the water time to run in; a shorter one could take the kettle away
        // early.
        MouseDrag(from, kTap);
        Seconds(1.6f);
        MouseDrag(kTap, kSlotB);
        Seconds(0.3f);
    }
    // One clump from the jar dropped at the point.
    void DropClump(engine::Vector2 from, engine::Vector2 at) {
        // The second of waiting equals the refillDuration that MakeJar sets.
        MouseDrag(from, at);
        Seconds(1.0f);
    }
    // Press and release fall in separate frames at the same point, so the input code sees a full
    // click and not a drag.
    void Tap(engine::Vector2 at) {
        input.PressMouse(at);
        headless.Step();
        input.ReleaseMouse(at);
        headless.Step();
    }
    // Moves the slot itself and changes the kind of place it counts as. No drag takes place, so a
    // test can turn one slot into another sort of spot without building a new one.
    void PlaceOnSlot(ItemSlot& slot, engine::Vector2 at, ItemLocation location) {
        slot._slotLocation = location;
        slot.transform().SetAnchoredPosition(at);
    }
    // Cash is read from the save data and supply cost from the game's totals, two separate records
    // that a charge can be checked against.
    float Cash() const { return DataManager::GameData()->cash; }
    float SupplyCost() const { return game->Totals().supplyCost; }
    // The floating cash amounts on screen now under the parent (the one a charge named).
    std::vector<engine::Text*> FloatingAmounts(const engine::Object& parent) {
        // An amount is known by the sprite tag in its text and by its direct parent; texts nested
        // deeper are not found. Only active objects are searched.
        std::vector<engine::Text*> amounts;
        for (engine::Text* text : engine::Object::FindObjectsOfType<engine::Text>(false)) {
            if (text->text().find("<sprite") != std::string::npos && text->gameObject().parent() == &parent)
                amounts.push_back(text);
        }
        return amounts;
    }

    // These point to objects owned by the scene and stay null until BuildKettleParts has run.
    ItemSlot* tap = nullptr;
    ItemSlot* samovarTop = nullptr;
    ItemSlot* stove = nullptr;
    Samovar* samovar = nullptr;
    IngredientContainer* jar = nullptr;
    IngredientContainer* sweetsPlate = nullptr;
    SweetsTaker* customer = nullptr;
    DragSpawnUI* kettleShelf = nullptr;

    // The lambda keeps this and runs whenever a kettle is spawned, so the fixture must stay alive
    // and in place while the shelf can still make kettles.
    engine::Prefab kettlePrefab{"Kettle", [this](engine::Object& root) { KettleParts(root); }};
    engine::Prefab clumpPrefab{"Clump", [](engine::Object& root) {
                                   root.transform().SetSizeDelta({60, 60});
                                   auto* clump = root.AddComponent<IngredientClump>();
                                   clump->canvasGroup = root.AddComponent<engine::CanvasGroup>();
                                   engine::Object* picture = engine::Object::Create("Picture", &root);
                                   picture->transform().SetSizeDelta({60, 60});
                                   clump->image = picture->AddComponent<engine::Image>();
                                   // The root has no image of its own, so the picture is the part
                                   // of the clump that the pointer can hit.
                                   clump->image->SetRaycastTarget(true);
                               }};
    engine::Prefab cashFloat{"CashFloat", [](engine::Object& root) {
                                 root.AddComponent<engine::CanvasGroup>();
                                 root.AddComponent<engine::Text>();
                             }};

protected:
    void PrepareCatalogue() {
        for (IngredientScriptableObject& record : drinks.ingredients) {
            if (record.ingredient == Ingredient::BlackTeaLeaves) record.cost = kTeaCost;
            if (record.ingredient == Ingredient::HotWater || record.ingredient == Ingredient::BlackTeaLeaves)
                record.isIngredientMainlyPrimary = true;
            // Milk is limited to the milk pan while sugar may go into the kettle, which gives
            // tests one refused and one accepted addition.
            if (record.ingredient == Ingredient::Milk) record.allowedIn = {Container::MilkPan};
            if (record.ingredient == Ingredient::Sugar)
                record.allowedIn = {Container::Kettle, Container::Zimbrel, Container::CoffeeCup};
        }
        IngredientScriptableObject& sweets = drinks.ingredients.emplace_back();
        sweets.ingredient = Ingredient::SweetsIngredient;
        sweets.cost = kSweetsCost;
        sweets.allowedIn = {};
        // The list keeps the address of the new record, so the records in drinks.ingredients must
        // stay where they are from here on.
        drinks.drinks.ingredientScriptableObjects.push_back(&sweets);
        // The kettle's pieces come first, so BuildMoreParts can use the jar, the slots and the
        // samovar. A derived fixture should override that method; assigning afterBuild again would
        // drop the kettle's pieces.
        afterBuild = [this] {
            BuildKettleParts();
            BuildMoreParts();
        };
    }
    // A derived fixture's own pieces, built after the kettle's.
    virtual void BuildMoreParts() {}

    void BuildKettleParts() {
        engine::Image* place = Box("KettleShelf", canvas, kKettleShelf, {160, 120});
        kettleShelf = place->gameObject().AddComponent<DragSpawnUI>();
        kettleShelf->dragPrefab = &kettlePrefab;
        kettleShelf->dragPrefabItemType = ItemType::Kettle;
        // The shelf is a slot as well as a spawner, and its location marks it as storage.
        auto* shelfSlot = place->gameObject().AddComponent<ItemSlot>();
        shelfSlot->_slotLocation = ItemLocation::InStorage;
        tap = MakeSlot("Tap", kTap, ItemLocation::InSamovarWaterArea);
        samovarTop = MakeSlot("SamovarTop", kSamovarTop, ItemLocation::InSamovarHeatingArea);
        stove = MakeSlot("Stove", kStove, ItemLocation::InGasStoveHeatingArea);
        engine::Image* water = Box("Samovar", canvas, {1200, 700}, {40, 80}, false);
        samovar = water->gameObject().AddComponent<Samovar>();
        samovar->waterCanvasGroup = water->gameObject().AddComponent<engine::CanvasGroup>();
        samovar->waterDripImage = water;
        // Two entries without art: the list has its length, but no image files are needed. The
        // kettle's puffs do the same with four.
        samovar->waterSprites = {nullptr, nullptr};
        table->samovar = samovar;
        jar = MakeJar("Jar", kJar, Ingredient::BlackTeaLeaves, ItemType::BlackTeaIngredientContainer);
        sweetsPlate =
            MakeJar("Sweets", kSweets, Ingredient::SweetsIngredient, ItemType::SweetsIngredientContainer);
        // Both containers must exist by now, since the game is handed the pointers themselves.
        game->SetIngredientContainers({jar, sweetsPlate});
        customer = Box("Customer", canvas, kCustomer, {120, 120})->gameObject().AddComponent<SweetsTaker>();
    }

    IngredientContainer* MakeJar(const char* name, engine::Vector2 at, Ingredient ingredient, ItemType type) {
        engine::Image* glass = Box(name, canvas, at, {90, 110});
        auto* container = glass->gameObject().AddComponent<IngredientContainer>();
        container->ingredient = ingredient;
        container->itemType = type;
        container->ingredientClumpPrefab = &clumpPrefab;
        container->refillDuration = 1.0f;
        // Child positions are set against the 90 by 110 glass: x 45 is half its width, and {45,
        // 55} is its middle.
        container->ingredientImage = Box("Contents", &glass->gameObject(), {45, 50}, {80, 90}, false);
        container->refillIndicatorImage = Box("Indicator", &glass->gameObject(), {45, 55}, {50, 50}, false);
        engine::Image* progress = Box("Progress", &glass->gameObject(), {45, 0}, {80, 12}, false);
        container->refillProgressBackground = &progress->gameObject();
        // The bar is a child of the progress background, so switching the background off hides
        // both.
        container->refillProgressBarImage = Box("Bar", &progress->gameObject(), {40, 6}, {80, 12}, false);
        return container;
    }

    // A lean kettle: body and lid over a liquid, puffs, a star, the refill marker, a ring of four icons,
    // its own heating gauge and a drag zone tagged as the kettle.
    void KettleParts(engine::Object& root) {
        root.transform().SetSizeDelta({160, 120});
        auto* kettle = root.AddComponent<Kettle>();
        kettle->itemType = ItemType::Kettle;
        kettle->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        kettle->image = Box("Picture", &root, {80, 60}, {160, 120}, false);
        // Liquid, body and lid hang under the picture, so they move and scale with it; the puffs,
        // star, marker, ring and gauge hang on the root.
        kettle->liquidImage = Box("Liquid", &kettle->image->gameObject(), {80, 60}, {140, 100}, false);
        kettle->kettleBody = Box("Body", &kettle->image->gameObject(), {80, 60}, {160, 120}, false);
        kettle->kettleLid = Box("Lid", &kettle->image->gameObject(), {80, 110}, {60, 20}, false);
        kettle->boilingPuffsImage = Box("Puffs", &root, {80, 150}, {60, 60}, false);
        kettle->boilingPuffsSprites = {nullptr, nullptr, nullptr, nullptr};
        engine::Image* star = Box("Star", &root, {80, 160}, {60, 60}, false);
        // The kettle is given only the star's image; the canvas group has to be found on the same
        // object.
        star->gameObject().AddComponent<engine::CanvasGroup>();
        kettle->starImage = star;
        kettle->requireRefillIndicator = &Box("Marker", &root, {80, 140}, {40, 40}, false)->gameObject();
        engine::Image* ring = Box("Ring", &root, {80, 180}, {200, 60}, false);
        kettle->rectTransformIngredientRadialGroup = ring->gameObject().AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 4; ++i) {
            // The holders sit at x 25, 75, 125 and 175 in the 200 wide ring, which leaves 10
            // between neighbours 40 wide. The kettle gets the icon inside each holder, not the
            // holder.
            engine::Image* holder = Box("Holder", &ring->gameObject(), {25.0f + i * 50, 30}, {40, 40}, false);
            kettle->ingredientImages.push_back(Box("Icon", &holder->gameObject(), {20, 20}, {32, 32}, false));
        }
        engine::Image* gauge = Box("Gauge", &root, {190, 60}, {30, 120}, false);
        kettle->heatingGauge = gauge->gameObject().AddComponent<HeatingGauge>();
        kettle->heatingGauge->heatingGaugeCanvasGroup =
            gauge->gameObject().AddComponent<engine::CanvasGroup>();
        // Covers the full 160 by 120 of the root, so a press anywhere on the kettle's body lands
        // on the zone that carries its tag.
        kettle->dragZoneImage = Box("DragZone", &root, {80, 60}, {160, 120});
        kettle->dragZoneImage->gameObject().SetTag(Kettle::kTag);
    }
};

}  // namespace game::testing
