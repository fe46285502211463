#pragma once
// One view of an order: the order card in its card slot above the counter, or a customer's own order
// bubble (plain or VIP). It shows the drink, its ingredients and the patience bar; cards grow while a
// filled cup is dragged and open the order popup on a click; after a serve the customer's bubble plays
// the evaluation marks. It keeps only what it shows.
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/customers/OrderIcons.h"
#include "game/foundation/types/Container.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class OrderBubblePopup;
class PreparationSteps;
class SatisfactionBar;
struct SpriteDatabaseScriptableObject;

class OrderBubble : public engine::Component,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerClickHandler {
public:
    // True only while a filled cup is dragged: then the cards enlarge on hover.
    static bool canZoom;

    engine::CanvasGroup* canvasGroup = nullptr;
    OrderIcons icons;
    bool isVisibleAtStart = false;
    engine::Sequence autoCloseSequence;
    float visibleScale = 0.4f;
    float zoomScale = 0.45f;
    float zoomDoubleScale = 0.5f;
    bool isZoomable = false;
    bool isVIP = false;
    SatisfactionBar* satisfactionBar = nullptr;
    PickedDrinkRecipe pickedDrinkRecipe;
    // The popups a click opens (set on order cards by the spawner).
    OrderBubblePopup* popup = nullptr;
    OrderBubblePopup* popupVIP = nullptr;

    void Refresh(const PickedDrinkRecipe& order);
    void Reset();
    void Show();
    void Hide();
    // The served card slides up out of its slot.
    void Serve();
    // The card's growth to zoomScale, or back to visibleScale, for the spawner's sequence.
    engine::Tween DrawCard();
    engine::Tween UnDrawCard();
    // Appends the marks of the served drink to the sequence: checks and crosses on the ingredients, the
    // drink's mark, then a heat or liquid mark, and a short pause.
    void EvaluateAndAnimate(engine::Sequence& sequence, const PreparationSteps& steps, Container container,
                            const PickedDrinkRecipe& order);

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void EvaluateRightDrink(engine::Sequence& sequence, const PreparationSteps& steps, Container container,
                            const PickedDrinkRecipe& order, const SpriteDatabaseScriptableObject& sprites);
    void EvaluateWrongDrink(engine::Sequence& sequence, bool tooLittle,
                            const SpriteDatabaseScriptableObject& sprites);
    void ZoomTo(float scale);
};

}  // namespace game
