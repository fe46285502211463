#pragma once
// The ring of ingredient icons around a cup or a vessel: which icons show (one per distinct ingredient, in
// the order they first went in, as many as there are icon places) and the ring's open and close tweens.
// Each holder of a ring keeps its own state and decides when it may open.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/foundation/types/Ingredient.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class IngredientRing {
public:
    // Each icon sits under a holder that is shown or hidden with it.
    static void Refresh(const std::vector<engine::Image*>& icons, const std::vector<Ingredient>& ingredients);
    // Grows the ring to full size, made visible as the tween starts.
    static engine::Tween Open(engine::CanvasGroup& ring, float duration);
    // Fades the ring out after the delay and hides it; immediate: hidden at once (no tween).
    static engine::Tween Close(engine::CanvasGroup& ring, bool immediate, float duration, float delay);
};

}  // namespace game
