#pragma once
// Builds the story's pieces of the scene: the speech bubble in the customer template, the intro comic's
// overlay with its frames, and the recipe book's overlay with its row template, plus the buttons that
// open them (the book on the customer and preparation screens, the comic's rewatch between days). It
// wires the comic panel made with the other panels, and makes the recipe book.
#include <vector>

namespace engine {
class Button;
class Object;
struct Prefab;
}  // namespace engine

namespace game {

class ComicPanel;
class RecipePanel;
class SceneBuilder;
class SpeechBubble;

class StoryPanelsBuilder {
public:
    struct Screens {
        engine::Object* canvas = nullptr;  // gets the resolution watcher the fitters listen to
        engine::Object* popups = nullptr;  // the overlays go here, above the HUD
        engine::Object* customer = nullptr;
        engine::Object* preparation = nullptr;
        engine::Object* newDay = nullptr;
    };
    struct Objects {
        ComicPanel* comic = nullptr;
        RecipePanel* recipes = nullptr;
        std::vector<engine::Button*> bookButtons;
        engine::Button* rewatchButton = nullptr;
    };

    // The comic's ten frames: picture "ui/comic_frame_N", narration "Comic/FrameN".
    static constexpr int kComicFrames = 10;

    static Objects Build(SceneBuilder& builder, const Screens& screens);
    // The bubble above a customer's head, hidden until the customer talks.
    static SpeechBubble* BuildSpeechBubble(SceneBuilder& builder, engine::Object& body);
    // One ingredient row of the book; it lives for the whole run.
    static const engine::Prefab& IngredientRowPrefab();
};

}  // namespace game
