#pragma once

#include "engine/core/Component.h"

namespace game {

// Stands in the first scene for the phones' system-gesture setting; a desktop has none, so it does nothing.
class IOSGestureControl : public engine::Component {};

}  // namespace game
