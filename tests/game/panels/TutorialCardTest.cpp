// The tutorial card driven by the queue: the game paused while it shows and resumed when it closes, its
// content per page, next on the last page and close from any page completing the tutorial, the cross-fade
// to the next tutorial waiting, and a page that cannot be found hiding the card at once.
#include <gtest/gtest.h>

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/DayFixture.h"
#include "game/day/TutorialManager.h"
#include "game/panels/TutorialUIController.h"

namespace game {
namespace {

using T = TutorialID;

const engine::Sprite kFirstPicture{};
const engine::Sprite kSecondPicture{};

class TutorialCardTest : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        engine::Object* root = engine::Object::Create("TutorialCard", canvas);
        root->SetActive(false);
        group = root->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        card = root->AddComponent<TutorialUIController>();
        card->titleText = Localised("Title", *root);
        card->explanationText = Localised("Explanation", *root);
        card->tutorialImage = engine::Object::Create("Picture", root)->AddComponent<engine::Image>();
        card->nextButton = engine::Object::Create("Next", root)->AddComponent<engine::Button>();
        card->closeButton = engine::Object::Create("Close", root)->AddComponent<engine::Button>();
        root->SetActive(true);

        queue = TutorialManager::Instance();
        queue->uiController = card;
        TutorialStep orders{T::ExplainCustomerCardsAndTakingOrders, "Orders/Title", {}, 1, true};
        orders.pages = {{&kFirstPicture, "Orders/Page1"}, {&kSecondPicture, "Orders/Page2"}};
        TutorialStep tea{
            T::ExplainPreparingTeaThenServing, "Tea/Title", {{&kSecondPicture, "Tea/Page1"}}, 0, true};
        TutorialStep empty{T::ExplainWashing, "Washing/Title", {}, 0, true};
        queue->steps = {orders, tea, empty};
        RunDay();
        ASSERT_TRUE(game->isPlaying());
    }

    engine::Text* Localised(const char* name, engine::Object& parent) {
        engine::Object* object = engine::Object::Create(name, &parent);
        auto* text = object->AddComponent<engine::Text>();
        object->AddComponent<engine::LocalizedText>();
        return text;
    }
    static std::string TermOf(engine::Text* text) {
        return text->gameObject().GetComponent<engine::LocalizedText>()->term();
    }
    void Fade() { headless.Step(20); }  // past the 0.2 s fades

    engine::CanvasGroup* group = nullptr;
    TutorialUIController* card = nullptr;
    TutorialManager* queue = nullptr;
};

TEST_F(TutorialCardTest, PausesTheGameWhileShownAndNextOnTheLastPageCompletes) {
    queue->Enqueue(T::ExplainCustomerCardsAndTakingOrders, false);
    EXPECT_FALSE(game->isPlaying());
    Fade();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);  // the fade runs while the game is paused
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(TermOf(card->titleText), "Orders/Title");
    EXPECT_EQ(TermOf(card->explanationText), "Orders/Page1");
    EXPECT_EQ(card->tutorialImage->sprite(), &kFirstPicture);

    card->nextButton->onClick().Invoke();
    EXPECT_EQ(TermOf(card->explanationText), "Orders/Page2");
    EXPECT_EQ(card->tutorialImage->sprite(), &kSecondPicture);
    EXPECT_FALSE(game->isPlaying());

    card->nextButton->onClick().Invoke();  // the last page
    EXPECT_TRUE(Data().tutorialData.IsCompleted(T::ExplainCustomerCardsAndTakingOrders));
    EXPECT_TRUE(game->isPlaying());
    EXPECT_FALSE(queue->isTutorialOpen);
    Fade();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(TutorialCardTest, CloseCompletesFromAnyPageAndCrossFadesToTheNextWaiting) {
    queue->Enqueue(T::ExplainPreparingTeaThenServing, false);
    queue->Enqueue(T::ExplainCustomerCardsAndTakingOrders, false);
    Fade();
    EXPECT_EQ(card->lastTutorial(), T::ExplainPreparingTeaThenServing);

    card->closeButton->onClick().Invoke();
    EXPECT_TRUE(Data().tutorialData.IsCompleted(T::ExplainPreparingTeaThenServing));
    EXPECT_FALSE(game->isPlaying());  // the next card keeps the game paused
    headless.Step(6);
    EXPECT_LT(group->alpha(), 1.0f);  // fading out before the content changes
    EXPECT_EQ(TermOf(card->titleText), "Tea/Title");
    Fade();
    Fade();
    EXPECT_EQ(card->lastTutorial(), T::ExplainCustomerCardsAndTakingOrders);
    EXPECT_EQ(TermOf(card->titleText), "Orders/Title");
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    card->closeButton->onClick().Invoke();  // from its first page of two
    EXPECT_TRUE(Data().tutorialData.IsCompleted(T::ExplainCustomerCardsAndTakingOrders));
    EXPECT_TRUE(game->isPlaying());
}

TEST_F(TutorialCardTest, APageThatCannotBeFoundHidesTheCardAtOnceAndResumes) {
    EXPECT_FALSE(queue->Enqueue(T::ExplainWashing, false));  // a tutorial without pages is never queued
    EXPECT_TRUE(game->isPlaying());

    queue->Enqueue(T::ExplainPreparingTeaThenServing, false);
    Fade();
    queue->steps[1].pages.clear();
    card->RefreshFromManager();
    EXPECT_TRUE(game->isPlaying());
    EXPECT_FALSE(card->isVisible());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace game
