#pragma once
// The star that rewards a perfect reading (a pour into a cup, a kettle taken off the heat inside its
// zone): it pops up with a bounce and its sound, then fades out where it stands.
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenOwner.h"

namespace engine {
class Image;
}

namespace game {

class PerfectStar {
public:
    // The star's sequence, owned by `owner`; the image carries a canvas group (faded) when it has one.
    static engine::Sequence Play(engine::TweenOwner owner, engine::Image& star);
};

}  // namespace game
