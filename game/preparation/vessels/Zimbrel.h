#pragma once
// The serving cup, one class for every cup kind of the table (the tea glass, the glass with a handle, the
// coffee cup, the Saudi coffee cup, the Chinese cup), told apart by containerType. It holds what is put
// into it and logs every action for the judging: ingredients, a kettle's heat reading, a milk pan's foam
// reading, and at the end of each pour its own pouring-gauge reading. During a pour it fills (an empty cup
// in 5 s), raises its liquid, spills over the rim above 0.85 and shows a star for a perfect first pour. It
// drags with the table's shared protocol; carried up filled, it goes over to the customer screen and is
// served on a customer or its order card. What it decides differently is stated in the hooks below.
#include <memory>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/ScreenID.h"
#include "game/preparation/items/DraggableVessel.h"
#include "game/preparation/pouring/IPourTarget.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class DrinkRecipeScriptableObject;
class IServedCustomer;
class IServingCounter;
class IngredientScriptableObject;
class PourSession;
class PouringGauge;

class Zimbrel : public DraggableVessel,
                public IPourTarget,
                public engine::IPointerDownHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler {
public:
    enum class IngredientListState : int32_t { Closed = 0, Open = 1 };

    static constexpr float kSecondsToFill = 5.0f;
    static constexpr float kSpillFrom = 0.85f;
    static constexpr float kSpillFrameSeconds = 0.125f;
    // The liquid's height from which the mint leaves ride on it.
    static constexpr float kLeavesRideFromY = -84.99996f;

    std::vector<Ingredient> ingredientsIn;
    engine::Image* liquidImage = nullptr;
    float anchorPosStartPercentage = 0.25f;
    float anchorPosEndPercentage = 1.0f;
    engine::Image* particleInLiquidImage = nullptr;
    float particleAnchorPositionYStart = 0;
    engine::Object* sugarObj = nullptr;
    engine::Image* starImage = nullptr;  // with a canvas group
    engine::Image* overpouringImage = nullptr;
    Container containerType = Container::Zimbrel;
    PouringGauge* pouringGauge = nullptr;
    float fillAmount = 0;
    bool isPouringInto = false;
    engine::Image* zimbrelBody = nullptr;
    engine::Image* zimbrelBack = nullptr;    // may be absent
    engine::Image* zimbrelSaucer = nullptr;  // may be absent
    engine::CanvasGroup* rectTransformIngredientRadialGroup = nullptr;
    std::vector<engine::Image*> ingredientImages;  // each inside its own holder object
    float ingredientListOpenDuration = 0.3f;
    float ingredientListCloseDuration = 0.3f;
    float ingredientListCloseDelay = 0.5f;
    // The running pour; the pouring vessel sets it and calls StartPouring.
    std::shared_ptr<PourSession> _session;

    // ---- what goes in
    bool AddIngredient(Ingredient ingredient);
    bool AddIngredients(const std::vector<Ingredient>& ingredients);
    void AddHeat(float heatAmount, float marginOfError, float greenZoneMin, float greenZoneMax,
                 Container from);
    void AddMilkFoam(float milkFoamAmount, Container from);
    void AddPour(float pourAmount, float marginOfError, float greenZoneMin, float greenZoneMax);

    // ---- the pour
    bool CanAcceptPour() override;
    void BeginReceive(PourSession& session) override;
    void EndReceive(PourSession& session) override;
    void StartPouring();
    void StopPouring();
    bool IsFilling() const { return pourTween.IsActive(); }
    bool IsSpilling() const { return overpouringSequence.IsPlaying(); }

    void ResetState() override;

    void SetIngredientListState(IngredientListState state, bool isImmediate, bool skipDelay);
    IngredientListState ingredientListState() const { return _ingredientListState; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // A return from the customer screen: down below the screen, into the slot, then the table again.
    void GoBackToOriginalPlaceBeforeDragFromCustomerScreen(bool shakeBeforeGoingBack);
    // The table starting to open while the cup still drops out of the customer screen: it snaps into
    // its slot at once.
    void HandleScreenOpenStarted(ScreenID screenID);
    // The hand-over: the customer judges the cup's log and pays, and the cup goes back to the pool.
    void ServeZimbrelToCustomer(IServedCustomer& customer);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Container LogContainer() const override { return Container::Zimbrel; }
    bool HasContents() const override { return !ingredientsIn.empty(); }
    void BeforeDragBegins() override;
    void OnDragBegan() override;
    void OnDragMoved(engine::PointerEventData& data) override;
    void OnDragEnded() override;
    ItemSlot* DropSlotUnder(engine::Object* under) override;
    void OnDroppedOnPlace(ItemSlot& slot, engine::Object* under) override;
    void OnDroppedOnNothing(engine::Object* under) override;
    void OpenIngredientList() override { SetIngredientListState(IngredientListState::Open, false, false); }
    void CloseIngredientList(bool immediate) override {
        SetIngredientListState(IngredientListState::Closed, immediate, false);
    }

private:
    static IServingCounter* Counter();
    static engine::Object* OrderCardUnder(engine::Object* under);
    void Serve(IServedCustomer& customer);
    const DrinkRecipeScriptableObject* ClosestRecipe() const;
    void ReEvaluateContents();
    void RefreshIngredientList();
    void ShowLeaves(bool show);
    void ParkLeaves();
    void FillStep(float value);
    void StartSpill();
    void PlayStar();
    void CompleteRunningPour();
    void Subscribe();
    void Unsubscribe();

    engine::Tween pourTween;
    engine::Sequence overpouringSequence;
    engine::Sequence starSequence;
    engine::Tween ingredientListOpenTween;
    IngredientListState _ingredientListState = IngredientListState::Closed;
    bool _hasOpenedCustomerPanelDuringDrag = false;
    bool _isReturningToOriginalPlace = false;
    bool _isReturningFromCustomerScreen = false;
    bool showsOrderCards_ = false;  // this drag brought the order cards out
    bool leavesInLiquid_ = false;
    const DrinkRecipeScriptableObject* spillRecipe_ = nullptr;  // what the kept spill sequence shows
    static constexpr size_t kNotAsked = static_cast<size_t>(-1);
    mutable const DrinkRecipeScriptableObject* closest_ = nullptr;
    mutable size_t closestFor_ = kNotAsked;  // the log length closest_ was found for
    engine::ListenerId picked_ = 0;
    engine::ListenerId dropped_ = 0;
    engine::ListenerId screenOpen_ = 0;
};

}  // namespace game
