/*
 * Fills the popup from the achievement manager and runs its opening and closing animations.
 * Opening looks up the definition, sets picture and text, then fades and scales the panel in;
 * closing fades it out. Both share canvasGroup_ and sequence_, and each kills the running sequence
 * first, so opening and closing never animate the panel against each other.
 */
#include "game/services/AchievementPopupUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AchievementManager.h"

namespace game {

void AchievementPopupUI::Start() {
    TakeCanvasGroup();
}

// Called again on opening and closing, so the popup also works when it is opened before its Start
// has run. Once found, the group is kept.
void AchievementPopupUI::TakeCanvasGroup() {
    if (canvasGroup_ == nullptr) canvasGroup_ = gameObject().GetComponent<engine::CanvasGroup>();
}

engine::Color AchievementPopupUI::ThumbnailColor(bool unlocked) {
    return unlocked ? engine::Color{1, 1, 1, 1} : kSilhouette;
}

// Returns a reference, either to the static string or into the definition, so the result must not
// outlive the definition. An achievement that is not secret shows its description even before it
// is earned.
const std::string& AchievementPopupUI::DescriptionTerm(const AchievementDefinition& definition,
                                                       bool unlocked) {
    static const std::string unknown = kUnknownTerm;
    return definition.isSecret && !unlocked ? unknown : definition.descriptionKey;
}

void AchievementPopupUI::OpenAchievementPopupPanel(Achievement achievement) {
    engine::Log::Info(engine::Format("OpenAchievementPopupPanel open: {0}", achievement));
    const AchievementManager* achievements = AchievementManager::Instance();
    if (achievements == nullptr) {
        engine::Log::Warning("AchievementPopupUI: no achievement manager in the scene");
        return;
    }
    const AchievementDefinition* definition = achievements->GetAchievementDefinition(achievement);
    if (definition == nullptr) return;  // the manager has warned
    const bool unlocked = achievements->IsAchievementUnlocked(achievement);
    if (thumbnail != nullptr) {
        // A definition without a sticker clears the sprite, so the picture of the achievement
        // shown before does not remain.
        thumbnail->SetSprite(definition->stickerImage != nullptr ? definition->stickerImage->sprite()
                                                                 : nullptr);
        thumbnail->SetColor(ThumbnailColor(unlocked));
    }
    engine::LocalizedText* text =
        description != nullptr ? description->gameObject().GetComponent<engine::LocalizedText>() : nullptr;
    if (text != nullptr) text->SetTerm(DescriptionTerm(*definition, unlocked));

    TakeCanvasGroup();
    // Stops a close still in progress, whose fade would otherwise pull the opacity back down.
    sequence_.Kill();
    sequence_ = engine::Sequence::Create(*this);
    if (canvasGroup_ != nullptr) sequence_.Append(engine::DoFade(*canvasGroup_, 1.0f, 0.2f).From(0.0f));
    if (popupPanelRectTransform != nullptr) {
        sequence_.Join(engine::DoScale(popupPanelRectTransform->transform(), 1.0f, 0.2f)
                           .From(engine::Vector3{0, 0, 0})
                           .SetEase(engine::Ease::OutBack));
    }
    // Appended after the tweens, so the panel takes input only once it is fully shown.
    sequence_.AppendCallback([this] {
        if (canvasGroup_ != nullptr) canvasGroup_->SetBlocksRaycasts(true);
    });
}

void AchievementPopupUI::CloseAchievementPopupPanel() {
    TakeCanvasGroup();
    sequence_.Kill();
    sequence_ = engine::Sequence::Create(*this);
    // Placed ahead of the fade, so input is free before the 0.15 s fade runs. The scale is left as
    // it is, since the next opening starts from zero anyway.
    sequence_.AppendCallback([this] {
        if (canvasGroup_ != nullptr) canvasGroup_->SetBlocksRaycasts(false);
    });
    if (canvasGroup_ != nullptr) sequence_.Append(engine::DoFade(*canvasGroup_, 0.0f, 0.15f));
}

}  // namespace game
