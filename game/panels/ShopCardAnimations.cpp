/*
 * Builds the tweens a shop card plays and keeps a handle to each, so that a new one can end its
 * predecessor. AppendPop adds to whatever purchase sequence is current, so
 * RestartPurchaseAnimation has to come first. Stop ends the flip-book and the purchase sequence
 * but leaves a shake running.
 */
#include "game/panels/ShopCardAnimations.h"

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

void Show(engine::Image* image, const SpriteId& sprite) {
    if (image == nullptr) return;
    if (const engine::Sprite* found = TableSprites::Get(sprite)) image->SetSprite(found);
}

}  // namespace

void ShopCardAnimations::StartFlipBook(engine::Image* image, const std::vector<SpriteId>& thumbnails,
                                       float durationBetweenFrames) {
    if (thumbnails.size() < 2) {
        if (!thumbnails.empty()) Show(image, thumbnails[0]);
        return;
    }
    thumbnailSequence.Kill();
    thumbnailSequence = engine::Sequence::Create(owner_);
    for (const SpriteId& sprite : thumbnails) {
        // The id is copied into the callback because the sequence outlives this call and the
        // caller's list may not.
        thumbnailSequence.AppendCallback([image, sprite] { Show(image, sprite); });
        // The interval after the last picture keeps it visible before the loop restarts: three
        // pictures at 0.5 s make a 1.5 s round.
        thumbnailSequence.AppendInterval(durationBetweenFrames);
    }
    thumbnailSequence.SetLoops(-1, engine::LoopType::Restart);
}

void ShopCardAnimations::Stop(engine::RectTransform* card) {
    thumbnailSequence.Kill();
    // A pop killed halfway would leave the card at some scale between 1 and 1.05.
    if (card != nullptr) card->SetLocalScale(engine::Vector3::one());
    purchaseAnimation.Kill();
}

engine::Sequence& ShopCardAnimations::RestartPurchaseAnimation() {
    purchaseAnimation.Kill();
    purchaseAnimation = engine::Sequence::Create(owner_);
    return purchaseAnimation;
}

void ShopCardAnimations::AppendPop(engine::RectTransform& card, float halfSeconds) {
    engine::RectTransform* rect = &card;
    purchaseAnimation.AppendCallback([rect] { rect->SetLocalScale(engine::Vector3::one()); });
    purchaseAnimation.Append(engine::DoScale(card, 1.05f, halfSeconds));
    purchaseAnimation.Append(engine::DoScale(card, 1.0f, halfSeconds));
}

void ShopCardAnimations::Shake(engine::RectTransform& card) {
    if (shake_.IsActive()) {
        shake_.Kill();
        // Restored before the position is read again: a card resting at x = 100 and caught at 104
        // would otherwise take 104 as its new origin.
        card.SetAnchoredPosition(shakeOrigin_);
    }
    shakeOrigin_ = card.anchoredPosition();
    shake_ = engine::DoShakeAnchorPos(card, 0.25f, engine::Vector2{8, 8}, 2, 90.0f, false, true);
}

}  // namespace game
