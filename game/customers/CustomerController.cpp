/*
 * Runs one customer at the counter from arrival to departure. GenerateCustomer stores the order,
 * resets the pooled object and starts the arrival; after that Update drains the patience meter
 * until the customer is served or walks out. Both ends pass through FadeOut, which hands the
 * customer back to the manager. Changes to the meter go through SetMeter, which redraws the bars
 * and the face. The flags decreaseSatisfaction, isLeaving and isCustomerServed decide what a tap,
 * a frame or a serve may do, and tween callbacks reach the customer through handles because it may
 * be gone when they fire.
 */
#include "game/customers/CustomerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Text.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/customers/SatisfactionBar.h"
#include "game/customers/SpeechBubble.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/day/IAchievements.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteLookup.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/Statistics.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/preparation/judging/PreparationSteps.h"

namespace game {

namespace {

using engine::Sequence;

// Looks only at the current location, so a story finished elsewhere does not count. Missing save
// data counts as not finished.
bool IsStoryFinished() {
    const GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return false;
    const auto& finished = data->storyFinishedLocations;
    return std::find(finished.begin(), finished.end(), data->location) != finished.end();
}

}  // namespace

// ------------------------------------------------------------------------------------------ the rules

CustomerController::OrderQuality CustomerController::GetOrderQuality(float satisfaction) {
    // Perfect needs exactly 1, with no tolerance: 0.999 is already SomeMistakes. The lower bounds
    // belong to the better band, so 0.75 is SomeMistakes and 0.74 is ManyMistakes.
    if (satisfaction == 1.0f) return OrderQuality::Perfect;
    if (satisfaction >= 0.75f && satisfaction < 1.0f) return OrderQuality::SomeMistakes;
    if (satisfaction > 0.0f && satisfaction < 0.75f) return OrderQuality::ManyMistakes;
    return OrderQuality::CompletelyWrong;  // 0 or below, above 1, not a number
}

// Combines the drink's quality with the patience left when it is handed over. A drink with some
// mistakes earns the full price at a meter of 0.8 but half of it at 0.5. Only a perfect drink
// served to a patient customer brings a tip, and a completely wrong one earns nothing however
// patient the customer is.
CustomerController::ServeOutcome CustomerController::RateServe(OrderQuality band, float meter) {
    const bool patient = meter >= 0.75f;
    switch (band) {
        case OrderQuality::Perfect:
            return patient ? ServeOutcome{band, 1.0f, true, Reaction::Delighted}
                           : ServeOutcome{band, 0.75f, false, Reaction::Pleased};
        case OrderQuality::SomeMistakes:
            return {band, patient ? 1.0f : 0.5f, false, Reaction::Pleased};
        case OrderQuality::ManyMistakes:
            return {band, patient ? 0.75f : 0.25f, false, Reaction::Content};
        case OrderQuality::CompletelyWrong:
            break;
    }
    return {OrderQuality::CompletelyWrong, 0.0f, false, Reaction::Angry};
}

// The meter runs from 1 to 0, so these rates give about 50, 100, 200, 400 and 800 seconds of
// waiting from Low to VeryHigh.
float CustomerController::DrainPerSecond(PatienceLevel level) {
    switch (level) {
        case PatienceLevel::Low:
            return 0.02f;
        case PatienceLevel::Medium:
            return 0.01f;
        case PatienceLevel::MediumHigh:
            return 0.005f;
        case PatienceLevel::High:
            return 0.0025f;
        case PatienceLevel::VeryHigh:
            return 0.00125f;
    }
    // A level outside the enum does not drain at all, so such a customer would wait without end.
    return 0.0f;
}

// ------------------------------------------------------------------------------------- look and order

void CustomerController::SetCustomerAppearance(const CustomerAppearance& appearance) {
    // The look is stored before ShowFace, which picks the sprite from it.
    customerAppearance = appearance;
    face_ = Face::Normal;
    ShowFace(Face::Normal);
    const CustomerPresetScriptableObject* preset = appearance.characterPreset;
    // Without a preset the patience and income levels keep the values they had before, which on a
    // pooled customer may come from an earlier one.
    if (preset == nullptr) return;
    switch (preset->customerType) {
        case CustomerType::LocalAdult:
            patienceLevel = PatienceLevel::Medium;
            incomeLevel = IncomeLevel::Medium;
            break;
        case CustomerType::LocalTeen:
        case CustomerType::Elder:
            patienceLevel = PatienceLevel::Low;
            incomeLevel = IncomeLevel::Low;
            break;
        case CustomerType::Tourist:
            patienceLevel = PatienceLevel::MediumHigh;
            incomeLevel = IncomeLevel::MediumHigh;
            break;
        case CustomerType::Businessman:
            patienceLevel = PatienceLevel::Medium;
            incomeLevel = IncomeLevel::High;
            break;
        // A VIP pays from the highest income level but has the shortest patience, about 50
        // seconds.
        case CustomerType::Vip:
            patienceLevel = PatienceLevel::Low;
            incomeLevel = IncomeLevel::VeryHigh;
            break;
    }
}

// The look must be set before this call, since the reset shows its normal face and the arrival
// chooses the bubble by customer type. The bubbles are cleared before they take the new order, so
// nothing of the last one stays. ResetCustomer has to come before FadeIn, because it records the
// resting position that the arrival moves to.
void CustomerController::GenerateCustomer(const PickedDrinkRecipe& order) {
    for (OrderBubble* view : {orderCardBubble, orderCardBubbleCustomer, orderCardBubbleCustomerVIP}) {
        if (view != nullptr) view->Reset();
    }
    currentPickedDrinkDrinkRecipe = order;
    for (OrderBubble* view : {orderCardBubble, orderCardBubbleCustomer, orderCardBubbleCustomerVIP}) {
        if (view != nullptr) view->Refresh(order);
    }
    ResetCustomer();
    FadeIn();
}

// VIPs have a bubble of their own. The result may be null if that bubble is not set, so callers
// check it.
OrderBubble* CustomerController::OwnBubble() const {
    const CustomerPresetScriptableObject* preset = customerAppearance.characterPreset;
    const bool vip = preset != nullptr && preset->customerType == CustomerType::Vip;
    return vip ? orderCardBubbleCustomerVIP : orderCardBubbleCustomer;
}

// Tests the day's running total, not this customer, so it turns false for everyone once a second
// customer has been generated. The total must already include this customer when FadeIn asks.
bool CustomerController::isFirstCustomerOfDay() const {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->Totals().customersGenerated == 1;
}

// A pooled customer carries its last life's flags and tweens: everything starts again from here.
void CustomerController::ResetCustomer() {
    // Comes first, so that no callback from an earlier arrival or departure can fire on the new
    // customer.
    engine::Tweens::Kill(&gameObject());
    characterIdleSequence.Kill();
    shakeOrderCardTween.Kill();
    decreaseSatisfaction = false;
    isLeaving = false;
    isCustomerServed = false;
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    if (emoteCanvasGroup != nullptr) {
        // The emote's tweens belong to its own object, so killing those of the customer does not
        // reach them.
        engine::Tweens::Kill(&emoteCanvasGroup->gameObject());
        emoteCanvasGroup->SetAlpha(0);
    }
    if (customerImage != nullptr) customerImage->SetColor(engine::Color::white());
    transform().SetLocalScale({1, 1, 1});
    // Whatever position the customer has now becomes its resting place. Arrival, idle bob and
    // departure are all measured from it, so the customer must already stand in its slot.
    customerInitialAnchoredPosition = transform().anchoredPosition();
    face_ = Face::Normal;
    ShowFace(Face::Normal);
    // Comes after the served flag is cleared and the face is Normal. A full meter then asks for
    // the face already shown, so there is no bounce or sound.
    SetMeter(1);
}

// ------------------------------------------------------------------------------------------- patience

void CustomerController::Update() {
    // Two switches hold the drain back: the game-wide pause and this customer's own flag, which
    // stays off during the arrival and the first talk.
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->isPlaying() || game->isDecreasingSatisfactionPaused() ||
        !decreaseSatisfaction)
        return;
    SetMeter(patienceMeter - DrainPerSecond(patienceLevel) * engine::Time::deltaTime());
    // The meter stays at 0 while the customer walks out and Update keeps running, so isLeaving
    // makes sure that the walk-out starts once.
    if (patienceMeter <= 0 && !isLeaving) LeaveWithoutBeingServed();
}

bool CustomerController::CanBeServed() const {
    // decreaseSatisfaction also tells that the arrival and any talk are over, so a drink cannot be
    // handed to a customer who is still popping in.
    return !isLeaving && decreaseSatisfaction && patienceMeter > 0;
}

// The clamp lets callers add freely: 0.7 plus 1 gives 1. The new value is stored first because
// both refreshes read it.
void CustomerController::SetMeter(float value) {
    patienceMeter = engine::Mathf::Clamp01(value);
    RefreshBars();
    RefreshFace();
}

void CustomerController::RefreshBars() {
    for (OrderBubble* view : {orderCardBubble, orderCardBubbleCustomer, orderCardBubbleCustomerVIP}) {
        if (view != nullptr && view->satisfactionBar != nullptr) {
            view->satisfactionBar->UpdateValues(patienceMeter, PRE_SERVE_NEUTRAL_THRESHOLD,
                                                PRE_SERVE_SAD_THRESHOLD);
        }
    }
    // Above the sad threshold the icon is still. An active shake is left to finish, as this runs
    // on each meter change and would otherwise restart it every frame.
    if (patienceMeter > PRE_SERVE_SAD_THRESHOLD || shakeOrderCardTween.IsActive() ||
        orderCardBubble == nullptr || orderCardBubble->icons.orderTypeImage == nullptr) {
        return;
    }
    // Restarted whenever the last one ends, so the icon trembles harder as patience runs out.
    const float strength = shakeAmount * engine::Mathf::Clamp01(1 - patienceMeter / PRE_SERVE_SAD_THRESHOLD);
    // The shake is sideways only and lasts 0.03 seconds. At the threshold its strength is 0, at
    // half the threshold it is half of shakeAmount, and at an empty meter it is all of it.
    shakeOrderCardTween = engine::DoShakeAnchorPos(orderCardBubble->icons.orderTypeImage->transform(), 0.03f,
                                                   engine::Vector2{strength, 0}, 10, 90, false, true);
}

void CustomerController::RefreshFace() {
    // Once served, the meter shows how pleased the customer is, so the same value can give another
    // face: 0.7 is Happy here but Normal while waiting. The bounce and sound are left to
    // ServeOrder and React.
    if (isCustomerServed) {
        ShowFace(patienceMeter >= 0.6f ? Face::Happy : patienceMeter >= 0.35f ? Face::Normal : Face::Angry);
        return;
    }
    // Sad covers 0.01 up to 0.6, and Angry appears only when the meter is practically empty.
    const Face waiting = patienceMeter >= 0.6f    ? Face::Normal
                         : patienceMeter >= 0.01f ? Face::Sad
                                                  : Face::Angry;
    // The meter changes every frame while it drains; without this test the bounce and the sad
    // sound would start again each time.
    if (waiting == face_) return;
    ShowFace(waiting);
    Bounce();
    if (waiting == Face::Sad) PlayBySex(SoundType::FemaleCustomerSad, SoundType::MaleCustomerSad);
}

void CustomerController::ShowFace(Face face) {
    // The face is recorded even without an image, because RefreshFace compares against it to
    // notice a change.
    face_ = face;
    if (customerImage == nullptr) return;
    const SpriteId* sprite = &customerAppearance.normal;
    if (face == Face::Sad) sprite = &customerAppearance.sad;
    if (face == Face::Angry) sprite = &customerAppearance.angry;
    if (face == Face::Happy) sprite = &customerAppearance.happy;
    // Compares the sprite itself and not the face, since a new look can need a different sprite
    // for the same face. The lookup is skipped when the right sprite is already showing.
    if (customerImage->sprite() == nullptr || customerImage->sprite()->id != *sprite) {
        customerImage->SetSprite(SpriteLookup::Find(*sprite));
    }
}

// ------------------------------------------------------------------------------------ sweets and taps

void CustomerController::ServeSweet() {
    // A sweet gives back half of the full meter: 0.3 becomes 0.8, and 0.7 stops at 1. If that
    // lifts a sad customer to 0.6 or more, the face returns to Normal with a bounce.
    Statistics::AddSweetsServed();
    SetMeter(patienceMeter + 0.5f);
}

void CustomerController::OnPointerDown(engine::PointerEventData&) {
    // A tap has one of two meanings. While the first customer is talking it moves the dialogue on,
    // and otherwise it accepts the order and opens the preparation panel. Taps on a served
    // customer or in a paused game do nothing more.
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    if (!game->isPlaying()) {
        engine::Log::Info("Game is paused");
        return;
    }
    if (isCustomerServed) return;
    engine::Log::Info(engine::Format("isStoryFinished: {0}", engine::Fmt::Bool(IsStoryFinished())));
    if (IsTalking()) {
        // A false result means there is no dialogue left to step through, so the talk ends and the
        // order appears. IsTalking has already checked that the speech bubble exists.
        if (!speechBubble->InteractWithDialogue()) EndTalk();
        return;
    }
    TapPop();
    PlayBySex(SoundType::FemaleAcceptingCustomerOrder, SoundType::MaleAcceptingCustomerOrder);
    // Lifts the game-wide pause, so patience keeps draining while the drink is being made.
    game->SetDecreasingSatisfactionPaused(false);
    game->OpenPreparationPanel();
}

// ------------------------------------------------------------------------------------------- serving

void CustomerController::ServeOrder(const PreparationSteps& steps, Container container) {
    Bounce();
    // Set before the reaction changes the meter, so that RefreshFace uses the faces of a served
    // customer.
    isCustomerServed = true;
    const GameManager* game = GameManager::Instance();
    const DrinkDatabaseScriptableObject* drinks =
        game != nullptr ? game->Settings().databases().drinkDatabase : nullptr;
    // Without the drink database nothing can be judged; the score is 0, which leads to the angry
    // reaction and no payment.
    const float satisfaction = drinks != nullptr ? steps.CalculateTotalSatisfaction(
                                                       *drinks, currentPickedDrinkDrinkRecipe, container)
                                                 : 0.0f;
    const OrderQuality band = GetOrderQuality(satisfaction);
    engine::Log::Info(engine::Format("order satisfaction: {0:N2}%", satisfaction * 100));
    if (CustomerManager* manager = CustomerManager::Instance())
        manager->NotifySpecialCustomerServed(customerAppearance, band);

    // Has to read the meter before React, which refills or empties it. Otherwise a late serve
    // would be rated as if the customer had been patient all along.
    const ServeOutcome outcome = RateServe(band, patienceMeter);
    React(outcome.reaction);
    ProcessCustomerPayment(outcome.fraction, outcome.tip);

    // The bubble adds its evaluation steps to this sequence, so the lines after it wait until the
    // player has seen the result. Without a bubble half a second stands in for it.
    Sequence served = Sequence::Create(gameObject());
    if (OrderBubble* bubble = OwnBubble()) {
        bubble->EvaluateAndAnimate(served, steps, container, currentPickedDrinkDrinkRecipe);
    } else {
        served.AppendInterval(0.5f);
    }
    if (drinks != nullptr) {
        // The achievement depends on what was actually made, found through the closest recipe, and
        // not on what was ordered.
        const DrinkRecipeScriptableObject* closest = steps.FindClosestMatchingRecipe(*drinks);
        if (closest != nullptr && closest->drink == Drink::Goo)
            IAchievements::Unlock(Achievement::ServeGooToCustomer);
    }
    served.AppendCallback([] {
        if (GameManager* g = GameManager::Instance()) g->SetDecreasingSatisfactionPaused(false);
    });
    served.Append(engine::DoScaleY(transform(), 1.05f, 0.05f));
    // The departure starts from inside the sequence, after the evaluation and a short stretch.
    served.AppendCallback([self = engine::Handle<CustomerController>(this)] {
        if (CustomerController* c = self.Get()) c->FadeOut();
    });
}

const std::string& CustomerController::CustomerName() const {
    return gameObject().name();
}

// Acts on the order card alone; the customer's own bubble is animated by ServeOrder.
void CustomerController::ServeOrderCard() {
    if (orderCardBubble != nullptr) orderCardBubble->Serve();
}

void CustomerController::React(Reaction reaction) {
    const SpriteDatabaseScriptableObject* sprites =
        GameManager::Instance() != nullptr ? GameManager::Instance()->Settings().databases().spriteDatabase
                                           : nullptr;
    // Delighted adds an emote and then falls through to Pleased, so both fill the meter and share
    // a sound. Content adds half: a served customer at 0.05 reaches 0.55 and looks Normal, while
    // one at 0.2 reaches 0.7 and looks Happy. Angry empties the meter, which gives the angry face
    // whether the customer was served or is walking out.
    switch (reaction) {
        case Reaction::Delighted:
            if (sprites != nullptr) PlayEmote(sprites->happyEmote);
            [[fallthrough]];
        case Reaction::Pleased:
            SetMeter(patienceMeter + 1);
            PlayBySex(SoundType::FemaleCustomerHappy, SoundType::MaleCustomerHappy);
            break;
        case Reaction::Content:
            SetMeter(patienceMeter + 0.5f);
            PlayBySex(SoundType::FemaleCustomerMeh, SoundType::MaleCustomerMeh);
            break;
        case Reaction::Angry:
            if (sprites != nullptr) PlayEmote(sprites->angryEmote);
            SetMeter(0);
            PlayBySex(SoundType::FemaleCustomerUpset, SoundType::MaleCustomerUpset);
            break;
    }
}

// The tip is a share of what is paid, not of the full price. At a price of 4, a fraction of 1, a
// tipping rate of 0.1 and a multiplier of 2, the customer pays 4 and tips 0.8.
void CustomerController::ProcessCustomerPayment(float fraction, bool includeTips) {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    const float price = currentPickedDrinkDrinkRecipe.GetPrice();
    float pay = price * fraction;
    float tip = pay * game->Cash().tippingPercentage() * game->Cash().TipMultiplier();
    const CalendarManager* calendar = CalendarManager::Instance();
    // Doubles both amounts before the VIP factor below, so a tipping VIP pays four times the usual
    // amount on such a day.
    if (calendar != nullptr && calendar->IsDoubleCashDay()) {
        pay *= 2;
        tip *= 2;
    }
    // The cash appears at the customer unless it has a bubble; then it appears 10 units under the
    // bubble's top edge, converted from the bubble's own space to world space.
    const engine::Vector3 here = transform().position();
    engine::Vector2 spawn{here.x, here.y};
    if (const OrderBubble* bubble = OwnBubble()) {
        const engine::RectTransform& rect = bubble->transform();
        const engine::Vector3 world = rect.TransformPoint({0, rect.rect().yMax() - 10, 0});
        spawn = {world.x, world.y};
    }
    const bool vip = customerAppearance.characterPreset != nullptr &&
                     customerAppearance.characterPreset->customerType == CustomerType::Vip;
    if (fraction <= 0) {
        engine::Log::Info("Customer refuses to pay");
    } else if (includeTips) {
        // The VIP factor applies to pay and tip alike, but only in this branch. A VIP who does not
        // tip pays the plain amount.
        const float v = vip ? 2.0f : 1.0f;
        Statistics::AddTip(tip * v);
        Statistics::AddSales(tip * v + pay * v);
        game->AddCashAmount(pay * v, tip * v, spawn + engine::Random::InsideUnitCircle() * 10.0f,
                            &gameObject());
        engine::Log::Info(
            engine::Format("pays: {0:N2}%, tips: {1}", fraction * 100, engine::Fmt::Float(tip)));
    } else {
        Statistics::AddSales(pay);
        game->AddCashAmount(pay, 0, spawn, &gameObject());
        engine::Log::Info(engine::Format("pays: {0:N2}%", fraction * 100));
    }
    // A refused drink does not count as sold.
    if (fraction > 0 && currentPickedDrinkDrinkRecipe.recipe != nullptr) {
        Statistics::AddDrinkSold(currentPickedDrinkDrinkRecipe.recipe->drink);
    }
    // Recorded for refusals too, so a fraction of 0 also enters the satisfaction figures.
    game->AddCustomerSatisfaction(fraction);
}

// ------------------------------------------------------------------------------------ arrival, leaving

void CustomerController::ShowOrder() {
    // Shows the order twice: in the customer's own bubble and on the separate order card.
    if (OrderBubble* bubble = OwnBubble()) bubble->Show();
    if (orderCardBubble != nullptr) orderCardBubble->Show();
}

void CustomerController::FadeIn() {
    // Starts one height below the resting place and squashed flat, with the alpha at 0 from
    // ResetCustomer. The customer then rises, overshoots to 1.1 in height and settles at 1 after
    // half a second.
    const float height = transform().rect().height;
    transform().SetAnchoredPosition(customerInitialAnchoredPosition - engine::Vector2{0, height});
    transform().SetLocalScale({1, 0, 1});
    Sequence arrival = Sequence::Create(gameObject());
    if (canvasGroup != nullptr) arrival.Insert(0, engine::DoFade(*canvasGroup, 1, 0.25f));
    arrival.Insert(0, engine::DoAnchorPos(transform(), customerInitialAnchoredPosition, 0.4f));
    arrival.Insert(0, engine::DoScaleY(transform(), 1.1f, 0.4f));
    arrival.Insert(0.4f, engine::DoScaleY(transform(), 1, 0.1f));
    // Must come before IsTalking, which asks whether any of the picked dialogue remains.
    if (speechBubble != nullptr) speechBubble->FindAndPickDialogue();
    if (IsTalking()) {
        arrival.InsertCallback(0, [self = engine::Handle<CustomerController>(this)] {
            if (CustomerController* c = self.Get()) c->speechBubble->Show();
        });
    } else {
        arrival.InsertCallback(0, [self = engine::Handle<CustomerController>(this)] {
            if (CustomerController* c = self.Get()) c->ShowOrder();
        });
        // The day's clock starts with the first customer. If that customer talks, EndTalk starts
        // it instead, so the story takes no time from the day.
        if (isFirstCustomerOfDay()) {
            if (GameManager* game = GameManager::Instance()) game->SetTimeProgressing(true);
        }
    }
    // All arrival tweens have ended by 0.5 seconds, so the bob does not fight them over the
    // position. Patience starts draining now unless there is a talk, in which case it waits for
    // EndTalk.
    arrival.InsertCallback(0.5f, [self = engine::Handle<CustomerController>(this)] {
        CustomerController* c = self.Get();
        if (c == nullptr) return;
        c->StartIdle();
        if (!c->IsTalking()) c->decreaseSatisfaction = true;
        c->PlayBySex(SoundType::FemaleCustomerHello, SoundType::MaleCustomerHello);
    });
}

// All four conditions must hold, so a talk needs a speech bubble, the day's first customer,
// dialogue left to say and a story not yet finished at this location.
bool CustomerController::IsTalking() const {
    return speechBubble != nullptr && isFirstCustomerOfDay() && speechBubble->IsDialogueRemaining() &&
           !IsStoryFinished();
}

// Does what the arrival left out for a talking customer: shows the order, starts the drain and
// lets the day's clock run.
void CustomerController::EndTalk() {
    ShowOrder();
    decreaseSatisfaction = true;
    if (GameManager* game = GameManager::Instance()) game->SetTimeProgressing(true);
}

void CustomerController::StartIdle() {
    // The bob is measured from the recorded resting height and not the current one, so restarting
    // it does not make the customer sink.
    characterIdleSequence.Kill();
    characterIdleSequence = engine::DoAnchorPosY(transform(), customerInitialAnchoredPosition.y - 2, 1)
                                .SetLoops(-1, engine::LoopType::Yoyo);
}

// The flag is set at once, while the reaction and departure follow through the sequence, so the
// next Update and CanBeServed already see a leaving customer. The order card stays up until
// FadeOut hides it. The sequence is returned so that a caller can follow the walk-out.
engine::Sequence CustomerController::LeaveWithoutBeingServed() {
    isLeaving = true;
    for (OrderBubble* bubble : {orderCardBubbleCustomer, orderCardBubbleCustomerVIP}) {
        if (bubble != nullptr) bubble->Hide();
    }
    Sequence leave = Sequence::Create(gameObject());
    leave.InsertCallback(0, [self = engine::Handle<CustomerController>(this)] {
        if (CustomerController* c = self.Get()) c->React(Reaction::Angry);
    });
    leave.Insert(0.5f, engine::DoScaleY(transform(), 1.05f, 0.05f));
    // Fires as the stretch ends, at 0.5 + 0.05 seconds. Only customers who walk out are added to
    // customersLeft, because served ones reach FadeOut by another way.
    leave.InsertCallback(0.55f, [self = engine::Handle<CustomerController>(this)] {
        CustomerController* c = self.Get();
        if (c == nullptr) return;
        const bool first = c->isFirstCustomerOfDay();
        c->FadeOut();
        if (GameManager* game = GameManager::Instance()) ++game->Totals().customersLeft;
        if (CustomerManager* manager = CustomerManager::Instance(); manager != nullptr && first) {
            manager->FirstCustomerLeaves();
        }
    });
    return leave;
}

void CustomerController::FadeOut() {
    // The bob moves the same position as the departure, so it has to stop first.
    characterIdleSequence.Kill();
    if (emoteRectTransform != nullptr) emoteRectTransform->SetLocalScale({0, 0, 1});
    if (emoteCanvasGroup != nullptr) emoteCanvasGroup->SetAlpha(0);
    const float height = transform().rect().height;
    Sequence departure = Sequence::Create(gameObject());
    departure.InsertCallback(0.15f, [self = engine::Handle<CustomerController>(this)] {
        CustomerController* c = self.Get();
        if (c == nullptr) return;
        for (OrderBubble* view :
             {c->orderCardBubbleCustomer, c->orderCardBubbleCustomerVIP, c->orderCardBubble}) {
            if (view != nullptr) view->Hide();
        }
    });
    // All parts start together at 0.15 seconds. Fade and squash end at 0.65 and the slide down at
    // 0.9, so the customer is already invisible for the last stretch.
    if (canvasGroup != nullptr) departure.Insert(0.15f, engine::DoFade(*canvasGroup, 0, 0.5f));
    departure.Insert(
        0.15f, engine::DoAnchorPos(transform(), customerInitialAnchoredPosition - engine::Vector2{0, height},
                                   0.75f));
    departure.Insert(0.15f, engine::DoScaleY(transform(), 0, 0.5f));
    // Runs when the slide ends, 0.15 + 0.75 seconds in. The first-customer test is made before
    // CleanCustomer takes the customer over, and that call comes last.
    departure.InsertCallback(0.9f, [self = engine::Handle<CustomerController>(this)] {
        CustomerController* c = self.Get();
        CustomerManager* manager = CustomerManager::Instance();
        if (c == nullptr || manager == nullptr) return;
        if (c->isFirstCustomerOfDay()) manager->FirstCustomerLeaves();
        manager->CleanCustomer(*c);
    });
}

// -------------------------------------------------------------------------------- small animations

void CustomerController::Bounce() {
    // Returns to normal scale first, so a bounce that cuts into another one does not start from a
    // half-stretched shape.
    transform().SetLocalScale({1, 1, 1});
    Sequence bounce = Sequence::Create(gameObject());
    bounce.Append(engine::DoScaleY(transform(), 1.1f, 0.125f));
    bounce.Append(engine::DoScaleY(transform(), 1, 0.075f));
}

void CustomerController::TapPop() {
    // Unlike Bounce, this grows both width and height, which sets an answer to a tap apart from a
    // change of mood.
    transform().SetLocalScale({1, 1, 1});
    Sequence pop = Sequence::Create(gameObject());
    pop.Append(engine::DoScale(transform(), 1.1f, 0.1f));
    pop.Append(engine::DoScale(transform(), 1, 0.1f));
}

void CustomerController::PlayEmote(const std::string& spriteId) {
    if (emoteImage == nullptr || emoteCanvasGroup == nullptr || emoteRectTransform == nullptr) return;
    emoteImage->SetSprite(SpriteLookup::Find(spriteId));
    // An earlier emote may still have its fade-out waiting at 1.2 seconds, which would hide the
    // new one too soon. The new emote is fully visible from 0.1 to 1.2 seconds and gone at 1.3.
    engine::Tweens::Kill(&emoteCanvasGroup->gameObject());
    Sequence emote = Sequence::Create(emoteCanvasGroup->gameObject());
    emote.Insert(0, engine::DoFade(*emoteCanvasGroup, 1, 0.1f));
    emote.Insert(0, engine::DoScale(*emoteRectTransform, 1.1f, 0.1f));
    emote.Insert(0.1f, engine::DoScale(*emoteRectTransform, 1, 0.1f));
    emote.Insert(1.2f, engine::DoFade(*emoteCanvasGroup, 0, 0.1f));
}

void CustomerController::PlayBySex(SoundType female, SoundType male) const {
    SoundManager* sound = SoundManager::Instance();
    const CustomerPresetScriptableObject* preset = customerAppearance.characterPreset;
    // The voice comes from the preset, so a customer without one stays silent.
    if (sound == nullptr || preset == nullptr) return;
    sound->PlaySound(preset->sex == Sex::Female ? female : male);
}

}  // namespace game
