#pragma once
// The gas stove's green on-indicator, hidden at start; the plate itself is an ordinary slot.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class PortableGasStove : public engine::Component {
public:
    engine::Image* stoveGreenToggleImage = nullptr;

    void StartFireAnimation();
    void StopFireAnimation();

protected:
    void Start() override;

private:
    void Show(bool on);
};

}  // namespace game
