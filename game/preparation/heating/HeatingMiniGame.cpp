/*
 * Runs one heating round from opening to result. OpenAndReset arms the round and lights the gas,
 * Step moves heat and progress on each frame, and Finish or CancelGame ends it, with isFinished_
 * letting only the first of them act. Finish keeps the result in a timed sequence, so it reaches
 * the receiver when that sequence ends or when SettlePendingResult completes it early. FirstStart
 * has to run before the first opening, because it records the rest positions that later resets go
 * back to.
 */
#include "game/preparation/heating/HeatingMiniGame.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/PerfectStar.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/PouringGauge.h"

namespace game {

namespace {

void StopBoiling() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SoundType::WaterBoiling, false);
}

// IsOpen reads the raycast flag and not the alpha, so a panel at alpha 0 with open set already
// counts as open and takes taps while it fades in.
void SetPanel(engine::CanvasGroup* panel, float alpha, bool open) {
    if (panel == nullptr) return;
    panel->SetAlpha(alpha);
    panel->SetBlocksRaycasts(open);
    panel->SetInteractable(open);
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) image->gameObject().SetActive(shown);
}

// The liquid's colour moved 30 % of the way towards opaque black.
engine::Color Darker(engine::Color c) {
    // Alpha closes 30 % of its gap to 1: 0.5 becomes 0.5 + 0.3 * 0.5 = 0.65, and an opaque colour
    // stays at 1.
    return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a + 0.3f * (1 - c.a)};
}

}  // namespace

bool HeatingMiniGame::IsOpen() const {
    // isFinished_ is tested as well because Finish leaves the raycasts to a callback of its
    // sequence; the flag closes the game to taps at once.
    return panel != nullptr && panel->blocksRaycasts() && !isFinished_;
}

float HeatingMiniGame::HeatValue() const {
    return heatingGauge != nullptr ? heatingGauge->fillAmount : 0;
}

void HeatingMiniGame::FirstStart() {
    SetPanel(panel, 0, false);
    // Both places are read before Overheat can move anything: ResetGame puts the liquid back to
    // this height, and KillRunningEffects the gauge to its rest.
    if (liquidRectTransform != nullptr)
        liquidAnchorPositionYBeforeFoam = liquidRectTransform->anchoredPosition().y;
    if (heatingGaugeRectTransform != nullptr) gaugeRest_ = heatingGaugeRectTransform->anchoredPosition();
    SetShown(foamingImage, false);
}

// ----------------------------------------------------------------------------------------- open, end

uint64_t HeatingMiniGame::OpenAndReset(engine::Color newLiquidColor, ResultCallback callback) {
    // A game still fading out hands its result to its own opener now, before this one takes the panel.
    SettlePendingResult();
    // Counted after the settling above, so a receiver called there still reads its own game's
    // number from CurrentGame.
    ++gameNumber_;
    liquidColor = newLiquidColor;
    if (foamingImage != nullptr) foamingImage->SetColor(liquidColor);
    if (liquidImage != nullptr) liquidImage->SetColor(liquidColor);
    onCompleteCallback = std::move(callback);
    // ResetGame clears isOnHeat_ and shows the gas off at once, so the lighting has to come after
    // it; the twin then shows the change from off to lit.
    ResetGame();
    isOnHeat_ = true;
    PutOnHeat();
    panelTween.Kill();
    SetPanel(panel, 0, true);
    if (panel != nullptr) panelTween = engine::DoFade(*panel, 1, kPanelFadeInSeconds);
    return gameNumber_;
}

// bubbleCount_ is left alone on purpose: bubbles of the last game may still be running, and each
// takes itself off the count when its frames are over.
void HeatingMiniGame::ResetGame() {
    if (heatingGauge != nullptr) heatingGauge->Reset();
    isOnHeat_ = false;
    if (progressGauge != nullptr) {
        progressGauge->UpdateValue(0);
        progressGauge->Show();
    }
    ShowGas(false, true);
    isFinished_ = false;
    if (liquidRectTransform != nullptr)
        liquidRectTransform->SetAnchoredPosition(
            {liquidRectTransform->anchoredPosition().x, liquidAnchorPositionYBeforeFoam});
    boostTween.Kill();
    heatingBoostMultiplier_ = 1;
}

// Completing the sequence runs the callback Finish placed at its end, so the result is delivered
// inside this call. With no finish pending nothing happens.
void HeatingMiniGame::SettlePendingResult() {
    if (finishSequence_.IsActive()) finishSequence_.DoComplete(true);
}

void HeatingMiniGame::Finish(float foamAmount) {
    if (isFinished_) return;
    // Set before the rest, so a second Finish or a CancelGame from here on returns at once and one
    // game cannot give two results.
    isFinished_ = true;
    // The receiver travels with its own finish: a game opened meanwhile never gets this result.
    ResultCallback callback = std::move(onCompleteCallback);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly.
    onCompleteCallback = nullptr;
    engine::CanvasGroup* group = panel;
    // A game that ends within its first half second is still fading in, and that tween would work
    // against the fade out on the same alpha.
    panelTween.Kill();
    finishSequence_ = engine::Sequence::Create(owner_);
    if (group != nullptr) {
        finishSequence_.AppendCallback([group] { group->SetBlocksRaycasts(false); });
        finishSequence_.Join(engine::DoFade(*group, 0, kFinishSeconds));
    } else {
        // Without a panel the wait takes the place of the fade, so the result still comes after
        // 0.35 seconds.
        finishSequence_.AppendInterval(kFinishSeconds);
    }
    finishSequence_.InsertCallback(kFinishSeconds, [callback = std::move(callback), foamAmount, group] {
        if (callback) {
            StopBoiling();
            callback(foamAmount);
        }
        SetPanel(group, 0, false);
    });
    // The heat decides on the star, not foamAmount: a boiled-over round ends with the heat at the
    // top and gets none.
    if (HeatValue() < 1) StarAnimation();
    KillRunningEffects();
    isOnHeat_ = false;
}

// Builds no finish sequence, so the panel closes without a fade. A game that is already finishing
// is left alone by the first test, and its result still arrives.
void HeatingMiniGame::CancelGame() {
    if (isFinished_) return;
    onCompleteCallback = nullptr;
    isFinished_ = true;
    KillRunningEffects();
    isOnHeat_ = false;
    StopBoiling();
    panelTween.Kill();
    SetPanel(panel, 0, false);
}

// Kill stops a tween where it stands, so the values it drove are put back by hand: a boost killed
// at its peak would leave the multiplier at 3.5.
void HeatingMiniGame::KillRunningEffects() {
    timerTween.Kill();
    boostTween.Kill();
    heatingBoostMultiplier_ = 1;
    if (shakeGaugeTween.IsActive()) {
        shakeGaugeTween.Kill();
        // A shake cut short would leave the gauge off its place.
        if (heatingGaugeRectTransform != nullptr) heatingGaugeRectTransform->SetAnchoredPosition(gaugeRest_);
    }
}

// ------------------------------------------------------------------------------------------------ gas

void HeatingMiniGame::ToggleGas() {
    // Drops taps that come during the fade out, which would relight the gas of an ended game.
    if (!IsOpen()) return;
    if (isOnHeat_) {
        RemoveFromHeat();
        return;
    }
    isOnHeat_ = true;
    PutOnHeat();
}

void HeatingMiniGame::PutOnHeat() {
    ShowGas(true, false);
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::WaterBoiling);
    if (heatingGauge == nullptr || !heatingGauge->IsInsideRange()) return;
    // Relit inside the band, the heat jumps.
    boostTween.Kill();
    // Two yoyo loops take the multiplier from 1 up to heatingBoostAmount and back to 1. With the
    // defaults the heat climbs at 0.169 * 3.5, about 0.59 per second, at the peak.
    heatingBoostMultiplier_ = 1;
    boostTween = engine::Tween::Float(owner_, 1, heatingBoostAmount, heatingBoostDuration,
                                      [this](float value) { heatingBoostMultiplier_ = value; })
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(2, engine::LoopType::Yoyo);
}

void HeatingMiniGame::RemoveFromHeat() {
    isOnHeat_ = false;
    ShowGas(false, false);
    StopBoiling();
    boostTween.Kill();
    heatingBoostMultiplier_ = 1;
    timerTween.Kill();  // no boiling over with the gas off
}

// ------------------------------------------------------------------------------------------ the frame

void HeatingMiniGame::Step() {
    GameManager* game = GameManager::Instance();
    // Heat and progress stand still while the manager reports that the game is not playing. The
    // gauge is tested here once for Heat and Overheat, which use it without a test.
    if (game == nullptr || !game->isPlaying() || heatingGauge == nullptr) return;
    const float dt = engine::Time::deltaTime();
    Heat(dt);
    if (heatingGauge->IsInsideRange() && progressGauge != nullptr)
        progressGauge->UpdateValue(progressGauge->fillAmount + dt * progressSpeed);
    // At the default 0.32 per second the 0.99 mark takes about 3.1 seconds inside the band.
    // Progress is kept when the heat leaves the band, so the time may come in several stretches.
    if (progressGauge != nullptr && progressGauge->fillAmount >= kDoneProgress && !isFinished_) Finish(0);
    const float heat = HeatValue();
    if (heat >= 1) {
        // This tween animates nothing; it is a clock whose end calls Finish(1). The IsActive test
        // lets it run on over many frames instead of starting afresh in each.
        if (!timerTween.IsActive())
            timerTween = engine::Tween::Float(owner_, 0, 1, kBoilOverSeconds, [](float) {
                         }).OnComplete([this] { Finish(1); });
        if (!foamingSequence.IsActive()) ShowFoam();
    }
    // The gap between 1 and 0.99 keeps the foam from flickering at the top. At the default cooling
    // of 0.01 per second it lasts about a second after the gas goes off. The start picture then
    // shows for 0.1 seconds before the foam is hidden.
    if (heat < 0.99f && foamingSequence.IsActive()) {
        foamingSequence.Kill();
        engine::Image* foam = foamingImage;
        const engine::Sprite* first = foamingSpriteStart;
        foamEndSequence = engine::Sequence::Create(owner_);
        foamEndSequence.AppendCallback([foam, first] {
            if (foam != nullptr) foam->SetSprite(first);
        });
        foamEndSequence.AppendInterval(kFoamFrameSeconds).AppendCallback([foam] { SetShown(foam, false); });
    }
    // Once the gauge is no longer over its range the foam is hidden at once, without waiting for
    // the closing picture above.
    if (!heatingGauge->IsOverRange()) {
        foamingSequence.Kill();
        SetShown(foamingImage, false);
    }
    if (heatingGauge->IsOverRange() && !shakeGaugeTween.IsActive()) Overheat();
}

void HeatingMiniGame::Heat(float dt) {
    if (!isOnHeat_) {
        heatingGauge->UpdateValue(heatingGauge->fillAmount - dt * coolingSpeed);
        return;
    }
    heatingGauge->UpdateValue(heatingGauge->fillAmount + dt * heatingSpeed * heatingBoostMultiplier_);
    // Heat times 6 caps the bubbles: at heat 0.5 the limit is 3, so a third may come but no
    // fourth. The 10 % chance is rolled per frame, which spaces them unevenly and brings them
    // sooner at a higher frame rate.
    if (heatingGauge->fillAmount * 6 > static_cast<float>(bubbleCount_) && engine::Random::Value() <= 0.1f) {
        ++bubbleCount_;
        CreateBubble();
    }
}

void HeatingMiniGame::ShowFoam() {
    // A closing that is still under way would hide the image that is shown here.
    foamEndSequence.Kill();
    if (foamingImage == nullptr) return;
    engine::Image* foam = foamingImage;
    foam->SetSprite(foamingSpriteStart);
    foam->gameObject().SetActive(true);
    foamingSequence = engine::Sequence::Create(owner_);
    for (const engine::Sprite* sprite : foamingSpriteLoop) {
        foamingSequence.AppendInterval(kFoamFrameSeconds).AppendCallback([foam, sprite] {
            foam->SetSprite(sprite);
        });
    }
    // Gives a sequence without loop pictures a length to repeat, so the start picture stays up and
    // the foam still counts as active.
    if (foamingSpriteLoop.empty()) foamingSequence.AppendInterval(kFoamFrameSeconds);
    foamingSequence.SetDelay(kFoamFrameSeconds).SetLoops(-1, engine::LoopType::Restart);
}

// Step calls this again whenever the 0.03 second shake has ended, so shake and liquid follow the
// heat in small steps.
void HeatingMiniGame::Overheat() {
    // The excess over the green zone in units of 0.2: with greenZoneMax at 0.8, heat 0.9 gives
    // 0.5, a shake of 2.5 and a liquid halfway up. A lower zone can push this past 1, which
    // strengthens the shake, while the liquid is clamped at its foam height.
    const float a = engine::Mathf::Clamp01(HeatValue() - heatingGauge->greenZoneMax) / 0.2f;
    if (heatingGaugeRectTransform != nullptr)
        shakeGaugeTween =
            engine::DoShakeAnchorPos(*heatingGaugeRectTransform, kShakeSeconds,
                                     engine::Vector2{a * shakeAmount, a * shakeAmount}, 10, 90, false, true);
    if (liquidRectTransform != nullptr) {
        const float y =
            liquidAnchorPositionYBeforeFoam +
            (liquidAnchorPositionYAtFoam - liquidAnchorPositionYBeforeFoam) * engine::Mathf::Clamp01(a);
        liquidRectTransform->SetAnchoredPosition({liquidRectTransform->anchoredPosition().x, y});
    }
}

// Heat has already counted this bubble, so each way out without one has to take the count back.
void HeatingMiniGame::CreateBubble() {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    engine::RectTransform* region = milkBoilingRegionRectTransform;
    if (pool == nullptr || boilingBubblePrefab == nullptr || region == nullptr) {
        --bubbleCount_;
        return;
    }
    const engine::Rect r = region->rect();
    // The point is picked in the region's own space, and TransformPoint turns it into the world
    // position the pool is given.
    const engine::Vector3 local{engine::Random::Range(r.xMin(), r.xMax()),
                                engine::Random::Range(r.yMin(), r.yMax()), 0};
    engine::Object* bubble =
        pool->SpawnObject(*boilingBubblePrefab, &region->gameObject(), region->TransformPoint(local), 0);
    if (bubble == nullptr) {
        --bubbleCount_;
        return;
    }
    auto* image = bubble->GetComponent<engine::Image>();
    if (image != nullptr) image->SetColor(Darker(liquidColor));
    bubble->transform().SetLocalScale(engine::Vector3::one());
    engine::Sequence frames = engine::Sequence::Create(*bubble);
    for (const engine::Sprite* sprite : boilingBubbleSprites) {
        frames.AppendCallback([image, sprite] {
            if (image != nullptr) image->SetSprite(sprite);
        });
        // Each picture stays for 60 to 100 % of the set time, 0.048 to 0.08 seconds by default, so
        // bubbles do not run in step.
        frames.AppendInterval(boilingBubbleInBetweenDuration * engine::Random::Range(0.6f, 1.0f));
    }
    // The bubble holds its place under the limit until this point. The pool is looked up again
    // because time has passed since the spawn.
    frames.AppendCallback([this, bubble] {
        if (ObjectPoolingManager* owner = ObjectPoolingManager::Instance()) owner->ReturnObjectToPool(bubble);
        --bubbleCount_;
    });
}

void HeatingMiniGame::StarAnimation() {
    if (starImage == nullptr) return;
    // A star still playing from an earlier game is stopped, so that two sequences do not drive the
    // same image.
    starSequence.Kill();
    starSequence = PerfectStar::Play(owner_, *starImage);
}

}  // namespace game
