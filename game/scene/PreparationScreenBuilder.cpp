#include "game/scene/PreparationScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

void PreparationScreenBuilder::Wire(const Objects& preparation, GameManager& game) {
    game.Settings().SetContainerLabels(preparation.containerLabelsText, preparation.containerLabels);
}

PreparationScreenBuilder::Objects PreparationScreenBuilder::Build(SceneBuilder& builder,
                                                                  engine::Object& parent, GameManager& game) {
    Objects out;
    out.panel = builder.Screen("Preparation", &parent, ScreenID::Preparation);
    engine::Object* root = &out.panel->gameObject();
    const float bleed = 300;  // reaches the sides of a 21:9 screen
    // The tiles keep their shape: the wall hangs from the top, wide enough for 21:9 and tall enough that
    // the table hides its lower edge in a square window (1440 high). Its picture is one repeat of the
    // pattern, as tall as the wall, so the wall holds a strip instead of a screenful of texture.
    const float wallWidth = 2800;
    const Place wall = Place::At({0.5f, 1}, {0.5f, 1}, {0, 0}, {wallWidth, wallWidth * 700.0f / 1920.0f});
    builder.Picture("Wall", root, wall, "scene/wall_tiles")->SetType(engine::ImageType::Tiled);
    builder.Tint("WallShade", root, wall, {0.18f, 0.1f, 0.05f, 0.18f});

    Place table = Place::Between({0, 0}, {1, 0}, -bleed, 0, -bleed, 0);
    table.pivot = {0.5f, 0};
    table.position = {0, 0};
    table.size.y = 470;
    builder.Picture("Table", root, table, "scene/prep_table")->SetType(engine::ImageType::Tiled);
    // The shelves, fixtures and slots are built into this place (PreparationTableBuilder).
    out.tableObjects = builder.Node("Table", root, Place::Fill());
    out.shelf = builder.Node("JarShelf", root, Place::At({0.5f, 0}, {0.5f, 0.5f}, {0, 790}, {1720, 40}));

    // The jar labels hang under the shelf; their row is shown or hidden with the setting.
    TextStyle labels;
    labels.size = 30;
    labels.color = SceneBuilder::kCream;
    labels.shadow = true;
    out.containerLabelsText =
        builder.Label("ContainerLabels", out.shelf, Place::At({0.5f, 0}, {0, -30}, {1100, 44}), "", labels);

    builder.Vignette("Vignette", root, 0.4f);
    out.closeButton =
        builder.Button("CloseButton", root, Place::At({0, 0.5f}, {0, 0.5f}, {36, 120}, {120, 120}),
                       "ui/button_back", OnGame([](GameManager& g) {
                           g.ButtonTapSFX();
                           g.ClosePreparationPanel();
                       }));
    Wire(out, game);
    return out;
}

}  // namespace game
