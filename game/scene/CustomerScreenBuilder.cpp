#include "game/scene/CustomerScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/day/ColorSyncToTime.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

namespace {

// The street and the counter take the light of the sky behind them.
void FollowDaylight(engine::Image& image) {
    auto* sync = image.gameObject().AddComponent<ColorSyncToTime>();
    sync->image = &image;
    sync->morning = engine::Color::white();
    sync->dusk = {1.0f, 0.85f, 0.72f, 1};
    sync->night = {0.52f, 0.57f, 0.78f, 1};
    sync->endOfDay = {1.0f, 0.9f, 0.8f, 1};
}

}  // namespace

CustomerScreenBuilder::Objects CustomerScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent) {
    Objects out;
    out.panel = builder.Screen("Customer", &parent, ScreenID::Customer);
    engine::Object* root = &out.panel->gameObject();
    // Wider than the reference so a 21:9 screen still sees street and counter to its edges.
    const float bleed = 300;
    Place street = Place::Between({0, 0}, {1, 0}, -bleed, 0, -bleed, 0);
    street.pivot = {0.5f, 0};
    street.position = {0, 0};
    street.size.y = 330;
    // Both pictures are one repeat of their pattern, laid side by side across the screen.
    out.street = builder.Picture("Street", root, street, "scene/street");
    out.street->SetType(engine::ImageType::Tiled);
    Place counter = street;
    counter.size.y = 250;
    counter.position = {0, -10};
    out.counter = builder.Picture("Counter", root, counter, "scene/counter");
    out.counter->SetType(engine::ImageType::Tiled);
    FollowDaylight(*out.street);
    FollowDaylight(*out.counter);
    builder.Vignette("Vignette", root, 0.45f);
    return out;
}

}  // namespace game
