/*
 * Stacks the pause menu in drawing order: a dimmer, the panel with its rows, then the reset
 * confirmation over both. Build hides the confirmation and the menu and calls Wire last, once
 * every pointer that Wire passes on is filled. The buttons keep no state: each tap plays the tap
 * sound, then calls the game manager or switches the confirmation on or off.
 */
#include "game/scene/PauseMenuBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"

namespace game {

namespace {

TextStyle Caption(float size = 42) {
    return SceneBuilder::CaptionStyle(size);
}

TextStyle RowLabel() {
    TextStyle style;
    style.size = 40;
    style.horizontal = engine::HorizontalAlignment::Left;
    return style;
}

// A button that sounds its tap before doing its work.
template <class F>
std::function<void()> WithSound(F action) {
    // The action is copied into the stored function, so whatever it captures must stay valid as
    // long as the button.
    return OnGame([action](GameManager& g) {
        g.ButtonTapSFX();
        action(g);
    });
}

// A button that sounds its tap and shows or hides an object of the menu.
std::function<void()> WithSoundShow(engine::Object* object, bool show) {
    // Only the pointer is kept. The object may still be empty when the button is made, as the
    // confirmation is, but it must live as long as the button.
    return OnGame([object, show](GameManager& g) {
        g.ButtonTapSFX();
        object->SetActive(show);
    });
}

}  // namespace

void PauseMenuBuilder::Wire(const Objects& pauseMenu, GameManager& game) {
    game.SetMenuGameObject(pauseMenu.menu);
    game.Settings().SetSettingsWidgets(pauseMenu.containerLabelsToggle, pauseMenu.masterVolumeSlider,
                                       pauseMenu.versionText);
    game.Settings().SetPrivacyPolicyURL(kPrivacyPolicyURL);
}

PauseMenuBuilder::Objects PauseMenuBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                  GameManager& game) {
    // The resume and close buttons share this one function, so both leave the menu in the same
    // way.
    const auto resume = WithSound([](GameManager& g) { g.CloseMenu(); });
    Objects out;
    out.menu = builder.Node("PauseMenu", &parent, Place::Fill());
    // The dimmer catches every tap, so nothing under the menu reacts while it is open.
    builder.Tint("Dim", out.menu, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.62f})->SetRaycastTarget(true);

    // The panel with its banner fits between the HUD (the top 150 units) and a bottom margin of 30 on the
    // shortest canvas (21:9, about 930 units high): centred in that band at every aspect, it never covers
    // the clock and its banner is never cut off.
    engine::Object* panel =
        &builder.Picture("Panel", out.menu, Place::At({0.5f, 0.5f}, {0, -80}, {780, 700}), "ui/panel")
             ->gameObject();
    out.panel = panel;
    // The ribbon's centre lies 20 below the panel's top edge and it is 120 high, so it sticks out
    // 40 above. On a canvas 930 high the panel spans 35 to 735 and the ribbon ends at 775, just
    // under the limit of 780.
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {500, 120}), "ui/panel_dark");
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), "Pause/Title", Caption(56));
    out.closeButton = builder.Button("CloseButton", panel, Place::At({1, 1}, {-28, -28}, {92, 92}),
                                     "ui/button_close", resume);

    // Row centres from the top down, 92 units apart.
    float y = -142;
    // Each call hands out one row and moves on, so the order of the calls is the order on screen:
    // -142, -234, -326, -418, -510, -602. The last button, 84 high, ends 56 above the bottom of
    // the 700-high panel.
    auto row = [&y] {
        const float at = y;
        y -= 92;
        return at;
    };
    const engine::Vector2 mid{0.5f, 0.5f};

    builder.Button("ResumeButton", panel, Place::At({0.5f, 1}, mid, {0, row()}, {520, 96}),
                   "ui/button_primary", resume, "Settings/Resume", Caption());

    // Kept in a variable because the label and its switch share the row; a second call to row()
    // would put the switch one row lower.
    const float labelsY = row();
    builder.Term("ContainerLabelsLabel", panel, Place::At({0, 1}, {0, 0.5f}, {90, labelsY}, {420, 70}),
                 "Settings/ContainerLabels", RowLabel());
    out.containerLabelsToggle = builder.Switch("ContainerLabelsToggle", panel,
                                               Place::At({1, 1}, {1, 0.5f}, {-90, labelsY}, {128, 72}),
                                               "ui/toggle_off", "ui/toggle_on");

    const float volumeY = row();
    // Narrower than the label above, because the slider is wider than the switch: the label ends
    // at 350 and the slider starts at 360 on the 780-wide panel.
    builder.Term("MasterVolumeLabel", panel, Place::At({0, 1}, {0, 0.5f}, {90, volumeY}, {260, 70}),
                 "Settings/MasterVolume", RowLabel());
    out.masterVolumeSlider =
        builder.Slider("MasterVolumeSlider", panel, Place::At({1, 1}, {1, 0.5f}, {-90, volumeY}, {330, 32}),
                       "ui/slider_track", "ui/slider_fill", "ui/slider_handle");

    builder.Button("PrivacyButton", panel, Place::At({0.5f, 1}, mid, {0, row()}, {520, 84}), "ui/button_blue",
                   WithSound([](GameManager& g) { g.OpenPrivacyPolicyURL(); }), "Settings/PrivacyPolicy",
                   Caption(38));

    // Reset asks first: the whole saved game is at stake.
    out.resetConfirm = builder.Node("ResetConfirm", out.menu, Place::Fill());
    // The reset button below needs this pointer, so the node is made before the button and filled
    // afterwards.
    engine::Object* confirm = out.resetConfirm;
    builder.Button("ResetButton", panel, Place::At({0.5f, 1}, mid, {0, row()}, {520, 84}), "ui/button_danger",
                   WithSoundShow(confirm, true), "Settings/ResetProgress", Caption(38));
    builder.Button("QuitButton", panel, Place::At({0.5f, 1}, mid, {0, row()}, {520, 84}),
                   "ui/button_secondary", WithSound([](GameManager& g) { g.ExitGame(); }), "Settings/Quit",
                   Caption(38));

    TextStyle version;
    version.size = 28;
    version.color = {0.42f, 0.27f, 0.19f, 1};
    // Spans 16 to 52 above the panel's bottom, which leaves 4 units under the quit button.
    out.versionText =
        builder.Label("VersionText", panel, Place::At({0.5f, 0}, mid, {0, 34}, {400, 36}), "", version);

    builder.Tint("Dim", confirm, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.5f})->SetRaycastTarget(true);
    engine::Object* box =
        &builder.Picture("Box", confirm, Place::At({0.5f, 0.5f}, {0, 0}, {760, 420}), "ui/panel")
             ->gameObject();
    TextStyle question;
    question.size = 42;
    builder.Term("Question", box, Place::Fill(70, 170, 70, 50), "Settings/ResetConfirm", question);
    builder.Button("YesButton", box, Place::At({0.5f, 0}, {-150, 100}, {260, 100}), "ui/button_danger",
                   WithSound([](GameManager& g) { g.ResetGameProgressAndQuit(); }), "Settings/Yes",
                   Caption(40));
    builder.Button("NoButton", box, Place::At({0.5f, 0}, {150, 100}, {260, 100}), "ui/button_secondary",
                   WithSoundShow(confirm, false), "Settings/No", Caption(40));
    // Hidden separately from the menu, so that opening the menu does not bring up the question.
    confirm->SetActive(false);
    out.menu->SetActive(false);
    Wire(out, game);
    return out;
}

}  // namespace game
