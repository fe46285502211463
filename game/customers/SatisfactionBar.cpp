/*
 * Turns a satisfaction value and two thresholds into a fill amount, a fill colour and a mood
 * emoji. Values handed over before Start are only stored; Start builds the gradient from them and
 * then shows them, so no colour is read from an unbuilt gradient. After that, each update redraws
 * the bar at once. The card-pop image keeps the last sprite it popped, and that sprite is the only
 * memory of which mood was announced.
 */
#include "game/customers/SatisfactionBar.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteLookup.h"

namespace game {

namespace {

const SpriteDatabaseScriptableObject* Sprites() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().spriteDatabase : nullptr;
}

bool Shows(const engine::Image& image, std::string_view id) {
    return image.sprite() != nullptr && image.sprite()->id == id;
}

}  // namespace

void SatisfactionBar::Start() {
    // Transparent white keeps the pop emoji unseen until its first pop fades it in.
    if (cardPopEmojiImage != nullptr) cardPopEmojiImage->SetColor({1, 1, 1, 0});
    BuildGradient();
    started_ = true;
    Refresh();
}

void SatisfactionBar::BuildGradient() {
    // Keeps key times within 0 to 1, since a threshold smaller than colorGap would give a negative
    // time.
    auto at = [](float t) { return std::clamp(t, 0.0f, 1.0f); };
    // Two keys per colour make flat bands with short blends between them. With thresholds 0.2 and
    // 0.5 and a gap of 0.05, angry holds up to 0.15, neutral from 0.2 to 0.45, and happy from 0.5.
    colorGradient.SetKeys({{angryColor, at(0)},
                           {angryColor, at(sadThreshold - colorGap)},
                           {neutralColor, at(sadThreshold)},
                           {neutralColor, at(neutralThreshold - colorGap)},
                           {happyColor, at(neutralThreshold)},
                           {happyColor, at(1)}},
                          {{1, 0}, {1, 1}});
}

void SatisfactionBar::UpdateValues(float satisfactionAmount, float neutral, float sad) {
    satisfaction = satisfactionAmount;
    neutralThreshold = neutral;
    sadThreshold = sad;
    if (started_) Refresh();
}

void SatisfactionBar::Refresh() {
    if (satisfactionBarFillImage != nullptr) {
        satisfactionBarFillImage->SetFillAmount(satisfaction);
        satisfactionBarFillImage->SetColor(colorGradient.Evaluate(satisfaction));
    }
    const SpriteDatabaseScriptableObject* sprites = Sprites();
    if (!showEmoji || sprites == nullptr) return;
    // Angry is the fallback, and it pops only when patience is practically gone. With thresholds
    // 0.5 and 0.2, 0.6 is happy without a pop, 0.3 pops neutral, 0.1 shows angry quietly and 0.005
    // pops angry.
    const std::string* mood = &sprites->satisfactionSpriteAngry;
    if (satisfaction >= neutralThreshold) {
        mood = &sprites->satisfactionSpriteHappy;
    } else if (satisfaction >= sadThreshold) {
        mood = &sprites->satisfactionSpriteNeutral;
        PopIfChanged(*mood);
    } else if (satisfaction <= 0.01f) {
        PopIfChanged(*mood);
    }
    if (satisfactionEmojiImage != nullptr) satisfactionEmojiImage->SetSprite(SpriteLookup::Find(*mood));
}

void SatisfactionBar::PopIfChanged(std::string_view spriteId) {
    // Refresh asks again on every update within a mood; the sprite already set stops the pop from
    // restarting each time.
    if (cardPopEmojiImage == nullptr || Shows(*cardPopEmojiImage, spriteId)) return;
    cardPopEmojiImage->SetSprite(SpriteLookup::Find(spriteId));
    engine::RectTransform& rect = cardPopEmojiImage->transform();
    // Ends a pop still running, so that two sequences don't drive the same scale and alpha.
    engine::Tweens::Kill(&cardPopEmojiImage->gameObject());
    rect.SetLocalScale({0, 0, 1});
    cardPopEmojiImage->SetColor({1, 1, 1, 0});
    engine::Sequence pop = engine::Sequence::Create(cardPopEmojiImage->gameObject());
    pop.Append(engine::DoScale(rect, 1, 0.5f).SetEase(engine::Ease::OutBack));
    // Joined to the scaling, so both take the first half second; the fade-out follows, one second
    // in all.
    pop.Join(engine::DoFade(*cardPopEmojiImage, 1, 0.5f).SetEase(engine::Ease::OutCubic));
    pop.Append(engine::DoFade(*cardPopEmojiImage, 0, 0.5f).SetEase(engine::Ease::OutCubic));
}

}  // namespace game
