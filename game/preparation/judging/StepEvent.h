#pragma once

#include <string>

#include "game/foundation/types/Container.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/Step.h"

namespace game {

// One entry of an item's preparation log: what was done, with which ingredient, and the gauge reading
// (heat, fill or foam, in gauge units 0..1) with the gauge's zone at the time. A plain value; `from` and
// `to` only serve the debug text.
struct StepEvent {
    Step step = Step::Ready;
    Ingredient ingredient = Ingredient::HotWater;
    Container from = Container::Kettle;
    Container to = Container::Kettle;
    float amount = 0.0f;
    float marginOfError = 0.0f;
    float greenZoneMin = 0.0f;
    float greenZoneMax = 0.0f;

    // "Step=..., Ingredient=..., From=..., To=..., Amount=..., ±..., GreenZone=[..., ...]".
    std::string ToString() const;
};

}  // namespace game
