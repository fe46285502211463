// The order views: icons never past the last one, the patience bar's colours and moods, and the cards'
// hover zoom and popup.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/customers/CounterFixture.h"
#include "game/customers/OrderBubblePopup.h"
#include "game/customers/SatisfactionBar.h"

namespace game::testing {
namespace {

class OrderViewsTest : public CounterFixture {};

// The order has seven ingredients, the tea's two primaries followed by five extras, while the card
// has five icons. Images 0 and 1 therefore show the primaries and 2 to 4 the first three extras,
// and the last two ingredients have no icon.
TEST_F(OrderViewsTest, AnOrderLongerThanTheIconsShowsItsFirstOnes) {
    StartDayWithFirstCustomer();
    PickedDrinkRecipe order =
        judging.Order(judging.tea, {Ingredient::Cardamom, Ingredient::CinnamomumStick, Ingredient::Mint,
                                    Ingredient::Saffron, Ingredient::Flower});
    ASSERT_EQ(order.allIngredients.size(), 7u);
    OrderBubble& card = *First().orderCardBubble;
    ASSERT_EQ(card.icons.addOnsImages.size(), 5u);
    card.Reset();
    card.Refresh(order);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(card.icons.addOnsSlot[i]->activeSelf());
        EXPECT_EQ(Shown(card.icons.addOnsImages[i]),
                  "card_" + engine::Fmt::Enum(order.allIngredients[i]->ingredient));
    }
    // The evaluation of such an order marks the five icons it has: the tea's two primaries are in the
    // cup, the extras it asked for are not.
    engine::Sequence marks = engine::Sequence::Create(card.gameObject());
    // The marks are added to a sequence on the card's own object, so they appear as time runs;
    // four seconds are stepped before the icons are read again.
    card.EvaluateAndAnimate(marks, Tea(), Container::Zimbrel, order);
    Seconds(4);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Shown(card.icons.addOnsImages[i]), i < 2 ? "ui/checkmark" : "ui/cross");
}

// One bar is driven through falling values, so each row starts from the state the row before it
// left.
TEST_F(OrderViewsTest, PatienceBarColoursAndMoods) {
    engine::Object* bar = engine::Object::Create("Bar", canvas);
    auto* view = bar->AddComponent<SatisfactionBar>();
    view->satisfactionBarFillImage = engine::Object::Create("Fill", bar)->AddComponent<engine::Image>();
    view->satisfactionEmojiImage = engine::Object::Create("Emoji", bar)->AddComponent<engine::Image>();
    view->cardPopEmojiImage = engine::Object::Create("Pop", bar)->AddComponent<engine::Image>();
    view->showEmoji = true;
    sprites.satisfactionSpriteHappy = "ui/satisfaction_happy";
    sprites.satisfactionSpriteNeutral = "ui/satisfaction_neutral";
    sprites.satisfactionSpriteAngry = "ui/satisfaction_angry";
    // The thresholds have to be in place before the first step, because the bar builds its colours
    // when it starts. The later calls pass 0.6 and 0.35, which decide the mood but leave those
    // colours as they are.
    view->UpdateValues(1, CustomerController::PRE_SERVE_NEUTRAL_THRESHOLD,
                       CustomerController::PRE_SERVE_SAD_THRESHOLD);
    headless.Step();  // the bar starts: its colours are set from the thresholds it holds now

    const engine::Color halfway = engine::Color::Lerp(view->angryColor, view->neutralColor, 0.5f);
    // Both limits are checked around 0.6 and 0.35: 0.6 itself is still happy, 0.5 is neutral and
    // 0.325 is angry. The pop emoji lags behind the mood: at 0.325 it still shows the neutral face
    // popped at 0.5, and it turns angry only by 0.005. Reordering the rows would change what it is
    // expected to show.
    struct Case {
        float value;
        const char* mood;
        const char* popped;  // what the pop emoji shows afterwards
    } cases[] = {
        {1.0f, "ui/satisfaction_happy", ""},
        {0.6f, "ui/satisfaction_happy", ""},
        {0.5f, "ui/satisfaction_neutral", "ui/satisfaction_neutral"},
        {0.325f, "ui/satisfaction_angry", "ui/satisfaction_neutral"},
        {0.005f, "ui/satisfaction_angry", "ui/satisfaction_angry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        view->UpdateValues(c.value, 0.6f, 0.35f);
        EXPECT_EQ(view->satisfactionBarFillImage->fillAmount(), c.value);
        EXPECT_EQ(Shown(view->satisfactionEmojiImage), c.mood);
        EXPECT_EQ(Shown(view->cardPopEmojiImage), c.popped);
    }
    // The last row left the bar at 0.005, so it is moved back to 0.325, where the fill should be
    // half way between angryColor and neutralColor, within 0.001 on each channel.
    view->UpdateValues(0.325f, 0.6f, 0.35f);
    const engine::Color shown = view->satisfactionBarFillImage->color();
    EXPECT_NEAR(shown.r, halfway.r, 1e-3f);
    EXPECT_NEAR(shown.g, halfway.g, 1e-3f);
    EXPECT_NEAR(shown.b, halfway.b, 1e-3f);
}

TEST_F(OrderViewsTest, CardsZoomOnHoverOnlyWhileACupIsDraggedAndAClickOpensThePopup) {
    StartDayWithFirstCustomer();
    OrderBubble& card = *First().orderCardBubble;
    engine::PointerEventData pointer;
    const float rest = card.transform().localScale().x;
    EXPECT_FLOAT_EQ(rest, card.visibleScale);
    // The pointer enters while canZoom is still false, so the scale must be unchanged after the
    // wait.
    card.OnPointerEnter(pointer);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, rest);  // no cup in the hand
    // canZoom is static and shared by every card, so the test has to set it back to false below,
    // or tests that run later in the same process would start with zooming on.
    OrderBubble::canZoom = true;
    manager->DrawOrderCards();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, card.zoomScale);
    // Drawing the cards has already raised this one to zoomScale; hovering adds a second step to
    // zoomDoubleScale, and leaving drops it back to zoomScale rather than to its resting size.
    card.OnPointerEnter(pointer);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, card.zoomDoubleScale);
    card.OnPointerExit(pointer);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, card.zoomScale);
    OrderBubble::canZoom = false;
    manager->UnDrawOrderCards();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, card.visibleScale);

    OrderBubblePopup& popup = *manager->orderBubblePopup;
    // The click is made with zooming off again, so opening the popup does not depend on a dragged
    // cup. The popup blocks raycasts while open and must stop once a press on it has closed it, or
    // it would keep taking input meant for the counter.
    card.OnPointerClick(pointer);
    Seconds(0.4f);
    EXPECT_EQ(Shown(popup.icons.orderTypeImage), "recipes/tea");
    EXPECT_TRUE(popup.gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    popup.OnPointerDown(pointer);
    Seconds(0.4f);
    EXPECT_FALSE(popup.gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts());
}

}  // namespace
}  // namespace game::testing
