/*
 * Fades the water image in and loops a sequence that swaps the drip sprite; stopping ends the loop
 * at once while the image still fades out.
 */
#include "game/preparation/pouring/Samovar.h"

#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

void Samovar::Start() {
    if (waterCanvasGroup != nullptr) waterCanvasGroup->SetAlpha(0);
}

void Samovar::PourWaterAnimation() {
    if (waterCanvasGroup != nullptr) {
        fade_.Kill();
        fade_ = engine::DoFade(*waterCanvasGroup, 1, kFadeSeconds);
    }
    waterDripSequence.Kill();
    waterDripSequence = engine::Sequence::Create(*this);
    for (const engine::Sprite* sprite : waterSprites) {
        // Each callback holds the image pointer as it was when the sequence was built, so
        // assigning another image affects only the next start.
        engine::Image* image = waterDripImage;
        waterDripSequence.AppendCallback([image, sprite] {
            if (image != nullptr) image->SetSprite(sprite);
        });
        waterDripSequence.AppendInterval(kFrameSeconds);
    }
    waterDripSequence.SetLoops(-1, engine::LoopType::Restart);
}

void Samovar::StopPourWaterAnimation() {
    waterDripSequence.Kill();
    if (waterCanvasGroup != nullptr) {
        fade_.Kill();
        fade_ = engine::DoFade(*waterCanvasGroup, 0, kFadeSeconds);
    }
}

}  // namespace game
