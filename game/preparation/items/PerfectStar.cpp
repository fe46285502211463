/*
 * Builds the sequence that shows a star, bounces it up from nothing and fades it out.
 */
#include "game/preparation/items/PerfectStar.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

engine::Sequence PerfectStar::Play(engine::TweenOwner owner, engine::Image& star) {
    engine::Image* image = &star;
    auto* group = star.gameObject().GetComponent<engine::CanvasGroup>();
    engine::Sequence sequence = engine::Sequence::Create(owner);
    // Runs when the sequence plays, not while it is built, and resets alpha and scale so a star
    // that has faded can be shown again.
    sequence.AppendCallback([image, group] {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SoundType::PerfectStar);
        image->gameObject().SetActive(true);
        if (group != nullptr) group->SetAlpha(1);
        image->transform().SetLocalScale({0, 0, 1});
    });
    sequence.Append(engine::DoScale(star.transform(), 1.15f, 0.4f).SetEase(engine::Ease::OutBounce));
    // Inserted at an absolute time: the fade runs from 0.35 to 0.40 seconds and ends together with
    // the growth.
    if (group != nullptr) sequence.Insert(0.35f, engine::DoFade(*group, 0, 0.05f));
    return sequence;
}

}  // namespace game
