/*
 * Keeps a cup's contents and a growing log of what was done to it, and derives its look, its spill
 * and the served result from that log. Ingredients, heat, foam and pours append entries; the
 * closest recipe for the log then picks the liquid's picture and colour. A pour is a tween that
 * raises fillAmount, and it ends through the shared session, which leads to StopPouring and the
 * Pour entry. Dragging carries the cup to a customer, who receives the log before the cup resets,
 * or back to its slot. A reset must replace the log and forget the cached recipe together.
 */
#include "game/preparation/vessels/Zimbrel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/items/IServingCounter.h"
#include "game/preparation/items/IngredientRing.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PerfectStar.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/preparation/items/TableSprites.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/pouring/PouringGauge.h"
#include "game/preparation/pouring/Samovar.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

void SetShown(engine::Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) image->gameObject().SetActive(shown);
}

// Strictly inside the zone widened by the margin: what counts as perfect for the statistics.
bool StrictlyInside(float value, float marginOfError, float greenZoneMin, float greenZoneMax) {
    // Both ends are excluded: with a zone of 0.6 to 0.8 and no margin, 0.7 counts and 0.6 does
    // not.
    return greenZoneMin - marginOfError < value && value < greenZoneMax + marginOfError;
}

}  // namespace

// ------------------------------------------------------------------------------------------- life cycle

void Zimbrel::Start() {
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    bodyImages = {zimbrelBody, zimbrelBack, zimbrelSaucer};
    // Pictures that were not assigned are dropped, so the list holds no null entries.
    std::erase(bodyImages, nullptr);
    preparationSteps = PreparationSteps(containerType);
    closestFor_ = kNotAsked;
    SetShown(sugarObj, false);
    SetShown(liquidImage, false);
    if (particleInLiquidImage != nullptr) {
        // Read before a pour can move the leaves, because ParkLeaves returns them to this height.
        particleAnchorPositionYStart = particleInLiquidImage->transform().anchoredPosition().y;
        SetShown(particleInLiquidImage, false);
    }
    SetIngredientListState(IngredientListState::Closed, true, false);
}

void Zimbrel::OnEnable() {
    Subscribe();
}

void Zimbrel::OnDisable() {
    Unsubscribe();
    // The cup's own listeners go first, then the base class does its part of the disabling.
    DraggableVessel::OnDisable();
}

void Zimbrel::Subscribe() {
    // The coffee-cup kind decides for every cup kind whether a picked ingredient opens the list.
    picked_ = GameEvents::IngredientPicked.AddListener(
        [this](const IngredientScriptableObject* ingredient) {
            if (ingredient != nullptr && ingredient->IsAllowedIn(Container::CoffeeCup)) OpenIngredientList();
        },
        this);
    dropped_ = GameEvents::IngredientDropped.AddListener(
        [this](const IngredientScriptableObject* ingredient) {
            if (ingredient != nullptr && ingredient->IsAllowedIn(Container::CoffeeCup))
                CloseIngredientList(false);
        },
        this);
    screenOpen_ = GameEvents::ScreenOpenStarted.AddListener(
        [this](ScreenID screen) { HandleScreenOpenStarted(screen); }, this);
}

// The listeners capture this cup, so they must be removed by their kept handles before it goes
// away; OnEnable registers new ones.
void Zimbrel::Unsubscribe() {
    GameEvents::IngredientPicked.RemoveListener(picked_);
    GameEvents::IngredientDropped.RemoveListener(dropped_);
    GameEvents::ScreenOpenStarted.RemoveListener(screenOpen_);
}

// Cuts the flight home short when the preparation screen opens while the cup is still on its way
// from the customers. A flight that ends by itself clears its flags before it opens the panel, so
// this handler then does nothing.
void Zimbrel::HandleScreenOpenStarted(ScreenID screenID) {
    if (screenID != ScreenID::Preparation || !_isReturningFromCustomerScreen) return;
    // Killed before the snap, so the sequence's last callback does not put the cup back and open
    // the panel a second time.
    animationSequence.Kill();
    SnapBackToOriginalSlot();
    _isReturningToOriginalPlace = false;
    _isReturningFromCustomerScreen = false;
}

void Zimbrel::ResetState() {
    ResetDragState();
    // The pour is dropped, not completed, so no Pour entry is written. If the old session still
    // ends later, EndReceive sees that it is not the cup's own and leaves the cup alone.
    _session.reset();
    isPouringInto = false;
    starSequence.Kill();
    SetShown(starImage, false);
    ingredientsIn.clear();
    SetShown(liquidImage, false);
    SetShown(sugarObj, false);
    // spillRecipe_ keeps its value, but StartSpill also asks whether the sequence is active, so a
    // killed one is built again even for the same drink.
    overpouringSequence.Kill();
    SetShown(overpouringImage, false);
    if (pouringGauge != nullptr) pouringGauge->Hide(true);
    pourTween.Kill();
    // The leaves may still be children of the liquid from the last pour; without this the next
    // drink would start with them at the wrong height.
    ParkLeaves();
    SetShown(particleInLiquidImage, false);
    if (canvasGroup != nullptr) {
        // A fade stopped halfway would leave the cup partly transparent, so its tweens are killed
        // first and the full alpha is set after.
        engine::Tweens::Kill(&canvasGroup->gameObject());
        canvasGroup->SetAlpha(1);
    }
    preparationSteps = PreparationSteps(containerType);
    // Must go with the new log. The cache compares only lengths, so after a log of three entries a
    // new one that also reached three would get the old drink.
    closestFor_ = kNotAsked;
    fillAmount = 0;
    _isReturningToOriginalPlace = false;
    _isReturningFromCustomerScreen = false;
    SetIngredientListState(IngredientListState::Closed, true, false);
}

// ------------------------------------------------------------------------------------------ what goes in

// A log only ever grows (a reset replaces it and forgets the answer), so the match of a log of the same
// length is still the match: the spill asks at every start without walking the recipes again.
const DrinkRecipeScriptableObject* Zimbrel::ClosestRecipe() const {
    const size_t entries = preparationSteps.GetStepEvents().size();
    if (closestFor_ == entries) return closest_;
    const DrinkDatabaseScriptableObject* drinks = PreparationTable::Drinks();
    // A null answer, from no match or no catalogue, is kept too and is not asked again until the
    // log grows or is reset.
    closest_ = drinks != nullptr ? preparationSteps.FindClosestMatchingRecipe(*drinks) : nullptr;
    closestFor_ = entries;
    return closest_;
}

bool Zimbrel::AddIngredient(Ingredient ingredient) {
    // Looser than AddIngredients: a single ingredient is refused only in storage, while a vessel's
    // contents need the cup in a preparation slot.
    if (itemLocation == ItemLocation::InStorage) return false;
    ingredientsIn.push_back(ingredient);
    preparationSteps.Log(Step::AddIngredient, ingredient, Container::IngredientContainer, Container::Zimbrel);
    if (ingredient == Ingredient::Mint) ShowLeaves(true);
    // Only an ingredient added singly shows the sugar and plays the drop sound; sugar that arrives
    // with a vessel's contents does neither.
    if (ingredient == Ingredient::Sugar) {
        SetShown(sugarObj, true);
        Play(SoundType::IngredientDropInWater);
    }
    // Comes after the log entry, because the recipe is matched against the log and not against
    // ingredientsIn.
    ReEvaluateContents();
    RefreshIngredientList();
    return true;
}

bool Zimbrel::AddIngredients(const std::vector<Ingredient>& ingredients) {
    // Refuses before anything is stored, so a false result means the cup is unchanged. An empty
    // list is accepted and adds no entry.
    if (itemLocation != ItemLocation::InPreparationSlot) return false;
    for (Ingredient ingredient : ingredients) {
        ingredientsIn.push_back(ingredient);
        // Each entry names the ingredient container as its source, so contents brought by a vessel
        // read the same as ingredients dropped straight into the cup.
        preparationSteps.Log(Step::AddIngredient, ingredient, Container::IngredientContainer,
                             Container::Zimbrel);
        if (ingredient == Ingredient::Mint) ShowLeaves(true);
    }
    // Asked once after the whole batch: three ingredients cost one recipe search, and no
    // in-between mix sets the liquid's look.
    ReEvaluateContents();
    RefreshIngredientList();
    return true;
}

void Zimbrel::AddHeat(float heatAmount, float marginOfError, float greenZoneMin, float greenZoneMax,
                      Container from) {
    // Only the statistics are decided here. The log receives the raw amount, margin and zone
    // whether or not the heat was perfect.
    if (StrictlyInside(heatAmount, marginOfError, greenZoneMin, greenZoneMax)) Statistics::AddPerfectHeat();
    preparationSteps.Log(Step::Heat, heatAmount, marginOfError, greenZoneMin, greenZoneMax, from,
                         Container::Zimbrel);
}

void Zimbrel::AddMilkFoam(float milkFoamAmount, Container from) {
    // A foam of 0 counts as perfect and 1 does not.
    if (milkFoamAmount < 1.0f) Statistics::AddPerfectFoam();
    preparationSteps.Log(Step::MilkFoam, milkFoamAmount, from, Container::Zimbrel);
    // Milk also gets a heat entry in the middle of its zone, 0.7 between 0.6 and 0.8, the same
    // numbers as MilkPan's heat constants; change both together. It bypasses AddHeat, so it adds
    // nothing to the perfect heat statistics.
    preparationSteps.Log(Step::Heat, 0.7f, 0.0f, 0.6f, 0.8f, from, Container::Zimbrel);
}

void Zimbrel::AddPour(float pourAmount, float marginOfError, float greenZoneMin, float greenZoneMax) {
    if (StrictlyInside(pourAmount, marginOfError, greenZoneMin, greenZoneMax)) Statistics::AddPerfectPour();
    // The source is written as the kettle whichever vessel poured, so the log cannot tell a milk
    // pour from a water pour by this entry.
    preparationSteps.Log(Step::Pour, pourAmount, marginOfError, greenZoneMin, greenZoneMax, Container::Kettle,
                         Container::Zimbrel);
}

void Zimbrel::ReEvaluateContents() {
    const DrinkRecipeScriptableObject* recipe = ClosestRecipe();
    // Without a recipe the liquid keeps its last look.
    if (recipe == nullptr || liquidImage == nullptr) return;
    switch (containerType) {
        case Container::Zimbrel:
        case Container::ZimbrelWithHandle: {
            // The two zimbrel kinds change both picture and colour, each kind with its own sprite
            // from the recipe. A sprite that cannot be found leaves the old picture but the new
            // colour still applies. The coffee kinds below keep their picture and take another
            // colour field.
            const SpriteId& id = containerType == Container::Zimbrel
                                     ? recipe->orderLiquidSpriteZimbrel
                                     : recipe->orderLiquidSpriteZimbrelWithHandle;
            if (const engine::Sprite* sprite = TableSprites::Get(id)) liquidImage->SetSprite(sprite);
            liquidImage->SetColor(recipe->liquidColorCup);
            break;
        }
        case Container::CoffeeCup:
        case Container::SaudiCoffee:
            liquidImage->SetColor(recipe->liquidColor);
            break;
        default:
            engine::Log::Warning(engine::Format("Unknown container type: {0}", containerType));
            break;
    }
}

void Zimbrel::RefreshIngredientList() {
    IngredientRing::Refresh(ingredientImages, ingredientsIn);
}

// ------------------------------------------------------------------------------------------- the leaves

void Zimbrel::ShowLeaves(bool show) {
    SetShown(particleInLiquidImage, show);
}

// Back under the liquid's parent at their resting height.
void Zimbrel::ParkLeaves() {
    if (particleInLiquidImage == nullptr || liquidImage == nullptr) return;
    engine::RectTransform& leaves = particleInLiquidImage->transform();
    // The parent changes without keeping the world position, and the height is then set
    // explicitly; only the horizontal position is carried over.
    leaves.gameObject().SetParent(liquidImage->gameObject().parent(), false);
    leaves.SetAnchoredPosition({leaves.anchoredPosition().x, particleAnchorPositionYStart});
    leavesInLiquid_ = false;
}

// ---------------------------------------------------------------------------------------------- the pour

bool Zimbrel::CanAcceptPour() {
    if (_session) {
        engine::Log::Warning("Can accept pour, there is a session");
        return false;
    }
    return true;
}

void Zimbrel::BeginReceive(PourSession& session) {
    // The vessel hands over its own shared session; keep that very one.
    if (!_session || _session.get() != &session) return;
    StartPouring();
}

void Zimbrel::EndReceive(PourSession& session) {
    // A late end from an earlier session is only logged, so it cannot stop a pour that has begun
    // since.
    if (_session.get() != &session) {
        engine::Log::Info("session changed zimbrel");
        return;
    }
    StopPouring();
    _session.reset();
}

void Zimbrel::CompleteRunningPour() {
    // Ends the pour through the session the vessel shares, not by calling StopPouring directly.
    // The local copy keeps the session alive while EndReceive resets the member; without a session
    // nothing happens.
    if (std::shared_ptr<PourSession> session = _session) session->Complete();
}

void Zimbrel::StartPouring() {
    Play(SoundType::LiquidPour);
    isPouringInto = true;
    // Judged by the log, where StopPouring writes the Pour entry. A pour that ended as Goo or
    // without a recipe wrote none, so the next one counts as the first again and starts from
    // empty.
    const bool firstPour = !preparationSteps.Exists(Step::Pour);
    if (firstPour) fillAmount = 0;
    // Paused, not killed: the next spill of the same drink replays it instead of building it again.
    overpouringSequence.DoPause();
    pourTween.Kill();
    // The time shrinks with the space left, so the liquid rises at the same average speed in every
    // pour: from 0.4 it takes 0.6 of kSecondsToFill. Reaching 1 completes the pour by itself.
    pourTween = engine::Tween::Float(*this, fillAmount, 1.0f, (1.0f - fillAmount) * kSecondsToFill,
                                     [this](float value) { FillStep(value); })
                    .OnComplete([this] { CompleteRunningPour(); });
    // Later pours do not bring the gauge up, though FillStep still feeds it their values and
    // StopPouring reads them.
    if (firstPour && pouringGauge != nullptr) {
        PouringGauge* gauge = pouringGauge;
        pourTween.OnStart([gauge] { gauge->Show(); });
    }
    SetShown(liquidImage, true);
    ReEvaluateContents();
}

void Zimbrel::FillStep(float value) {
    fillAmount = value;
    if (pouringGauge != nullptr) pouringGauge->UpdateValue(value);
    // The fill passes here at every tween step, so the second test keeps a running spill from
    // being restarted each time.
    if (fillAmount > kSpillFrom && !IsSpilling()) StartSpill();
    if (liquidImage == nullptr) return;
    engine::RectTransform& liquid = liquidImage->transform();
    const float h = liquid.rect().height;
    // The picture is full at a fill of 0.8, where d reaches 1; from there to 1 the clamp holds the
    // liquid still while the fill goes on.
    const float d = fillAmount * 1.25f;
    float y;
    // An empty cup puts the liquid a full height down and takes the leaves out of it, ready for
    // the next rise.
    if (d == 0) {
        y = -h;
        ParkLeaves();
    } else {
        // The visible share runs between the two authored percentages. With a height of 100, a
        // start of 0.2 and an end of 1, a fill of 0.4 gives d 0.5, a share of 0.6 and y at -40.
        const float shown = anchorPosStartPercentage +
                            (anchorPosEndPercentage - anchorPosStartPercentage) * engine::Mathf::Clamp01(d);
        y = -h * (1 - shown);
    }
    liquid.SetAnchoredPosition({liquid.anchoredPosition().x, y});
    if (y >= kLeavesRideFromY && !leavesInLiquid_ && particleInLiquidImage != nullptr) {
        // Once the liquid is high enough the leaves become its child and rise with it. The world
        // position is kept so they do not jump, and the flag makes this happen once until
        // ParkLeaves clears it.
        particleInLiquidImage->gameObject().SetParent(&liquidImage->gameObject(), true);
        leavesInLiquid_ = true;
    }
}

void Zimbrel::StartSpill() {
    const DrinkRecipeScriptableObject* recipe = ClosestRecipe();
    if (recipe == nullptr || overpouringImage == nullptr) return;
    engine::Image* spill = overpouringImage;
    spill->SetColor(recipe->liquidColor);
    // The same drink spills the same way again: the kept sequence restarts without being rebuilt.
    if (recipe == spillRecipe_ && overpouringSequence.IsActive()) {
        // StartPouring may have left the sequence paused, so it is both rewound and told to play.
        overpouringSequence.DoRestart();
        overpouringSequence.DoPlay();
        return;
    }
    overpouringSequence.Kill();
    spillRecipe_ = recipe;
    overpouringSequence = engine::Sequence::Create(*this);
    overpouringSequence.AppendCallback([spill] { spill->gameObject().SetActive(true); });
    for (const SpriteId& id : recipe->overpouringSprites) {
        const engine::Sprite* sprite = TableSprites::Get(id);
        // The picture and sprite are captured as values because the callback runs after this
        // method has returned. A missing sprite keeps the previous frame on screen for its
        // interval, so the timing does not change.
        overpouringSequence.AppendCallback([spill, sprite] {
            if (sprite != nullptr) spill->SetSprite(sprite);
        });
        overpouringSequence.AppendInterval(kSpillFrameSeconds);
    }
    overpouringSequence.AppendCallback([spill] { spill->gameObject().SetActive(false); });
    // A finished spill stays active instead of being removed, which is what lets the next spill of
    // the same drink reuse it.
    overpouringSequence.SetAutoKill(false);
}

void Zimbrel::StopPouring() {
    // A second end of the same pour stops here, so it cannot log the pour twice.
    if (!isPouringInto) return;
    isPouringInto = false;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SoundType::LiquidPour, true);
    if (PreparationTable* table = PreparationTable::Instance();
        table != nullptr && table->samovar != nullptr) {
        // The cup does not know which source filled it, so the tap's animation is stopped after
        // every pour.
        table->samovar->StopPourWaterAnimation();
    }
    if (pouringGauge != nullptr) pouringGauge->Hide(false);
    pourTween.Kill();
    const DrinkRecipeScriptableObject* recipe = ClosestRecipe();
    // Goo and an unmatched mix end without a star, a Pour entry or statistics.
    if (recipe == nullptr || recipe->drink == Drink::Goo) return;
    if (pouringGauge == nullptr) return;
    // Must be asked before AddPour, whose entry would make every pour look like a later one. Only
    // the first logged pour can earn the star.
    if (pouringGauge->IsInsideRange() && !preparationSteps.Exists(Step::Pour)) PlayStar();
    AddPour(pouringGauge->fillAmount, pouringGauge->marginOfError, pouringGauge->greenZoneMin,
            pouringGauge->greenZoneMax);
}

void Zimbrel::PlayStar() {
    if (starImage == nullptr) return;
    starSequence.Kill();
    starSequence = PerfectStar::Play(*this, *starImage);
}

// ------------------------------------------------------------------------------------ ingredient list

void Zimbrel::SetIngredientListState(IngredientListState state, bool isImmediate, bool skipDelay) {
    // An immediate call goes through even when the state is the same, so a reset can cut short a
    // closing that is still animating.
    if (state == _ingredientListState && !isImmediate) return;
    engine::CanvasGroup* list = rectTransformIngredientRadialGroup;
    if (state == IngredientListState::Open) {
        // A refused opening leaves the state as it was, so the list can still open once the pour
        // has ended or the first ingredient is in.
        if (isPouringInto || ingredientsIn.empty()) return;
        _ingredientListState = state;
        ingredientListOpenTween.Kill();
        if (list != nullptr)
            ingredientListOpenTween = IngredientRing::Open(*list, ingredientListOpenDuration);
        return;
    }
    _ingredientListState = IngredientListState::Closed;
    ingredientListOpenTween.Kill();
    if (list == nullptr) return;
    // The delay before closing is dropped when the caller asks for it, as the carry to the
    // customers does.
    ingredientListOpenTween = IngredientRing::Close(*list, isImmediate, ingredientListCloseDuration,
                                                    skipDelay ? 0.0f : ingredientListCloseDelay);
}

// ------------------------------------------------------------------------------------------- pointer

void Zimbrel::OnPointerDown(engine::PointerEventData&) {
    // Pressing the cup is how the player stops a pour, and the fill reached at that moment is what
    // gets judged.
    if (isPouringInto) CompleteRunningPour();
}

void Zimbrel::OnPointerEnter(engine::PointerEventData&) {
    OpenIngredientList();
}

void Zimbrel::OnPointerExit(engine::PointerEventData&) {
    PreparationTable* table = PreparationTable::Instance();
    // A carried cup can slip out from under the pointer, and that should not close its list.
    if (table != nullptr && table->IsDragging(gameObject())) return;
    CloseIngredientList(false);
}

// ------------------------------------------------------------------------------------------- dragging

void Zimbrel::BeforeDragBegins() {
    // The pour ends before the cup leaves its place, so its result is logged while the cup still
    // stands there.
    CompleteRunningPour();
}

void Zimbrel::OnDragBegan() {
    _hasOpenedCustomerPanelDuringDrag = false;
    if (!HasContents()) return;
    // Only a filled cup brings the order cards out as drop targets.
    if (IServingCounter* counter = Counter()) counter->ShowOrderCardTargets();
    showsOrderCards_ = true;
}

void Zimbrel::OnDragEnded() {
    // The flag is asked instead of the contents, because serving empties the cup and the cards
    // shown for this drag must still be hidden.
    if (!showsOrderCards_) return;
    showsOrderCards_ = false;
    if (IServingCounter* counter = Counter()) counter->HideOrderCardTargets();
}

IServingCounter* Zimbrel::Counter() {
    PreparationTable* table = PreparationTable::Instance();
    return table != nullptr ? table->servingCounter : nullptr;
}

engine::Object* Zimbrel::OrderCardUnder(engine::Object* under) {
    IServingCounter* counter = Counter();
    return counter != nullptr && under != nullptr ? counter->FindOrderCard(under) : nullptr;
}

ItemSlot* Zimbrel::DropSlotUnder(engine::Object* under) {
    engine::Object* card = OrderCardUnder(under);
    if (card != nullptr) engine::Log::Info("orderBubble: " + card->name());
    // A slot found by the base class wins; the card's own slot is only the fallback.
    if (ItemSlot* slot = DraggableVessel::DropSlotUnder(under)) return slot;
    // A card stands in its card slot, which is the customer's serving place.
    return card != nullptr && card->parent() != nullptr ? card->parent()->GetComponent<ItemSlot>() : nullptr;
}

void Zimbrel::OnDragMoved(engine::PointerEventData& data) {
    // A filled cup carried up past half the screen goes over to the customers, once per drag.
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr || !ui->IsScreenOpen(ScreenID::Preparation) || ingredientsIn.empty() ||
        _hasOpenedCustomerPanelDuringDrag || data.position.y < engine::Screen::height() * 0.5f) {
        return;
    }
    // Set before the panel opens, so further moves in the upper half do not open it again. Heights
    // count from the bottom: on a screen 1080 high the change comes at 540.
    _hasOpenedCustomerPanelDuringDrag = true;
    if (GameManager* game = GameManager::Instance()) game->OpenCustomerPanel();
    SetIngredientListState(IngredientListState::Closed, false, true);
}

void Zimbrel::OnDroppedOnPlace(ItemSlot& slot, engine::Object* under) {
    if (slot.SlotLocation() != ItemLocation::InServing) return;  // those slots are not made for cups
    // The customer's place is freed before the outcome is known, because the cup stays there in
    // neither case: it returns to its slot or to the pool.
    slot.Release(this);
    IServingCounter* counter = Counter();
    IServedCustomer* customer = counter != nullptr && under != nullptr
                                    ? counter->FindCustomer(under, OrderCardUnder(under))
                                    : nullptr;
    // An empty cup, a place without a customer and a customer who cannot be served all send the
    // cup home with a shake.
    if (!HasContents() || customer == nullptr || !customer->CanBeServed()) {
        GoBackToOriginalPlaceBeforeDragFromCustomerScreen(true);
        return;
    }
    Serve(*customer);
}

void Zimbrel::Serve(IServedCustomer& customer) {
    customer.MarkCustomerAsServed();
    engine::Log::Info("Serving to: " + customer.CustomerName());
    if (GameManager* game = GameManager::Instance()) game->SetDecreasingSatisfactionPaused(true);
    ServeZimbrelToCustomer(customer);
    // The cup is already reset and back in the pool here, so from this point only the customer may
    // be used.
    customer.ServeOrderCard();
}

void Zimbrel::ServeZimbrelToCustomer(IServedCustomer& customer) {
    customer.StopDecreasingSatisfaction();
    Play(putDownSound);
    customer.ServeOrder(preparationSteps, containerType);
    ReturnToPool();  // with a fresh log; the customer has judged the served one
}

void Zimbrel::OnDroppedOnNothing(engine::Object*) {
    UIManager* ui = UIManager::Instance();
    // The open screen picks the way home: from the customers the cup shakes and leaves through the
    // bottom edge, on the table it goes straight back without a shake.
    if (ui != nullptr && ui->IsScreenOpen(ScreenID::Customer)) {
        GoBackToOriginalPlaceBeforeDragFromCustomerScreen(true);
    } else {
        GoBackToOriginalPlaceBeforeDrag(false);
    }
}

void Zimbrel::GoBackToOriginalPlaceBeforeDragFromCustomerScreen(bool shakeBeforeGoingBack) {
    ItemSlot* slot = SlotBeforeDrag();
    // A cup with no slot to return to goes to the pool after its shake.
    if (slot == nullptr) {
        ShakeThenReturnToPool();
        return;
    }
    BeginReturn(slot->GetItemWorldPosition(*this), shakeBeforeGoingBack);
    engine::Object* layer = ItemLayer();
    // The middle of the screen, a quarter of its height below the bottom edge: on 1920 by 1080
    // that is 960, -270.
    const engine::Vector3 below{engine::Screen::width() * 0.5f, -engine::Screen::height() * 0.25f, 0};
    // The move is a local one, so the screen point is converted into the item layer's space;
    // without a layer it is used as it is.
    const engine::Vector3 point = layer != nullptr ? layer->transform().InverseTransformPoint(below) : below;
    animationSequence.Append(engine::DoLocalMove(transform(), point, 0.4f).SetEase(engine::Ease::InCubic))
        .Join(engine::DoScale(transform(), scaleBeforeDrag, 0.2f));
    _isReturningFromCustomerScreen = true;
    _isReturningToOriginalPlace = true;
    animationSequence.AppendCallback([this] {
        SnapBackToOriginalSlot();
        // Both flags are cleared before the panel opens, otherwise HandleScreenOpenStarted would
        // take the cup as still flying and snap it back again.
        _isReturningToOriginalPlace = false;
        _isReturningFromCustomerScreen = false;
        if (GameManager* game = GameManager::Instance()) game->OpenPreparationPanel();
    });
}

}  // namespace game
