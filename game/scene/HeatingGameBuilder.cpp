/*
 * Builds the two pan mini-games from one shared set of parts and fills in the fields their game
 * components work with. Build makes a root object and a game component for each, has Panel create
 * the common card, pan, gauges and star, and then adds the gas picture that differs. Both games
 * share a single bubble template. HeatingGaugeParts is separate from Panel so that gauges
 * elsewhere can be built the same way.
 */
#include "game/scene/HeatingGameBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/preparation/heating/CoffeePanMiniGame.h"
#include "game/preparation/heating/MilkPanMiniGame.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game {

namespace {

// A box placed by its centre in the card's 800 x 500 frame (bottom-left origin).
Place At(float x, float y, float w, float h) {
    // The position is measured from the card's bottom-left corner to the box's centre. At(270,
    // 300, 275, 200) therefore covers x 132.5 to 407.5 and y 200 to 400.
    return Place::At({0, 0}, {0.5f, 0.5f}, {x, y}, {w, h});
}

// The progress bar's fill follows the gauge's reading (the gauge itself draws only a needle).
class FillFollowsGauge : public engine::Component {
public:
    Gauge* gauge = nullptr;
    engine::Image* fill = nullptr;

protected:
    // Copies the reading each frame but touches the image only when the value has changed. Does
    // nothing until both pointers are set.
    void Update() override {
        if (gauge != nullptr && fill != nullptr && fill->fillAmount() != gauge->fillAmount)
            fill->SetFillAmount(gauge->fillAmount);
    }
};

// What differs between the two pans inside the shared parts: the sprite of the pan's body.
struct PanLook {
    const char* body;
};

// Builds one game's panel, so each game gets its own instance. Parts must run before card(), which
// dereferences a pointer that is null until then.
class Panel {
public:
    explicit Panel(SceneBuilder& b) : b_(b) {}

    // The parts both games share; the gas's own picture goes on the card afterwards.
    void Parts(HeatingMiniGame& game, engine::Object& root, const PanLook& look) {
        game.panel = SceneBuilder::Group(root, 0, false);
        // The shade comes first so that it lies behind the card. The card, pan body, liquid, foam
        // and star refuse raycasts, which lets a tap on them reach the shade.
        b_.Tint("Shade", &root, Place::Fill(), {0.08f, 0.05f, 0.03f, 0.45f})->SetRaycastTarget(true);
        card_ = b_.Node("Card", &root, Place::At({0.5f, 0.5f}, {0, 60}, {800, 500}));
        b_.AddImage(*card_, "scene/minigame_panel")->SetRaycastTarget(false);
        Pan(game, look);
        HeatGauge(game);
        Progress(game);
        engine::Image* star = b_.Picture("Star", card_, At(250, 420, 110, 110), "scene/cup_star");
        // The star gets a group of its own at alpha 0, so it stays unseen even when the panel's
        // group is shown.
        SceneBuilder::Group(star->gameObject(), 0, false);
        star->SetRaycastTarget(false);
        game.starImage = star;
    }

    engine::Object& card() const { return *card_; }

private:
    // The order of creation is the order of drawing: body, liquid, bubbles, then foam on top. The
    // sizes are in the pan's own box of 275 x 200.
    void Pan(HeatingMiniGame& game, const PanLook& look) {
        // The pan at 1.25 of its art (220 x 160) on the stove's dark plate.
        engine::Object* pan = b_.Node("Pan", card_, At(270, 300, 275, 200));
        b_.Picture("Body", pan, Place::Fill(), look.body)->SetRaycastTarget(false);
        // The liquid, seen through the pan's side, sits low and rises to the rim as it boils over.
        engine::Object* inside = b_.Node("Inside", pan, Place::Fill(0, 25, 0, 0));
        // Clips the liquid to the inside of the pan, whose lower 25 units are left out.
        inside->AddComponent<engine::RectMask>();
        engine::Image* liquid = b_.Picture(
            "Liquid", inside, Place::At({0.5f, 1}, {0.5f, 1}, {0, -36}, {275, 200}), "scene/milk_pan_liquid");
        liquid->SetRaycastTarget(false);
        game.liquidImage = liquid;
        game.liquidRectTransform = &liquid->transform();
        // The liquid hangs from the top edge of the 175-high inside, starting 36 below it, and 0
        // brings its surface level with that edge. Being 200 high, it still reaches 25 below the
        // inside at that point, so no gap opens under it.
        game.liquidAnchorPositionYAtFoam = 0;
        // With these insets the bubbles' region is 125 wide and 50 high.
        game.milkBoilingRegionRectTransform =
            &b_.Node("Bubbles", pan, Place::Fill(50, 40, 100, 110))->transform();
        game.boilingBubblePrefab = &BubbleTemplate(b_);
        for (int i = 1; i <= 4; ++i)
            game.boilingBubbleSprites.push_back(
                b_.sprites().Get("scene/minigame_bubble_" + std::to_string(i)));
        engine::Image* foam =
            b_.Picture("Foam", pan, Place::At({0.5f, 1}, {0.5f, 0.5f}, {-20, -50}, {250, 117}),
                       "scene/minigame_foam_start");
        foam->SetRaycastTarget(false);
        game.foamingImage = foam;
        game.foamingSpriteStart = b_.sprites().Get("scene/minigame_foam_start");
        for (int i = 1; i <= 3; ++i)
            game.foamingSpriteLoop.push_back(b_.sprites().Get("scene/minigame_foam_" + std::to_string(i)));
    }

    void HeatGauge(HeatingMiniGame& game) {
        engine::Object* gauge = b_.Node("HeatingGauge", card_, At(590, 250, 52, 360));
        // The insets leave a fill region of 32 x 332 in the 52 x 360 gauge, so the zone's width of
        // 32 spans it exactly. Alpha is 1 because the panel's group already hides the gauge.
        game.heatingGauge = HeatingGameBuilder::HeatingGaugeParts(b_, *gauge, 1, {10, 14}, 32);
        game.heatingGaugeRectTransform = &gauge->transform();
    }

    void Progress(HeatingMiniGame& game) {
        engine::Object* bar = b_.Node("ProgressGauge", card_, At(690, 250, 40, 360));
        auto* progress = bar->AddComponent<PouringGauge>();
        // The progress bar has its own group at alpha 0, so it is hidden separately from the heat
        // gauge beside it.
        progress->canvasGroup = SceneBuilder::Group(*bar, 0, false);
        b_.AddImage(*bar, "scene/heating_gauge_back")->SetRaycastTarget(false);
        engine::Object* region = b_.Node("Fill", bar, Place::Fill(8, 12, 8, 12));
        progress->fillRegion = &region->transform();
        engine::Image* fill =
            b_.Picture("FillImage", region, Place::Fill(), "ui/white_square", {0.4f, 0.86f, 0.4f, 1});
        fill->SetType(engine::ImageType::Filled);
        fill->SetFillMethod(engine::FillMethod::Vertical);
        fill->SetFillAmount(0);
        // Without this component the bar would stay empty, as the fill image starts at 0 and is a
        // different object from the gauge's reading.
        auto* follow = bar->AddComponent<FillFollowsGauge>();
        follow->gauge = progress;
        follow->fill = fill;
        game.progressGauge = progress;
    }

    static const engine::Prefab& BubbleTemplate(SceneBuilder& b) {
        // Static, so the address given to the games stays valid after Panel is gone. Each call
        // assigns it anew, which makes it use the sprites of the latest builder.
        static engine::Prefab bubble;
        // The template captures the sprites and not the builder, so bubbles can be made after the
        // builder is gone as long as the sprites live.
        SceneSprites* sprites = &b.sprites();
        bubble = engine::Prefab{"Bubble", [sprites](engine::Object& root) {
                                    root.transform().SetSizeDelta({34, 34});
                                    auto* image = root.AddComponent<engine::Image>();
                                    image->SetSprite(sprites->Get("scene/minigame_bubble_1"));
                                    image->SetRaycastTarget(false);
                                }};
        return bubble;
    }

    SceneBuilder& b_;
    engine::Object* card_ = nullptr;
};

}  // namespace

// Adds the gauge component to the given object and builds its parts inside it. The inset applies
// to both opposite sides: x to left and right, y to bottom and top.
HeatingGauge* HeatingGameBuilder::HeatingGaugeParts(SceneBuilder& b, engine::Object& gauge, float alpha,
                                                    engine::Vector2 inset, float zoneWidth) {
    auto* heating = gauge.AddComponent<HeatingGauge>();
    heating->heatingGaugeCanvasGroup = SceneBuilder::Group(gauge, alpha, false);
    b.AddImage(gauge, "scene/heating_gauge_back")->SetRaycastTarget(false);
    engine::Object* region = b.Node("Fill", &gauge, Place::Fill(inset.x, inset.y, inset.x, inset.y));
    heating->fillRegion = &region->transform();
    heating->heatingGaugeFillImage =
        b.Picture("FillImage", region, Place::Fill(), "scene/heating_gauge_fill");
    heating->heatingGaugeFillImage->SetType(engine::ImageType::Filled);
    heating->heatingGaugeFillImage->SetFillMethod(engine::FillMethod::Vertical);
    // The same image serves both fields, so a change made through one shows in the other.
    heating->heatingGaugeFillStartImage = heating->heatingGaugeFillImage;
    // The marker starts in the region's bottom-left corner, 20 high, and is drawn over the fill
    // because it is created after it.
    heating->greenZone = &b.Picture("Zone", region, Place::At({0, 0}, {0, 0}, {0, 0}, {zoneWidth, 20}),
                                    "scene/gauge_zone", {1, 1, 1, 0.8f})
                              ->transform();
    // The colour runs from blue at 0 through amber at 0.6 to red at 1, and both alpha keys are 1,
    // so it stays opaque.
    heating->heatingGaugeFillGradient.SetKeys(
        {{{0.37f, 0.75f, 0.94f, 1}, 0}, {{0.96f, 0.76f, 0.11f, 1}, 0.6f}, {{0.96f, 0.31f, 0.23f, 1}, 1}},
        {{1, 0}, {1, 1}});
    return heating;
}

void HeatingGameBuilder::Build(SceneBuilder& builder, engine::Object& parent) {
    engine::Object* milk = builder.Node("MilkPanMiniGame", &parent, Place::Fill());
    auto* milkGame = milk->AddComponent<MilkPanMiniGame>();
    Panel milkPanel(builder);
    milkPanel.Parts(*milkGame, *milk, {"skins/milkpot_default_skin_0"});
    // Added after Parts, because card() exists only then and the dial has to be drawn on the card.
    engine::Image* dial =
        builder.Picture("GasDial", &milkPanel.card(), At(400, 130, 110, 110), "scene/minigame_dial");
    dial->SetRaycastTarget(false);
    milkGame->milkPanMiniGameGasDial = &dial->transform();

    engine::Object* coffee = builder.Node("CoffeePanMiniGame", &parent, Place::Fill());
    auto* coffeeGame = coffee->AddComponent<CoffeePanMiniGame>();
    Panel coffeePanel(builder);
    coffeePanel.Parts(*coffeeGame, *coffee, {"skins/coffee_pan_default_skin_0"});
    engine::Image* light =
        builder.Picture("GasOn", &coffeePanel.card(), At(400, 130, 64, 64), "scene/minigame_gas_on");
    light->SetRaycastTarget(false);
    // The coffee game receives the whole object, where the milk game receives only the dial's
    // transform.
    coffeeGame->coffeePanMiniGameGasOnIndicator = &light->gameObject();
}

}  // namespace game
