#pragma once
// The bubble above the customer in which the rival speaks on a story day before ordering. It picks the
// dialogue of the current city and day, types each line over two seconds with a short sound per
// revealed character, completes a line on a tap, moves to the next line on the following tap, and closes
// after the last one; the customer then shows its order. It owns its typing tween and its place in the
// dialogue; one lives in every customer template.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Text;
}  // namespace engine

namespace game {

struct DialogueCollection;

class SpeechBubble : public engine::Component {
public:
    static constexpr float kTypingSeconds = 2;
    static constexpr float kScaleSeconds = 0.25f;

    engine::Text* bubbleText = nullptr;
    engine::LocalizedText* bubbleTextLocalize = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Tween textAnimationTween;
    int lineIndex = -1;
    const DialogueCollection* dialogueCollection = nullptr;  // the database outlives the scene
    int characterLength = 0;

    // Picks the first collection of the current city and day (none on a day without story).
    void FindAndPickDialogue();
    // A dialogue is picked and not every line has been shown yet.
    bool IsDialogueRemaining() const;
    // Pops the bubble up and types the first line.
    void Show();
    // A tap on the talking customer: completes the line being typed, or types the next one (true), or
    // closes the bubble after the last line (false: the talk is over).
    bool InteractWithDialogue();

protected:
    void Awake() override;

private:
    void ResetBubble();
    bool NextLine();
    void TypeLine();
    void Hide();

    engine::Tween scaleTween_;
};

}  // namespace game
