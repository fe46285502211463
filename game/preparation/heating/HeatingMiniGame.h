#pragma once
// The heating game a pan opens on the gas stove, shared by its two twins (the milk pan's and the coffee
// pan's): a panel over the table with the pan's liquid in its recipe's colour, a heat gauge, a progress
// gauge and the gas. The gas starts lit; a tap anywhere on the panel turns it off or on. The heat climbs
// fast with the gas lit and falls slowly without; time with the heat inside the gauge's band fills the
// progress, and a full progress ends the game perfectly (0, with a star). A whole second at the top with
// the gas lit boils it over (1). The panel then fades out and the result goes to the one who opened the
// game, once. Bubbles rise while it heats, the gauge jitters and the liquid climbs above the band, and
// foam spills at the top. How the gas is shown is the twin's.
//
// It is not a component itself: each twin is a single-instance component that owns one and forwards its
// start, frame and pointer to it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Component;
class Image;
struct Prefab;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

class HeatingGauge;
class PouringGauge;

class HeatingMiniGame {
public:
    using ResultCallback = std::function<void(float foamAmount)>;

    static constexpr float kPanelFadeInSeconds = 0.5f;
    static constexpr float kFinishSeconds = 0.35f;
    static constexpr float kBoilOverSeconds = 1.0f;
    static constexpr float kFoamFrameSeconds = 0.1f;
    static constexpr float kShakeSeconds = 0.03f;
    static constexpr float kDoneProgress = 0.99f;

    explicit HeatingMiniGame(engine::Component& owner) : owner_(owner) {}
    virtual ~HeatingMiniGame() = default;
    HeatingMiniGame(const HeatingMiniGame&) = delete;
    HeatingMiniGame& operator=(const HeatingMiniGame&) = delete;

    // Authored on the scene object.
    engine::CanvasGroup* panel = nullptr;
    PouringGauge* progressGauge = nullptr;  // only its value is used
    float progressSpeed = 0.32f;            // progress per second inside the band
    float heatingBoostAmount = 3.5f;
    float heatingBoostDuration = 0.2f;
    float heatingSpeed = 0.169f;  // heat per second with the gas lit
    float coolingSpeed = 0.01f;   // heat lost per second with it off
    HeatingGauge* heatingGauge = nullptr;
    engine::RectTransform* heatingGaugeRectTransform = nullptr;
    float shakeAmount = 5;
    const engine::Prefab* boilingBubblePrefab = nullptr;
    float boilingBubbleInBetweenDuration = 0.08f;
    std::vector<const engine::Sprite*> boilingBubbleSprites;
    engine::RectTransform* milkBoilingRegionRectTransform = nullptr;
    engine::Image* starImage = nullptr;  // with a canvas group
    engine::RectTransform* liquidRectTransform = nullptr;
    engine::Image* liquidImage = nullptr;
    float liquidAnchorPositionYAtFoam = 0;
    engine::Image* foamingImage = nullptr;
    const engine::Sprite* foamingSpriteStart = nullptr;
    std::vector<const engine::Sprite*> foamingSpriteLoop;

    // Starts a game for the opener: its liquid's colour, and the receiver of its one result. The number
    // of the game, which CurrentGame answers until the next one opens.
    uint64_t OpenAndReset(engine::Color newLiquidColor, ResultCallback onCompleteCallback);
    uint64_t CurrentGame() const { return gameNumber_; }
    // A result still on its way (the panel fading out) reaches its opener now.
    void SettlePendingResult();
    // Ends the game with its result (0 perfect, 1 foamy); nothing once it has ended.
    void Finish(float foamAmount);

    bool isOnHeat() const { return isOnHeat_; }
    bool isFinished() const { return isFinished_; }
    float heatingBoostMultiplier() const { return heatingBoostMultiplier_; }
    int bubbleCount() const { return bubbleCount_; }
    // The panel is up and takes the pointer: a game runs.
    bool IsOpen() const;
    // A result is on its way to its opener (the panel fades out).
    bool IsFinishing() const { return finishSequence_.IsActive(); }
    bool IsFoaming() const { return foamingSequence.IsActive(); }
    bool IsBoilingOver() const { return timerTween.IsActive(); }

protected:
    // ---- the twin's part
    // Shows the gas lit or off, at once or with its short turn.
    virtual void ShowGas(bool lit, bool atOnce) = 0;

    // ---- what the twin forwards
    void FirstStart();
    void Step();
    void ToggleGas();
    // Closes a running game at once and forgets its receiver: no result is delivered.
    void CancelGame();

private:
    void ResetGame();
    void PutOnHeat();
    void RemoveFromHeat();
    void Heat(float dt);
    void ShowFoam();
    void Overheat();
    void CreateBubble();
    void StarAnimation();
    void KillRunningEffects();
    float HeatValue() const;

    engine::Component& owner_;
    ResultCallback onCompleteCallback;
    float heatingBoostMultiplier_ = 1;
    bool isOnHeat_ = false;
    bool isFinished_ = false;
    int bubbleCount_ = 0;
    uint64_t gameNumber_ = 0;
    float liquidAnchorPositionYBeforeFoam = 0;
    engine::Vector2 gaugeRest_;  // where the heat gauge stands when it does not shake
    engine::Color liquidColor = engine::Color::white();
    engine::Tween shakeGaugeTween;
    engine::Tween boostTween;
    engine::Tween timerTween;
    engine::Tween panelTween;
    engine::Sequence foamingSequence;
    engine::Sequence foamEndSequence;
    engine::Sequence finishSequence_;
    engine::Sequence starSequence;
};

}  // namespace game
