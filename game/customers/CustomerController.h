#pragma once
// One customer standing in a counter slot. Made by the spawner from a look and one planned order, it
// walks in, shows the order on its card and its own bubble, waits while its patience drains, reacts to
// taps, sweets and a served drink, turns the judged drink and the patience left into a quality band, a
// payment fraction, a tip and a mood, pays through the game manager and walks out, handing itself back
// to the spawner. It owns its patience, its mood and its tweens; the object comes from the pool and is
// reset clean for every new order.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"
#include "game/foundation/types/Container.h"
#include "game/foundation/types/IncomeLevel.h"
#include "game/foundation/types/PatienceLevel.h"
#include "game/foundation/types/SoundType.h"
#include "game/preparation/ingredients/ISweetsReceiver.h"
#include "game/preparation/items/IServingCounter.h"
#include "game/preparation/judging/PickedDrinkRecipe.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class OrderBubble;
class PreparationSteps;
class SpeechBubble;

class CustomerController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public IServedCustomer,
                           public ISweetsReceiver {
public:
    enum class OrderQuality : int32_t {
        Perfect = 0,
        SomeMistakes = 1,
        ManyMistakes = 2,
        CompletelyWrong = 3
    };
    // How the customer takes a served drink.
    enum class Reaction { Delighted, Pleased, Content, Angry };
    // The face shown: the three waiting moods, and happy once served.
    enum class Face { Normal, Sad, Angry, Happy };
    // What a serve earns: the band, the share of the price paid, whether a tip comes on top, the reaction.
    struct ServeOutcome {
        OrderQuality band = OrderQuality::CompletelyWrong;
        float fraction = 0;
        bool tip = false;
        Reaction reaction = Reaction::Angry;
    };

    static constexpr float PRE_SERVE_NEUTRAL_THRESHOLD = 0.6f;
    static constexpr float PRE_SERVE_SAD_THRESHOLD = 0.35f;

    CustomerAppearance customerAppearance;
    float patienceMeter = 1;
    PatienceLevel patienceLevel = PatienceLevel::Medium;
    IncomeLevel incomeLevel = IncomeLevel::Medium;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* customerRectTransform = nullptr;
    engine::Image* customerImage = nullptr;
    engine::Vector2 customerInitialAnchoredPosition;
    bool isCustomerServed = false;
    bool decreaseSatisfaction =
        false;  // patience drains; also: the order shows and the customer can be served
    bool isLeaving = false;
    engine::Tween characterIdleSequence;
    engine::RectTransform* emoteRectTransform = nullptr;
    engine::CanvasGroup* emoteCanvasGroup = nullptr;
    engine::Image* emoteImage = nullptr;
    OrderBubble* orderCardBubble = nullptr;  // the card in the card slot; set and cleared by the spawner
    OrderBubble* orderCardBubbleCustomer = nullptr;
    OrderBubble* orderCardBubbleCustomerVIP = nullptr;
    engine::Tween shakeOrderCardTween;
    float shakeAmount = 5;
    PickedDrinkRecipe currentPickedDrinkDrinkRecipe;
    SpeechBubble* speechBubble = nullptr;

    // Stores the look, shows its normal face and takes the type's patience and income.
    void SetCustomerAppearance(const CustomerAppearance& appearance);
    // Takes the order onto the three views, resets the customer and plays its arrival.
    void GenerateCustomer(const PickedDrinkRecipe& order);

    bool CanBeServed() const override;
    void MarkCustomerAsServed() override { decreaseSatisfaction = false; }
    void StopDecreasingSatisfaction() override { decreaseSatisfaction = false; }
    // Judges the cup's log against the order, pays, plays the evaluation and leaves.
    void ServeOrder(const PreparationSteps& steps, Container container) override;
    void ServeOrderCard() override;
    const std::string& CustomerName() const override;
    // Half a meter of patience back, in any state.
    void ServeSweet() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    // Patience ran out: the angry reaction, then the departure.
    engine::Sequence LeaveWithoutBeingServed();

    static OrderQuality GetOrderQuality(float satisfaction);
    // The payment matrix: what a drink of that band earns at that patience.
    static ServeOutcome RateServe(OrderQuality band, float meter);
    // Patience lost per second of game time.
    static float DrainPerSecond(PatienceLevel level);

    Face face() const { return face_; }
    bool isFirstCustomerOfDay() const;

protected:
    void Update() override;

private:
    OrderBubble* OwnBubble() const;
    void ResetCustomer();
    void FadeIn();
    void FadeOut();
    void SetMeter(float value);
    void RefreshBars();
    void RefreshFace();
    void ShowFace(Face face);
    void Bounce();
    void TapPop();
    void PlayEmote(const std::string& spriteId);
    void React(Reaction reaction);
    void ProcessCustomerPayment(float fraction, bool includeTips);
    void PlayBySex(SoundType female, SoundType male) const;
    void ShowOrder();
    void StartIdle();
    // The story day's first customer talks before it orders.
    bool IsTalking() const;
    // The talk is over: the order shows, patience drains and the day's clock starts.
    void EndTalk();

    Face face_ = Face::Normal;
};

}  // namespace game
