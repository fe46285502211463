/*
 * Lays out a dimmed popup with a ribbon title, two arrows around the language's name and a confirm
 * button, then hands its canvas group to the game's settings. Two controllers sit on the popup's
 * root. Arrow taps go to the language controller, while a confirm tap goes to the first-launch
 * controller and then asks the game manager to hide the window. The tap actions outlive the build,
 * so they hold component pointers and copied callables, not references to locals.
 */
#include "game/scene/LanguageWindowBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/FirstLaunchLocalizationController.h"
#include "game/screens/LanguageController.h"

namespace game {

void LanguageWindowBuilder::Wire(const Objects& languageWindow, GameManager& game) {
    game.Settings().SetLocalizationWindow(languageWindow.window);
}

LanguageWindowBuilder::Objects LanguageWindowBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                            GameManager& game) {
    const auto buttonSound = OnGame([](GameManager& g) { g.ButtonTapSFX(); });
    const auto hide = OnGame([](GameManager& g) { g.ShowLocaliztionPanle(false); });
    Objects out;
    engine::Object* root = builder.Node("LanguageWindow", &parent, Place::Fill());
    out.window = SceneBuilder::Group(*root, 0, false);
    // The dim layer takes raycasts over the whole popup, so a tap beside the panel stops here
    // instead of reaching the screens underneath.
    builder.Tint("Dim", root, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.6f})->SetRaycastTarget(true);

    engine::Object* panel =
        &builder.Picture("Panel", root, Place::At({0.5f, 0.5f}, {0, 0}, {860, 560}), "ui/panel")
             ->gameObject();
    out.languageController = root->AddComponent<LanguageController>();
    out.firstLaunch = root->AddComponent<FirstLaunchLocalizationController>();
    out.firstLaunch->localizationOptionPanel = panel;
    out.firstLaunch->languageController = out.languageController;

    // The ribbon's centre is 20 units below the panel's top edge and it is 120 tall, so it reaches
    // 40 units above the panel and 80 into it.
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {680, 120}), "ui/panel_dark");
    TextStyle title;
    title.size = 50;
    title.bold = true;
    title.shadow = true;
    title.fitOneLine = true;
    title.color = SceneBuilder::kCream;
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), "Language/Title", title);

    // Wraps an action so that the tap sound plays first. The returned closure owns both callables,
    // because it runs long after this function has returned.
    auto tap = [buttonSound](std::function<void()> action) {
        return [buttonSound, action = std::move(action)] {
            buttonSound();
            action();
        };
    };
    // The lambdas capture this pointer by value. Capturing out by reference would dangle, since it
    // is a local of this function.
    LanguageController* languages = out.languageController;
    builder.Button("PreviousButton", panel, Place::At({0, 0.5f}, {130, 30}, {120, 120}), "ui/button_back",
                   tap([languages] { languages->PreviousLanguage(); }));
    builder.Button("NextButton", panel, Place::At({1, 0.5f}, {-130, 30}, {120, 120}), "ui/button_next",
                   tap([languages] { languages->NextLanguage(); }));
    TextStyle name;
    name.size = 64;
    name.bold = true;
    builder.Term("LanguageName", panel, Place::At({0.5f, 0.5f}, {0, 30}, {480, 110}), "Language/Name", name);

    TextStyle caption;
    caption.size = 44;
    caption.bold = true;
    caption.shadow = true;
    caption.color = SceneBuilder::kWhite;
    FirstLaunchLocalizationController* firstLaunch = out.firstLaunch;
    // The choice is passed to the first-launch controller before the window is told to hide; keep
    // that order, so the selection is handled while the window is still up.
    builder.Button("ConfirmButton", panel, Place::At({0.5f, 0}, {0, 110}, {460, 110}), "ui/button_primary",
                   tap([firstLaunch, hide] {
                       firstLaunch->OnSelectedLanguagePressed();
                       hide();
                   }),
                   "Language/Confirm", caption);
    root->SetActive(false);
    Wire(out, game);
    return out;
}

}  // namespace game
