/*
 * Creates one group per city under a common root, each with three full-cover pictures whose sprite
 * ids PictureOf composes from the city and the time of day. Build collects the groups' handles
 * into bindings, gives them to the city manager through Wire and returns them as well.
 */
#include "game/scene/BackdropBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/day/LocationManager.h"
#include "game/foundation/types/Location.h"
#include "game/scene/SceneBuilder.h"

namespace game {

namespace {

struct City {
    Location location;
    const char* file;  // the name in the sprite ids
};

constexpr City kCities[] = {{Location::Erbil, "erbil"},
                            {Location::Baghdad, "baghdad"},
                            {Location::Jordan, "jordan"},
                            {Location::Riyadh, "riyadh"},
                            {Location::China, "china"}};

}  // namespace

// Erbil at dusk gives "scene/backdrop_erbil_dusk". A location without a row in kCities gives an
// empty string, so a new city needs its row here.
std::string BackdropBuilder::PictureOf(Location location, const char* time) {
    for (const City& city : kCities)
        if (city.location == location) return std::string("scene/backdrop_") + city.file + "_" + time;
    return {};
}

void BackdropBuilder::Wire(std::vector<LocationSceneBinding> bindings, LocationManager& locations) {
    locations._sceneBindings = std::move(bindings);
}

std::vector<LocationSceneBinding> BackdropBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                         LocationManager& locations) {
    std::vector<LocationSceneBinding> bindings;
    engine::Object* root = builder.Node("Backdrops", &parent, Place::Fill());
    for (const City& city : kCities) {
        LocationSceneBinding binding;
        binding.location = city.location;
        binding.locationGroupGameObject = builder.Node(EnumMemberName(city.location), root, Place::Fill());
        const Place cover = Place::At({0.5f, 0.5f}, {0, 0}, {kCoverWidth, kCoverHeight});
        // Makes one skyline and returns its canvas group. It reads binding by reference, so the
        // city's group object must be set before the first call.
        auto layer = [&](const char* name, const char* time, float alpha) {
            engine::Image* image =
                builder.Picture(name, binding.locationGroupGameObject, cover, PictureOf(city.location, time));
            return SceneBuilder::Group(image->gameObject(), alpha, false);
        };
        binding.morningBackgroundCanvasGroup = layer("Morning", "morning", 1);
        binding.duskBackgroundCanvasGroup = layer("Dusk", "dusk", 0);
        binding.nightBackgroundCanvasGroup = layer("Night", "night", 0);
        binding.locationGroupGameObject->SetActive(city.location == Location::Erbil);
        bindings.push_back(binding);
    }
    // Passed by copy, since the same list is returned to the caller afterwards.
    Wire(bindings, locations);
    return bindings;
}

}  // namespace game
