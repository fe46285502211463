/*
 * Builds the debug line from every field whatever the step was, so readings that a step did not
 * set appear with their default values.
 */
#include "game/preparation/judging/StepEvent.h"

#include "engine/platform/Text.h"

namespace game {

std::string StepEvent::ToString() const {
    using engine::Fmt;
    return "Step=" + Fmt::Enum(step) + ", Ingredient=" + Fmt::Enum(ingredient) + ", From=" + Fmt::Enum(from) +
           ", To=" + Fmt::Enum(to) + ", Amount=" + Fmt::Float(amount) + ", \u00b1" +
           Fmt::Float(marginOfError) + ", GreenZone=[" + Fmt::Float(greenZoneMin) + ", " +
           Fmt::Float(greenZoneMax) + "]";
}

}  // namespace game
