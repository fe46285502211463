#pragma once
// The samovar's running water: while a vessel fills at the tap, the drip frames play in a loop at ten
// frames a second over a faded-in water image. The tap and the top are ordinary slots of the table.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class Samovar : public engine::Component {
public:
    static constexpr float kFrameSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.05f;

    engine::CanvasGroup* waterCanvasGroup = nullptr;
    engine::Image* waterDripImage = nullptr;
    std::vector<const engine::Sprite*> waterSprites;

    void PourWaterAnimation();
    void StopPourWaterAnimation();
    bool IsPouring() const { return waterDripSequence.IsActive(); }

protected:
    void Start() override;

private:
    engine::Sequence waterDripSequence;
    engine::Tween fade_;
};

}  // namespace game
