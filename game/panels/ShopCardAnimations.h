#pragma once
// The animations both kinds of shop card play: the endless flip-book of the thumbnails, the tap's small
// pop, and the refusal shake. It owns the running sequences (killed with the card's object). A new shake
// first kills a running one and puts the card back where that one started, so shakes never drift it.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/CatalogueTypes.h"

namespace engine {
class Component;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ShopCardAnimations {
public:
    explicit ShopCardAnimations(const engine::Component& owner) : owner_(owner) {}

    // With fewer than two thumbnails shows the first (if any) and stops; otherwise shows each for
    // `durationBetweenFrames` seconds, in order, forever.
    void StartFlipBook(engine::Image* image, const std::vector<SpriteId>& thumbnails,
                       float durationBetweenFrames);
    // Kills the flip-book and the tap animation and sets the card's scale back to 1.
    void Stop(engine::RectTransform* card);
    // Kills the tap animation and starts a new, empty one.
    engine::Sequence& RestartPurchaseAnimation();
    // Appends the pop to the tap animation: scale reset to 1, up to 1.05 and back over `halfSeconds` each.
    void AppendPop(engine::RectTransform& card, float halfSeconds);
    // The refusal shake of the card's anchored position (0.25 s, strength 8, vibrato 2, fading out).
    void Shake(engine::RectTransform& card);

    engine::Sequence thumbnailSequence;
    engine::Sequence purchaseAnimation;

private:
    const engine::Component& owner_;
    engine::Tween shake_;
    engine::Vector2 shakeOrigin_;
};

}  // namespace game
