#pragma once
// Puts customers at the counter. It owns the counter slots and the order-card slots, the customers now
// standing there, the choice of each newcomer's look (the rival who opens a story day, no-repeat bags of
// general and city presets, the special China customer), the spawn loop that fills free slots during the
// day, the hand-back through which the last departure after the day's end closes the day, and the
// enlarging of the order cards while a filled cup is dragged, and which customer a dropped cup reaches.
// It owns the crowd behind the counter, which the loop grows and promotes from.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/customers/BackgroundCrowd.h"
#include "game/customers/CustomerController.h"
#include "game/customers/PresetBag.h"
#include "game/day/ICustomerFlow.h"
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/preparation/items/IServingCounter.h"

namespace engine {
class Object;
struct Prefab;
}  // namespace engine

namespace game {

class OrderBubble;
class OrderBubblePopup;

class CustomerManager : public Singleton<CustomerManager>, public ICustomerFlow, public IServingCounter {
public:
    // The customers at the counter, in creation order.
    std::vector<CustomerController*> customerDataQueue;
    const engine::Prefab* customerPrefab = nullptr;           // templates outlive the pool
    std::vector<engine::Object*> customerSlotRectTransforms;  // free when childless
    const engine::Prefab* orderCardPrefab = nullptr;
    const engine::Prefab* orderCardVIPPrefab = nullptr;
    std::vector<engine::Object*> orderCardSlotRectTransforms;  // card slot i belongs to counter slot i
    float spawnCheckIntervalMin = 0.3f;
    float spawnCheckIntervalMax = 1;
    // Unset: the customer database's.
    const CustomerPresetScriptableObject* rivalCharacterPresetScriptableObject = nullptr;
    const CustomerPresetScriptableObject* chinaSpecialCustomerPresetScriptableObject = nullptr;
    // The popups a click on an order card opens; hidden at every day's reset.
    OrderBubblePopup* orderBubblePopup = nullptr;
    OrderBubblePopup* orderBubblePopupVIP = nullptr;

    bool generateCustomers = false;
    PresetBag polledGeneralPresets;
    PresetBag polledCulturalPresets;
    engine::Sequence cardDrawingSequence;
    BackgroundCrowd crowd{*this};

    // The day's first customer in the first free slot. When none can be made (no order, no look, no
    // slot), the day cannot run: its clock ends at once and the empty counter closes it.
    void GenerateFirstCustomer() override;
    void StopGeneratingCustomers() override;
    void StartCrowdLeaveSequence() override { crowd.StartCrowdLeaveSequence(); }
    // The day's reset of the counter: the crowd goes back to the pool and both order popups close.
    void ClearCrowdOccupants() override;
    bool HasCustomersAtCounter() const override { return !customerDataQueue.empty(); }

    // The day's first customer is leaving: from now on the spawn loop fills the counter.
    void FirstCustomerLeaves() { AllowGeneratingCustomers(); }
    // Starts the spawn loop while the clock runs; its first check comes on the next frame.
    void AllowGeneratingCustomers();
    // A departed customer: back to the pool with its card; the last one after the day's end closes it.
    void CleanCustomer(CustomerController& customer);
    void NotifySpecialCustomerServed(const CustomerAppearance& appearance,
                                     CustomerController::OrderQuality band);
    // The order cards grow one after another while a filled cup is dragged, and shrink back after.
    void DrawOrderCards();
    void UnDrawOrderCards();

    // ---- serving (a filled cup carried over the counter)
    void ShowOrderCardTargets() override;
    void HideOrderCardTargets() override;
    engine::Object* FindOrderCard(engine::Object* under) const override;
    IServedCustomer* FindCustomer(engine::Object* under, engine::Object* card) const override;
    // The customer standing at the counter slot that the card slot belongs to, or null.
    CustomerController* CustomerAtCardSlot(const engine::Object* cardSlot) const;

    // A look for a new crowd member, or none when every eligible preset is in use.
    std::optional<CustomerAppearance> GetCrowdCustomerAppearance();
    bool ShouldShowAngryForSpecialCustomerInCrowd(const CustomerAppearance& appearance) const;
    // A new customer with the next planned order in the first free slot; nullptr (with a warning) when
    // there is no free slot or no order to give.
    CustomerController* CreateCustomerInSlot(const CustomerAppearance& appearance);
    // The look of the next new customer: the rival on a story day's first, else a pool draw.
    std::optional<CustomerAppearance> ResolveNewCustomerAppearance();
    // The first counter slot without a child, or -1.
    int FreeSlotIndex() const;

protected:
    void Update() override;

private:
    // Every card grows to its zoom scale (or shrinks back), one after another.
    void PlayCardSequence(bool grow);
    void ScheduleTick(float delay);
    void SpawnCheckTick();
    void SpawnCheck();
    bool IsStoryAppearanceDay() const;
    std::optional<CustomerAppearance> RivalAppearance() const;
    std::optional<CustomerAppearance> PoolAppearance();
    bool IsInUse(const CustomerPresetScriptableObject* preset) const;
    OrderBubble* PlaceOrderCard(size_t slotIndex, bool vip);
    const CustomerPresetScriptableObject* Rival() const;
    const CustomerPresetScriptableObject* ChinaSpecial() const;
    static CustomerAppearance AppearanceOf(const CustomerPresetScriptableObject& preset, int variation);
    static CustomerAppearance RandomAppearanceOf(const CustomerPresetScriptableObject& preset);

    bool tickPending_ = false;
    float tickDueAt_ = 0;
    int64_t tickScheduledFrame_ = -1;
    bool warnedEmptyGeneralPool_ = false;
};

}  // namespace game
