#pragma once
// The heating game of a coffee pan: the shared game with an indicator shown while the gas is lit. No pan
// of the table opens it yet; it waits hidden, its heat at 0 with the gas off, and has no cancel.
#include "engine/ui/EventHandlers.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/preparation/heating/HeatingMiniGame.h"

namespace engine {
class Object;
}

namespace game {

class CoffeePanMiniGame : public Singleton<CoffeePanMiniGame>,
                          public HeatingMiniGame,
                          public engine::IPointerDownHandler {
public:
    CoffeePanMiniGame() : HeatingMiniGame(static_cast<engine::Component&>(*this)) {}

    engine::Object* coffeePanMiniGameGasOnIndicator = nullptr;

    void OnPointerDown(engine::PointerEventData&) override { ToggleGas(); }

protected:
    void Start() override { FirstStart(); }
    void Update() override { Step(); }
    void ShowGas(bool lit, bool atOnce) override;
};

}  // namespace game
