/*
 * Builds the consent screen in code and registers it as a loadable scene. Register stores a
 * callback under kName; when it runs, it makes a SceneBuilder and calls Build, which creates the
 * service objects first and then the canvas with its backdrop, question, loading panel and mask.
 * The PrivacyManager component ties these together: both answer buttons call into it, and it is
 * given the loading panel and the mask to work with. Build therefore has to create it before the
 * question and fill in its two fields after the panels exist.
 */
#include "game/scene/PrivacyConsentScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/scene/SceneBuilder.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/IOSGestureControl.h"
#include "game/services/LoginManager.h"
#include "game/services/PrivacyManager.h"

namespace game {

namespace {

engine::Object* BuildCanvas() {
    engine::Object::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Object* canvasObject = engine::Object::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    return canvasObject;
}

// The question: a cream panel with its title, its text and the two answers.
void BuildQuestion(SceneBuilder& builder, engine::Object& canvas, PrivacyConsentScene::Objects& out) {
    out.question =
        &builder
             .Picture("ConsentQuestion", &canvas, Place::At({0.5f, 0.5f}, {0, 0}, {1000, 620}), "ui/panel")
             ->gameObject();
    TextStyle title;
    title.size = 60;
    title.bold = true;
    title.fitOneLine = true;
    // The text boxes are 860 wide in a panel of 1000, which leaves 140 units for the side margins.
    builder.Term("Title", out.question, Place::At({0.5f, 1}, {0, -90}, {860, 100}), "Consent/Title", title);
    TextStyle message;
    message.size = 42;
    builder.Term("Message", out.question, Place::At({0.5f, 0.55f}, {0, 0}, {860, 220}), "Consent/Message",
                 message);
    TextStyle caption;
    caption.size = 44;
    caption.bold = true;
    caption.shadow = true;
    caption.color = SceneBuilder::kWhite;
    caption.fitOneLine = true;
    // The handlers copy this pointer instead of referring to out, which is a local of Build and is
    // gone by the time a button is pressed. out.gate must already be set here, or both handlers
    // would keep a null pointer.
    PrivacyManager* gate = out.gate;
    // The answers are 380 wide and their offsets, 210 and -210, lie 420 apart, so a gap of 40
    // stays between them.
    out.yes = builder.Button(
        "Yes", out.question, Place::At({0.5f, 0}, {210, 100}, {380, 120}), "ui/button_primary",
        [gate] { gate->SendData(); }, "Consent/Accept", caption);
    out.no = builder.Button(
        "No", out.question, Place::At({0.5f, 0}, {-210, 100}, {380, 120}), "ui/button_secondary",
        [gate] { gate->DONotSendData(); }, "Consent/Decline", caption);
}

engine::Object* BuildLoadingPanel(SceneBuilder& builder, engine::Object& canvas) {
    engine::Object* panel =
        &builder.Tint("LoadingPanel", &canvas, Place::Fill(), {0.12f, 0.07f, 0.04f, 1})->gameObject();
    builder.Picture("Logo", panel, Place::At({0.5f, 0.58f}, {0, 0}, {640, 320}), "ui/logo");
    TextStyle style;
    style.size = 44;
    style.color = SceneBuilder::kCream;
    builder.Term("Loading", panel, Place::At({0.5f, 0.3f}, {0, 0}, {800, 80}), "Consent/Loading", style);
    return panel;
}

}  // namespace

PrivacyConsentScene::Objects PrivacyConsentScene::Build(SceneBuilder& builder) {
    Objects out;
    // Both must be registered before the mask's fade ends; the analytics object is a root, kept across loads.
    out.analytics = engine::Object::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    out.login = engine::Object::Create("LoginManager")->AddComponent<LoginManager>();
    engine::Object* gateObject = engine::Object::Create("PrivacyManager");
    gateObject->AddComponent<IOSGestureControl>();
    out.gate = gateObject->AddComponent<PrivacyManager>();

    engine::Object* canvas = BuildCanvas();
    builder.Picture("City", canvas, Place::Fill(), "cities/erbil_blurred");
    BuildQuestion(builder, *canvas, out);
    out.loadingPanel = BuildLoadingPanel(builder, *canvas);
    // Uses the same opaque colour as the loading panel, so the two match; change both together.
    engine::Image* mask = builder.Tint("BlurFadeMask", canvas, Place::Fill(), {0.12f, 0.07f, 0.04f, 1});
    out.mask = SceneBuilder::Group(mask->gameObject(), 1, true);
    out.gate->loadingPanel = out.loadingPanel;
    out.gate->blurFadeMask = out.mask;
    return out;
}

void PrivacyConsentScene::Register(SceneSprites& sprites, const std::filesystem::path& assets) {
    // The callback keeps a bare pointer to the sprites, so they must outlive the registration,
    // while the assets path is copied into it.
    SceneSprites* set = &sprites;
    engine::SceneManager::Register(kName, [set, assets](engine::Scene&) {
        // The builder lives only for this call, so nothing built here may keep a reference to it.
        SceneBuilder builder(*set, assets);
        Build(builder);
    });
}

}  // namespace game
