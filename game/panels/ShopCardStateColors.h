#pragma once

#include "engine/core/Color.h"

namespace game {

// The colours of one look of a shop card (locked, owned, equipped), one per part it tints.
struct ShopCardStateColors {
    engine::Color cardFront = engine::Color::white();
    engine::Color cardBack = engine::Color::white();
    engine::Color thumbnail = engine::Color::white();
    engine::Color priceBadge = engine::Color::white();
    engine::Color priceText = engine::Color::white();
    engine::Color statusBadge = engine::Color::white();
    engine::Color statusText = engine::Color::white();
    engine::Color lockIcon = engine::Color::white();
    engine::Color checkmark = engine::Color::white();
};

}  // namespace game
