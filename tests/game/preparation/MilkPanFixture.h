#pragma once

#include <optional>
#include <vector>

#include "KettleFixture.h"
#include "engine/core/Random.h"
#include "game/preparation/heating/MilkPanMiniGame.h"
#include "game/preparation/ingredients/IngredientIndependentContainer.h"
#include "game/preparation/vessels/MilkPan.h"

namespace game::testing {

// The kettle's table with what a milk pan needs beside it: a pan shelf, the milk jar dragged itself, and
// the milk heating game over everything (a full-screen panel with its heat and progress gauges, the gas
// dial, the liquid, the foam, the bubbles and the star). Milk and hot water may both go into a pan.
class MilkPanFixture : public KettleFixture {
public:
    static constexpr engine::Vector2 kPanShelf{400, 550};
    static constexpr engine::Vector2 kMilk{1300, 950};
    static constexpr float kMilkCost = 0.5f;

    void SetUp() override {
        for (IngredientScriptableObject& record : drinks.ingredients) {
            if (record.ingredient == Ingredient::Milk) record.cost = kMilkCost;
            if (record.ingredient == Ingredient::HotWater)
                record.allowedIn = {Container::Kettle, Container::MilkPan};
        }
        engine::Random::Seed(7);
        KettleFixture::SetUp();
    }

    // ---- the pan's moves
    MilkPan* OnlyPan() {
        auto pans = engine::Object::FindObjectsOfType<MilkPan>(false);
        return pans.size() == 1 ? pans[0] : nullptr;
    }
    size_t ActivePans() { return engine::Object::FindObjectsOfType<MilkPan>(false).size(); }
    MilkPan* PanOnSlotB() {
        MouseDrag(kPanShelf, kSlotB);
        Seconds(0.3f);
        return OnlyPan();
    }
    void PourMilk(engine::Vector2 at = kSlotB) { DropClump(kMilk, at); }
    // On the stove: the game opens; it is played to its end with the given result.
    void HeatOnStove(float result, engine::Vector2 from = kSlotB) {
        MouseDrag(from, kStove);
        PlayTo(result);
    }
    // Plays the open game: gas off inside the band waits for the progress (0), or left alone it boils over
    // (1); then the finish fades out.
    void PlayTo(float result) {
        if (result == 0) {
            while (heat() < 0.65f && !miniGame->isFinished()) headless.Step();
            Tap(kNowhere);
        }
        for (int i = 0; i < 60 * 12 && !miniGame->isFinished(); ++i) headless.Step();
        Seconds(0.5f);
    }
    float heat() const { return miniGame->heatingGauge->fillAmount; }
    float progress() const { return miniGame->progressGauge->fillAmount; }

    DragSpawnUI* panShelf = nullptr;
    IngredientIndependentContainer* milkJar = nullptr;
    MilkPanMiniGame* miniGame = nullptr;

    engine::Prefab panPrefab{"MilkPan", [this](engine::Object& root) { PanParts(root); }};
    engine::Prefab bubblePrefab{"Bubble", [](engine::Object& root) {
                                    root.transform().SetSizeDelta({20, 20});
                                    root.AddComponent<engine::Image>();
                                }};

protected:
    void BuildMoreParts() override {
        engine::Image* place = Box("PanShelf", canvas, kPanShelf, {180, 120});
        panShelf = place->gameObject().AddComponent<DragSpawnUI>();
        panShelf->dragPrefab = &panPrefab;
        panShelf->dragPrefabItemType = ItemType::MilkPan;
        place->gameObject().AddComponent<ItemSlot>()->_slotLocation = ItemLocation::InStorage;
        engine::Image* jarPicture = Box("MilkJar", canvas, kMilk, {80, 110});
        milkJar = jarPicture->gameObject().AddComponent<IngredientIndependentContainer>();
        milkJar->ingredient = Ingredient::Milk;
        milkJar->image = jarPicture;
        BuildMiniGame();
    }

    void BuildMiniGame() {
        engine::Image* shade = Box("MilkPanMiniGame", canvas, {960, 540}, {1920, 1080});
        miniGame = shade->gameObject().AddComponent<MilkPanMiniGame>();
        engine::Object& root = shade->gameObject();
        miniGame->panel = root.AddComponent<engine::CanvasGroup>();
        engine::Image* heat = Box("Heat", &root, {1500, 540}, {40, 300}, false);
        miniGame->heatingGauge = heat->gameObject().AddComponent<HeatingGauge>();
        miniGame->heatingGauge->heatingGaugeCanvasGroup =
            heat->gameObject().AddComponent<engine::CanvasGroup>();
        miniGame->heatingGaugeRectTransform = &heat->transform();
        engine::Image* progressBar = Box("Progress", &root, {1600, 540}, {40, 300}, false);
        miniGame->progressGauge = progressBar->gameObject().AddComponent<PouringGauge>();
        miniGame->progressGauge->fillRegion = &progressBar->transform();
        miniGame->milkPanMiniGameGasDial = &Box("Dial", &root, {1200, 300}, {100, 100}, false)->transform();
        engine::Image* star = Box("Star", &root, {900, 700}, {80, 80}, false);
        star->gameObject().AddComponent<engine::CanvasGroup>();
        star->gameObject().SetActive(false);
        miniGame->starImage = star;
        engine::Image* liquid = Box("Liquid", &root, {900, 500}, {200, 100}, false);
        liquid->transform().SetAnchoredPosition({900, 460});
        miniGame->liquidImage = liquid;
        miniGame->liquidRectTransform = &liquid->transform();
        miniGame->liquidAnchorPositionYAtFoam = 500;
        miniGame->foamingImage = Box("Foam", &root, {900, 560}, {240, 100}, false);
        miniGame->foamingSpriteLoop = {nullptr, nullptr, nullptr};
        miniGame->milkBoilingRegionRectTransform =
            &Box("Bubbles", &root, {900, 480}, {180, 60}, false)->transform();
        miniGame->boilingBubblePrefab = &bubblePrefab;
        miniGame->boilingBubbleSprites = {nullptr, nullptr, nullptr, nullptr};
    }

    // A lean pan: back and body over a liquid, the refill marker, a ring of four icons and a drag zone
    // tagged as the pan.
    void PanParts(engine::Object& root) {
        root.transform().SetSizeDelta({180, 120});
        auto* pan = root.AddComponent<MilkPan>();
        pan->itemType = ItemType::MilkPan;
        pan->canvasGroup = root.AddComponent<engine::CanvasGroup>();
        pan->milkpotBack = Box("Back", &root, {90, 60}, {180, 120}, false);
        pan->liquidImage = Box("Liquid", &pan->milkpotBack->gameObject(), {90, 60}, {160, 100}, false);
        pan->milkpotBody = Box("Body", &pan->milkpotBack->gameObject(), {90, 60}, {180, 120}, false);
        pan->requireRefillIndicator = &Box("Marker", &root, {90, 140}, {40, 40}, false)->gameObject();
        engine::Image* ring = Box("Ring", &root, {90, 180}, {200, 60}, false);
        pan->rectTransformIngredientRadialGroup = ring->gameObject().AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < 4; ++i) {
            engine::Image* holder = Box("Holder", &ring->gameObject(), {25.0f + i * 50, 30}, {40, 40}, false);
            pan->ingredientImages.push_back(Box("Icon", &holder->gameObject(), {20, 20}, {32, 32}, false));
        }
        pan->dragZoneImage = Box("DragZone", &root, {90, 60}, {180, 120});
        pan->dragZoneImage->gameObject().SetTag(MilkPan::kTag);
    }
};

}  // namespace game::testing
