/*
 * Builds the city selection screen and the button on the new-day screen that opens it. Build sets
 * up the LocationPanel with its backdrop, card container and two card materials, then lets the
 * panel create its cards through a callback to BuildCard. Each card is made with Erbil's pictures
 * and texts as starting values, and its parts are stored in the card's LocationCard. The back and
 * cities buttons reach the panel through a handle.
 */
#include "game/scene/CitySelectionBuilder.h"

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/runtime/GameIdentity.h"
#include "game/panels/LocationCard.h"
#include "game/panels/LocationPanel.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

namespace {

constexpr float kCardWidth = 300;
// Cards 300 wide on a step of 336 leave 36 between neighbours.
constexpr float kCardStep = 336;
constexpr int kCities = 5;
constexpr const char* kStripTexture = "ui/lock_strip_tile";

// Makes a new material on each call, so the locked and the unselected look can be changed apart
// from each other.
std::shared_ptr<engine::Material> Look(float brightness, float greyscale, engine::Color tint) {
    auto material = std::make_shared<engine::Material>("CityCard");
    material->SetFloat(GameIdentity::kHsvBright, brightness);
    material->SetFloat(GameIdentity::kGreyscaleLuminosity, greyscale);
    material->SetColor(GameIdentity::kGreyscaleTintColor, tint);
    return material;
}

engine::Image* Character(SceneBuilder& builder, engine::Object& card, const char* name, float x) {
    return builder.Picture(name, &card, Place::At({0.5f, 0.3f}, {0.5f, 0}, {x, -50}, {140, 200}),
                           "cities/erbil_character_1");
}

// Index 0 and 1 are the two arms of a cross, turned 28 degrees either way, and also the slot in
// the card's arrays, so other values must not be passed.
void LockStrip(SceneBuilder& builder, engine::Object& card, LocationCard& city, int index) {
    engine::Object* strip = builder.Node(index == 0 ? "LockStripA" : "LockStripB", &card,
                                         Place::At({0.5f, 0.55f}, {0, 0}, {90, 640}));
    strip->transform().SetLocalRotationZ(index == 0 ? 28.0f : -28.0f);
    auto* raw = strip->AddComponent<engine::RawImage>();
    raw->SetTexture(kStripTexture);
    // A height of 4 in texture space repeats the tile four times along the 640 long strip, 160 for
    // each repeat.
    raw->SetUvRect({0, 0, 1, 4});
    raw->SetRaycastTarget(false);
    city.lockStrips[index] = raw;
    city.lockStripGroups[index] = SceneBuilder::Group(*strip, 1, false);
}

// Index counts from the left and is centred for five cards: x is -672, -336, 0, 336 and 672. A
// sixth card would land at 1008, off centre, unless kCities is raised too.
LocationCard* BuildCard(SceneBuilder& builder, engine::Object& container, int index) {
    const float x = (static_cast<float>(index) - (kCities - 1) * 0.5f) * kCardStep;
    engine::Image* frame = builder.Picture(
        "CityCard", &container, Place::At({0.5f, 0.5f}, {x, 0}, {kCardWidth, 560}), "ui/city_card_frame");
    frame->SetRaycastTarget(true);  // the card takes the taps and the hover
    engine::Object& card = frame->gameObject();
    auto* city = card.AddComponent<LocationCard>();
    city->cardOutlineImage = frame;
    city->locationBackground =
        builder.Picture("Picture", &card, Place::Fill(14, 120, 14, 14), "cities/erbil_card");
    city->femaleCharacterImage = Character(builder, card, "Female", -62);
    city->maleCharacterImage = Character(builder, card, "Male", 62);
    TextStyle name;
    name.size = 42;
    name.bold = true;
    name.fitOneLine = true;
    // The localiser is kept rather than the text itself, so the name is changed by term. The line
    // spans 56 to 110 above the card's foot, between the day count, which ends at 56, and the
    // picture, which starts at 120.
    city->locationNameText = SceneBuilder::LocaliserOf(
        *builder.Term("Name", &card, Place::Between({0, 0}, {1, 0}, 16, 56, 16, -110), "Cities/Erbil", name));
    TextStyle day;
    day.size = 32;
    engine::Text* count = builder.Term("DayCount", &card, Place::Between({0, 0}, {1, 0}, 16, 14, 16, -56),
                                       "Cities/DayCount", day);
    city->locationDayCountText = SceneBuilder::LocaliserOf(*count);
    // The day count starts transparent, while the lock strips and the padlock start visible, so a
    // fresh card looks locked.
    city->locationDayCountGroup = SceneBuilder::Group(count->gameObject(), 0, false);
    LockStrip(builder, card, *city, 0);
    LockStrip(builder, card, *city, 1);
    engine::Image* padlock =
        builder.Picture("Padlock", &card, Place::At({0.5f, 0.55f}, {0, 0}, {150, 170}), "ui/padlock");
    city->lockIcon = SceneBuilder::Group(padlock->gameObject(), 1, false);
    return city;
}

}  // namespace

CitySelectionBuilder::Objects CitySelectionBuilder::Build(SceneBuilder& builder, engine::Object& screens,
                                                          engine::Object& newDayScreen,
                                                          const GameManager& game) {
    Objects out;
    out.panel = builder.Screen("LocationSelection", &screens, ScreenID::LocationSelection);
    engine::Object& screen = out.panel->gameObject();
    out.locations = screen.AddComponent<LocationPanel>();
    LocationPanel& panel = *out.locations;
    panel.locationBackground = builder.Picture("Backdrop", &screen, Place::Fill(), "cities/erbil_blurred");
    builder.Tint("Dim", &screen, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.3f});
    TextStyle title;
    title.size = 64;
    title.bold = true;
    title.shadow = true;
    title.color = SceneBuilder::kCream;
    builder.Term("Title", &screen, Place::At({0.5f, 1}, {0.5f, 1}, {0, -40}, {900, 110}), "Cities/Title",
                 title);
    panel.cardsContainer = builder.Node("Cards", &screen, Place::At({0.5f, 0.47f}, {0, 0}, {1800, 600}));
    // Both looks are fully greyscale; brightness 0 with a dark tint marks the locked one, 0.85
    // with a light warm tint the unselected one. They are set before BuildCards runs.
    panel.lockedMaterial = Look(0.0f, 1.0f, {0.2f, 0.2f, 0.2f, 1});
    panel.unselectedMaterial = Look(0.85f, 1.0f, {0.9f, 0.85f, 0.8f, 1});
    builder.sprites().Get(kStripTexture);
    // Without a location database no cards are made, but the screen and both buttons still are.
    if (const LocationDatabaseScriptableObject* cities = game.Settings().databases().locationDatabase) {
        int built = 0;
        // The callback captures the local counter and the builder by reference, so it may run only
        // during this call. The counter gives each card its place in the order in which the panel
        // asks for them.
        panel.BuildCards(*cities, [&builder, &built](engine::Object& container) {
            return BuildCard(builder, container, built++);
        });
    }

    // Both buttons copy this handle; a click after the panel is gone does nothing. That matters
    // most for the cities button, which lives on the new-day screen.
    const engine::Handle<LocationPanel> cities(out.locations);
    out.backButton = builder.Button("BackButton", &screen, Place::At({0, 1}, {0, 1}, {36, -36}, {116, 116}),
                                    "ui/button_back", [cities] {
                                        if (LocationPanel* p = cities.Get()) p->CloseLocationPanel();
                                    });
    TextStyle caption;
    caption.size = 40;
    caption.bold = true;
    caption.shadow = true;
    caption.fitOneLine = true;
    caption.color = SceneBuilder::kWhite;
    out.citiesButton = builder.Button(
        "CitiesButton", &newDayScreen, Place::At({0, 0}, {0, 0}, {40, 40}, {320, 112}), "ui/button_secondary",
        [cities] {
            if (LocationPanel* p = cities.Get()) p->OpenLocationPanel();
        },
        "NewDay/Cities", caption);
    return out;
}

}  // namespace game
