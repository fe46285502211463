#include "game/scene/MainMenuBuilder.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"
#include "game/screens/PointerTerm.h"

namespace game {

MainMenuBuilder::Objects MainMenuBuilder::Build(SceneBuilder& builder, engine::Object& parent) {
    Objects out;
    out.panel = builder.Screen("MainMenu", &parent, ScreenID::MainMenu);
    engine::Object* root = &out.panel->gameObject();

    // The tap area comes first, so every button drawn over it takes its own taps.
    out.tapArea =
        builder.Button("TapArea", root, Place::Fill(), "ui/white_square", OnGame([](GameManager& g) {
                           g.StartTapSFX();
                           g.MainMenuTapToStart();
                       }));
    out.tapArea->targetGraphic()->SetColor({1, 1, 1, 0});

    builder.Tint("Veil", root, Place::Fill(), {0.23f, 0.12f, 0.05f, 0.28f});
    builder.Vignette("Vignette", root, 0.85f);
    // A warm dusk rising under the words, so they read over any city: one smooth gradient (flat bands,
    // no texture), clear at the middle of the screen and strongest along the bottom fifth.
    engine::Gradient dusk;
    dusk.SetKeys({{{0.2f, 0.1f, 0.04f, 1}, 0}}, {{0.4f, 0}, {0.4f, 0.19f}, {0.2f, 0.55f}, {0, 1}});
    builder.Shade("Shade", root, Place::Between({0, 0}, {1, 0.5f}), dusk, false);
    // The logo and the title stand in the sky, placed from the middle as the backdrop is, so the skyline
    // (the citadel's towers reach about 40 units above the middle) never shows through the letters.
    builder.Picture("Logo", root, Place::At({0.5f, 0.5f}, kLogoPosition, kLogoSize), kLogoSprite);

    TextStyle title;
    title.size = 120;
    title.bold = true;
    title.shadow = true;
    title.color = SceneBuilder::kCream;
    builder.Label("Title", root, Place::At({0.5f, 0.5f}, {0, 128}, {1400, 140}), "Zimbrel Vrel", title);

    TextStyle tap;
    tap.size = 56;
    tap.bold = true;
    tap.shadow = true;
    tap.color = SceneBuilder::kCream;
    out.tapText = builder.Term("TapToStart", root, Place::At({0.5f, 0.14f}, {0, 0}, {1200, 90}),
                               "MainMenu/TapToStart", tap);
    auto* wording = out.tapText->gameObject().AddComponent<PointerTerm>();
    wording->touchTerm = "MainMenu/TapToStart";
    wording->mouseTerm = "MainMenu/ClickToStart";
    // A slow breath of the invitation; it belongs to the text, so it dies with it.
    engine::Text* pulse = out.tapText;
    engine::Tween::To(
        *pulse, [pulse] { return pulse->color().a; },
        [pulse](float a) {
            engine::Color c = pulse->color();
            c.a = a;
            pulse->SetColor(c);
        },
        0.35f, 1.1f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    out.settingsButton = builder.Button("SettingsButton", root, Place::At({1, 1}, {-40, -40}, {120, 120}),
                                        "ui/button_settings", OnGame([](GameManager& g) {
                                            g.ButtonTapSFX();
                                            g.OpenMenu();
                                        }));
    return out;
}

}  // namespace game
