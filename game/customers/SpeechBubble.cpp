/*
 * Plays the current day's dialogue line by line, driven by taps. FindAndPickDialogue must come
 * before Show, which types the first line; each tap then goes to InteractWithDialogue until it
 * returns false. The line index starts at -1 and is raised before a line is typed, so it names the
 * line on screen. Whether the typing tween is active decides what a tap means.
 */
#include "game/customers/SpeechBubble.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DialogueDatabaseScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

void SpeechBubble::Awake() {
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(0);
        canvasGroup->SetBlocksRaycasts(false);
    }
    transform().SetLocalScale({0, 0, 1});
    ResetBubble();
}

void SpeechBubble::ResetBubble() {
    // Killed first, or a running tween would go on revealing characters after the reset.
    textAnimationTween.Kill();
    lineIndex = -1;
    characterLength = 0;
    if (bubbleText != nullptr) bubbleText->SetMaxVisibleCharacters(0);
}

void SpeechBubble::FindAndPickDialogue() {
    ResetBubble();
    // Cleared before the checks, so every early return leaves no dialogue rather than the one of
    // an earlier pick.
    dialogueCollection = nullptr;
    GameDataVersion5* data = DataManager::GameData();
    const GameManager* game = GameManager::Instance();
    const DialogueDatabaseScriptableObject* database =
        game != nullptr ? game->Settings().databases().dialogueDatabase : nullptr;
    if (data == nullptr || database == nullptr) return;
    const int day = data->GetDayGameTime().day;
    for (const DialogueCollection& collection : database->dialogueCollections) {
        if (collection.day != day || collection.locationIndex != data->location) continue;
        if (collection.dialogueLines.empty()) {
            // Nothing to say: the customer orders at once rather than waiting on an empty bubble.
            engine::Log::Warning(engine::Format("SpeechBubble: the dialogue of {0} day {1} has no lines",
                                                engine::Fmt::Enum(data->location), day));
            return;
        }
        dialogueCollection = &collection;
        return;
    }
}

// Stays true while the last line is on screen and turns false once a tap moves past it. The size
// is cast to int because an unsigned comparison would turn the starting -1 into a huge number and
// report no dialogue.
bool SpeechBubble::IsDialogueRemaining() const {
    return dialogueCollection != nullptr &&
           lineIndex < static_cast<int>(dialogueCollection->dialogueLines.size());
}

void SpeechBubble::Show() {
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(1);
        canvasGroup->SetBlocksRaycasts(true);
    }
    transform().SetLocalScale({0, 0, 1});
    scaleTween_.Kill();
    scaleTween_ = engine::DoScale(transform(), 1, kScaleSeconds);
    ResetBubble();
    if (NextLine()) TypeLine();
}

// Advances even past the end: with two lines the index goes -1, 0, 1, 2, and the step to 2 returns
// false.
bool SpeechBubble::NextLine() {
    ++lineIndex;
    return dialogueCollection != nullptr &&
           lineIndex < static_cast<int>(dialogueCollection->dialogueLines.size());
}

void SpeechBubble::TypeLine() {
    characterLength = 0;
    if (bubbleText == nullptr || dialogueCollection == nullptr) return;
    if (bubbleTextLocalize != nullptr) {
        bubbleTextLocalize->SetTerm(dialogueCollection->dialogueLines[static_cast<size_t>(lineIndex)]);
    }
    // Reveals the whole text and forces a layout so that the count belongs to the new line, then
    // hides it again before typing starts.
    bubbleText->SetMaxVisibleCharacters(-1);
    bubbleText->ForceMeshUpdate();
    const int count = bubbleText->characterCount();
    bubbleText->SetMaxVisibleCharacters(0);
    textAnimationTween.Kill();
    // The duration is fixed, so longer lines type faster: 40 characters appear at 20 per second.
    textAnimationTween =
        engine::Tween::Float(*this, 0, static_cast<float>(count), kTypingSeconds, [this](float value) {
            const int visible = static_cast<int>(value);
            bubbleText->SetMaxVisibleCharacters(visible);
            // Several frames can fall on the same character; the sound plays only when the number
            // grows, and once even if a frame reveals two.
            if (visible <= characterLength) return;
            characterLength = visible;
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->PlaySound(SoundType::SpeechBubbleCharacter);
            }
        }).SetEase(engine::Ease::Linear);
}

bool SpeechBubble::InteractWithDialogue() {
    if (textAnimationTween.IsActive()) {
        // Killing the tween makes it inactive, so the next tap falls through to the following
        // line.
        textAnimationTween.Kill();
        if (bubbleText != nullptr) bubbleText->SetMaxVisibleCharacters(-1);
        return true;
    }
    if (NextLine()) {
        TypeLine();
        return true;
    }
    Hide();
    return false;
}

void SpeechBubble::Hide() {
    // Stops taking taps at once, while the bubble is still shrinking.
    if (canvasGroup != nullptr) canvasGroup->SetBlocksRaycasts(false);
    transform().SetLocalScale({1, 1, 1});
    scaleTween_.Kill();
    scaleTween_ = engine::DoScale(transform(), 0, kScaleSeconds);
}

}  // namespace game
