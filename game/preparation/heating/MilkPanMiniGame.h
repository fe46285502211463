#pragma once
// The heating game of the milk pan, the one every pan on the table opens on the gas stove: the shared
// game with a gas dial that turns to lit and back. A pan that is reset while its game runs cancels it.
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/preparation/heating/HeatingMiniGame.h"

namespace engine {
class RectTransform;
}

namespace game {

class MilkPanMiniGame : public Singleton<MilkPanMiniGame>,
                        public HeatingMiniGame,
                        public engine::IPointerDownHandler {
public:
    static constexpr float kDialOffDegrees = -179;
    static constexpr float kDialSeconds = 0.15f;

    MilkPanMiniGame() : HeatingMiniGame(static_cast<engine::Component&>(*this)) {}

    engine::RectTransform* milkPanMiniGameGasDial = nullptr;

    // Ends a running game at once without a result.
    void Cancel() { CancelGame(); }
    // A tap anywhere on the panel turns the gas off or on.
    void OnPointerDown(engine::PointerEventData&) override { ToggleGas(); }

protected:
    void Start() override { FirstStart(); }
    void Update() override { Step(); }
    void ShowGas(bool lit, bool atOnce) override;

private:
    engine::Tween dialTween_;
};

}  // namespace game
