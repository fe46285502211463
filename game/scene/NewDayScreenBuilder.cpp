#include "game/scene/NewDayScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/localization/LocalizedText.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

void NewDayScreenBuilder::Wire(const Objects& newDay, GameManager& game) {
    engine::LocalizedText* label =
        newDay.newDayButtonText ? SceneBuilder::LocaliserOf(*newDay.newDayButtonText) : nullptr;
    game.Clock().SetNewDayButton(label, kNewDayLabel, kBeginDayLabel);
}

NewDayScreenBuilder::Objects NewDayScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                        GameManager& game) {
    Objects out;
    out.panel = builder.Screen("NewDay", &parent, ScreenID::NewDay);
    engine::Object* root = &out.panel->gameObject();
    builder.Tint("Dim", root, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.45f});

    engine::Object* card =
        &builder.Picture("Card", root, Place::At({0.5f, 0.47f}, {0, 0}, {820, 600}), "ui/panel")
             ->gameObject();
    engine::Image* ribbon = builder.Picture(
        "Ribbon", card, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {560, 120}), "ui/panel_dark");
    TextStyle heading;
    heading.size = 56;
    heading.bold = true;
    heading.shadow = true;
    heading.fitOneLine = true;
    heading.color = SceneBuilder::kCream;
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), kNewDayLabel, heading);

    builder.Picture("Glass", card, Place::At({0.5f, 0.6f}, {0, 0}, {480, 240}), "ui/logo");

    TextStyle caption;
    caption.size = 48;
    caption.bold = true;
    caption.shadow = true;
    caption.color = SceneBuilder::kWhite;
    out.newDayButton = builder.Button("NewDayButton", card, Place::At({0.5f, 0}, {0, 70}, {520, 124}),
                                      "ui/button_primary", OnGame([](GameManager& g) {
                                          g.StartTapSFX();
                                          g.StartNewDay();
                                      }),
                                      kNewDayLabel, caption);
    out.newDayButtonText = out.newDayButton->gameObject().GetChild(0)->GetComponent<engine::Text>();
    Wire(out, game);
    return out;
}

}  // namespace game
