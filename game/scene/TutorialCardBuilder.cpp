/*
 * Builds the tutorial card's object tree, fills the tutorials' step data and hands both to the
 * tutorial queue. Build creates the card's root inactive, adds the widgets and then the
 * controller, sets the controller's fields and only then activates the root. Steps turns the table
 * below into titles, pictures and text keys, and Wire copies card, steps and review button into
 * the manager. The review button lives on the pause menu, and its action moves the card in front
 * before it asks the queue for a replay.
 */
#include "game/scene/TutorialCardBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/TutorialManager.h"
#include "game/panels/TutorialUIController.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game {

namespace {

// One row of the table. The titles and page texts are not stored here: Steps derives their keys
// from the name of id, so a new row also needs localised texts under those keys.
struct Authored {
    TutorialID id;
    const char* picture;
    int priority;
};

// The order a new player meets them in: the customers first, then the tea, the milk, the washing.
constexpr Authored kTutorials[] = {
    {TutorialID::ExplainCustomerCardsAndTakingOrders, "ui/tutorial_explain_customer_cards_and_taking_orders",
     40},
    {TutorialID::ExplainPreparingTeaThenServing, "ui/tutorial_explain_preparing_tea_then_serving", 30},
    {TutorialID::ExplainPreparingMilk, "ui/tutorial_explain_preparing_milk", 20},
    {TutorialID::ExplainWashing, "ui/tutorial_explain_washing", 10},
};
// Holds for every row, so each tutorial needs a Page1 and a Page2 text; raising it needs a further
// text for all four.
constexpr int kPagesPerTutorial = 2;

}  // namespace

std::vector<TutorialStep> TutorialCardBuilder::Steps(SceneBuilder& builder) {
    std::vector<TutorialStep> steps;
    for (const Authored& authored : kTutorials) {
        // The enum member's name is part of the text keys, so renaming a member breaks its texts.
        // ExplainWashing gives Tutorials/ExplainWashingTitle, then Tutorials/ExplainWashingPage1
        // and Page2.
        const std::string name = EnumMemberName(authored.id);
        TutorialStep step;
        step.id = authored.id;
        step.title = "Tutorials/" + name + "Title";
        step.priority = authored.priority;
        for (int page = 1; page <= kPagesPerTutorial; ++page) {
            // Pages count from 1 to match the keys. Both pages of a tutorial show the same picture
            // and differ only in their text.
            step.pages.push_back({builder.sprites().Get(authored.picture),
                                  "Tutorials/" + name + "Page" + std::to_string(page)});
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// Replaces whatever the manager held. The review button is null when Build got no pause menu
// panel, so the manager has to cope with that.
void TutorialCardBuilder::Wire(const Objects& card, TutorialManager& tutorials) {
    tutorials.uiController = card.card;
    tutorials.reviewButton = card.reviewButton;
    tutorials.steps = card.steps;
}

TutorialCardBuilder::Objects TutorialCardBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                        engine::Object* pauseMenuPanel,
                                                        TutorialManager& tutorials) {
    Objects out;
    // Under the other popups, so that a new player picks the language before reading the first card.
    engine::Object* root = builder.Node("TutorialCard", &parent, Place::Fill());
    root->SetAsFirstSibling();
    root->SetActive(false);  // enabled once its buttons are set, so the card hears them
    SceneBuilder::Group(*root, 0, false)->SetInteractable(false);
    // The dim fills the card's whole area and is a raycast target, so while the card takes input a
    // tap beside the panel lands here and not on what lies beneath.
    builder.Tint("Dim", root, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.55f})->SetRaycastTarget(true);
    engine::Object* panel =
        &builder.Picture("Panel", root, Place::At({0.5f, 0.5f}, {0, -40}, {1040, 800}), "ui/panel")
             ->gameObject();
    // Centred on a point 20 units below the panel's top edge and 120 high, the ribbon reaches from
    // 40 above that edge to 80 below it; the picture therefore starts at 110.
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {720, 120}), "ui/panel_dark");
    engine::Text* title =
        builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8),
                     "Tutorials/ExplainCustomerCardsAndTakingOrdersTitle", SceneBuilder::CaptionStyle(50));
    // Row 0 must stay the tutorial whose title and first page are named literally around here, or
    // the card would start with one tutorial's picture beside another's words.
    engine::Image* picture = builder.Picture(
        "Picture", panel, Place::At({0.5f, 1}, {0.5f, 1}, {0, -110}, {528, 352}), kTutorials[0].picture);
    TextStyle body;
    body.size = 38;
    engine::Text* explanation =
        builder.Term("Explanation", panel, Place::At({0.5f, 0}, {0.5f, 0}, {0, 180}, {900, 160}),
                     "Tutorials/ExplainCustomerCardsAndTakingOrdersPage1", body);
    explanation->SetEnableWordWrapping(true);

    // Both buttons get an empty action: the controller receives them through its fields below and
    // reacts to them itself.
    engine::Button* next =
        builder.Button("TutorialNextButton", panel, Place::At({0.5f, 0}, {0, 70}, {420, 100}),
                       "ui/button_primary", {}, "Tutorials/Next", SceneBuilder::CaptionStyle(42));
    engine::Button* close = builder.Button("TutorialCloseButton", panel,
                                           Place::At({1, 1}, {-28, -28}, {92, 92}), "ui/button_close", {});

    out.card = root->AddComponent<TutorialUIController>();
    out.card->titleText = title;
    out.card->explanationText = explanation;
    out.card->tutorialImage = picture;
    out.card->nextButton = next;
    out.card->closeButton = close;
    root->SetActive(true);

    if (pauseMenuPanel != nullptr) {
        // The button's action keeps plain pointers to the queue, the card's root and the parent's
        // parent, so all three must outlive the button.
        TutorialManager* queue = &tutorials;
        out.reviewButton =
            builder.Button("ReviewTutorialsButton", pauseMenuPanel, Place::At({0, 0}, {28, 28}, {92, 92}),
                           "ui/button_book", OnGame([queue, root, top = parent.parent()](GameManager& g) {
                               g.ButtonTapSFX();
                               // The review shows over the pause menu it starts from.
                               if (top != nullptr && root->parent() != top) root->SetParent(top, false);
                               // After the first review the card already sits under the top object
                               // and the move above is skipped, so this line is what brings it to
                               // the front on later taps.
                               root->SetAsLastSibling();
                               queue->EnqueueAllCompletedForReview();
                           }));
    }
    // Must come before Wire, which takes the steps out of this same struct.
    out.steps = Steps(builder);
    Wire(out, tutorials);
    return out;
}

}  // namespace game
