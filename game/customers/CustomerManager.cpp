/*
 * Fills and empties the counter from a tick counted in Update. A check fills the first free slot,
 * from the crowd if it can and otherwise with a new look, or lets the crowd grow by one when the
 * counter is full. A new customer gets a look, an order and a card, and joins customerDataQueue,
 * which the look choice, the card animation and the cup drop read. Looks depend on
 * customersGenerated, so a look must be resolved before creation raises that count. CleanCustomer
 * undoes the placement and opens the end of day once the counter is empty, the clock stopped and
 * spawning off.
 */
#include "game/customers/CustomerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Text.h"
#include "game/customers/OrderBubble.h"
#include "game/customers/OrderBubblePopup.h"
#include "game/customers/OrderQueueManager.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/DialogueDatabaseScriptableObject.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

using Presets = PresetBag::Presets;

// Null without a game manager or without a customer database; callers then produce no look rather
// than failing.
const CustomerDatabaseScriptableObject* Database() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().customerDatabase : nullptr;
}

// Falls back to Erbil when no save data is loaded, so the city filters still have a value to
// compare with.
Location CurrentCity() {
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? data->location : Location::Erbil;
}

// Clears the local rotation, offset and scale a pooled object may still carry from its last use,
// so it sits exactly on its slot.
void PlaceAtSlotOrigin(engine::Object& object, float scale) {
    object.transform().SetLocalRotationZ(0);
    object.transform().SetAnchoredPosition({0, 0});
    object.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace

// ------------------------------------------------------------------------------------------ the loop

void CustomerManager::GenerateFirstCustomer() {
    // An empty look skips creation, so a missing look and a failed creation both fall through to
    // the same ending.
    std::optional<CustomerAppearance> appearance = ResolveNewCustomerAppearance();
    if (appearance && CreateCustomerInSlot(*appearance) != nullptr) return;
    engine::Log::Warning("CustomerManager: the day's first customer cannot come; the day ends unserved");
    if (GameManager* game = GameManager::Instance()) game->EndDay();
}

// Does nothing once the clock has stopped, so a first customer leaving after closing time cannot
// restart the loop. A repeated call keeps the tick already pending instead of bringing it forward.
void CustomerManager::AllowGeneratingCustomers() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr || !game->isTimeProgressing()) return;
    generateCustomers = true;
    if (!tickPending_) ScheduleTick(0);
}

// Both flags matter: clearing the pending one drops the waiting tick, and clearing the other keeps
// a check already running from booking the next. Customers at the counter stay until they leave.
void CustomerManager::StopGeneratingCustomers() {
    tickPending_ = false;
    generateCustomers = false;
}

// The spawn tick is a delayed call counted here rather than a timer: it comes every second or so all day
// long, and a timer would be a fresh allocation each time.
void CustomerManager::ScheduleTick(float delay) {
    // There is one pending tick at most; scheduling again overwrites its due time and frame.
    tickPending_ = true;
    tickDueAt_ = engine::Time::time() + delay;
    tickScheduledFrame_ = engine::Time::frameCount();
}

void CustomerManager::Update() {
    // Due on a later frame than the one that asked, even with no delay.
    if (!tickPending_ || engine::Time::time() < tickDueAt_ ||
        engine::Time::frameCount() == tickScheduledFrame_)
        return;
    // Cleared before the check runs, because the check books the next tick by setting it again;
    // clearing it afterwards would end the loop after one round.
    tickPending_ = false;
    SpawnCheckTick();
}

void CustomerManager::SpawnCheckTick() {
    // The flag is read after the check, so a stop called during it is respected. The random delay
    // is drawn anew for the next round, between 0.3 and 1 second with the default limits.
    SpawnCheck();
    if (generateCustomers) ScheduleTick(engine::Random::Range(spawnCheckIntervalMin, spawnCheckIntervalMax));
}

// Does one thing per tick at most: a promotion, a newcomer or one more crowd member.
void CustomerManager::SpawnCheck() {
    const GameManager* game = GameManager::Instance();
    if (!generateCustomers || game == nullptr) return;
    // Holds the loop back until the day's first customer has been served or has left. With both
    // totals at 0 the other slots stay empty, even if spawning is already allowed.
    if (game->Totals().customersServed <= 0 && game->Totals().customersLeft <= 0) return;
    const int slot = FreeSlotIndex();
    if (slot >= 0) {
        // Someone from the crowd steps forward before a new look is drawn. A free slot ends the
        // check here even if nobody could be made, so the crowd grows only while the counter is
        // full.
        if (crowd.TryPromoteCrowdAppearanceToSlot(slot)) return;
        if (std::optional<CustomerAppearance> appearance = ResolveNewCustomerAppearance()) {
            CreateCustomerInSlot(*appearance);
        }
        return;
    }
    // The target covers the layers together. With a target of 5 and 3 members, two checks with a
    // full counter are needed to reach it, one member each.
    int members = 0;
    for (int layer = 0; layer < BackgroundCrowd::kLayers; ++layer) members += crowd.CountOccupants(layer);
    if (members < crowd.GetTargetCrowdDensity()) crowd.SpawnCustomerIntoEmptyAnchor();
}

// Occupancy is read from the object tree, not from customerDataQueue: a slot is taken as long as
// anything is parented to it. Null entries are skipped, and the lowest free index wins.
int CustomerManager::FreeSlotIndex() const {
    for (size_t i = 0; i < customerSlotRectTransforms.size(); ++i) {
        const engine::Object* slot = customerSlotRectTransforms[i];
        if (slot != nullptr && slot->childCount() == 0) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------------------- appearances

const CustomerPresetScriptableObject* CustomerManager::Rival() const {
    // A preset set on the manager overrides the database's; the result can still be null when
    // neither is set.
    if (rivalCharacterPresetScriptableObject != nullptr) return rivalCharacterPresetScriptableObject;
    const CustomerDatabaseScriptableObject* database = Database();
    return database != nullptr ? database->rivalPreset : nullptr;
}

const CustomerPresetScriptableObject* CustomerManager::ChinaSpecial() const {
    if (chinaSpecialCustomerPresetScriptableObject != nullptr)
        return chinaSpecialCustomerPresetScriptableObject;
    const CustomerDatabaseScriptableObject* database = Database();
    return database != nullptr ? database->chinaSpecialPreset : nullptr;
}

// An index outside the variations, such as -1, gives an appearance with the preset but no faces
// assigned. The appearance keeps a pointer to the preset, so the preset must outlive it.
CustomerAppearance CustomerManager::AppearanceOf(const CustomerPresetScriptableObject& preset,
                                                 int variation) {
    CustomerAppearance appearance;
    appearance.characterPreset = &preset;
    if (variation >= 0 && static_cast<size_t>(variation) < preset.characterVariations.size()) {
        const CharacterVariation& look = preset.characterVariations[static_cast<size_t>(variation)];
        appearance.angry = look.angry;
        appearance.happy = look.happy;
        appearance.normal = look.normal;
        appearance.sad = look.sad;
    }
    return appearance;
}

CustomerAppearance CustomerManager::RandomAppearanceOf(const CustomerPresetScriptableObject& preset) {
    const int count = static_cast<int>(preset.characterVariations.size());
    // A preset without variations passes -1 and so still yields a usable preset reference.
    return AppearanceOf(preset, count > 0 ? engine::Random::Range(0, count) : -1);
}

// The rival can only come while customersGenerated is 0. If it cannot be found, the day opens with
// a pool draw instead.
std::optional<CustomerAppearance> CustomerManager::ResolveNewCustomerAppearance() {
    const GameManager* game = GameManager::Instance();
    if (game != nullptr && game->Totals().customersGenerated == 0 && IsStoryAppearanceDay()) {
        if (std::optional<CustomerAppearance> rival = RivalAppearance()) return rival;
    }
    return PoolAppearance();
}

// True when the dialogue database has a collection for both the current city and the current day,
// and the city's story is not yet finished. A missing save, manager or dialogue database counts as
// an ordinary day.
bool CustomerManager::IsStoryAppearanceDay() const {
    GameDataVersion5* data = DataManager::GameData();
    const GameManager* game = GameManager::Instance();
    if (data == nullptr || game == nullptr || game->Settings().databases().dialogueDatabase == nullptr)
        return false;
    const auto& finished = data->storyFinishedLocations;
    if (std::find(finished.begin(), finished.end(), data->location) != finished.end()) return false;
    const int64_t day = data->GetDayGameTime().day;
    const auto& collections = game->Settings().databases().dialogueDatabase->dialogueCollections;
    return std::any_of(collections.begin(), collections.end(), [&](const DialogueCollection& c) {
        return c.locationIndex == data->location && c.day == day;
    });
}

std::optional<CustomerAppearance> CustomerManager::RivalAppearance() const {
    const CustomerPresetScriptableObject* rival = Rival();
    if (rival == nullptr) return std::nullopt;
    // Having no variations, or none for this city, still returns the rival, just without faces;
    // only a missing preset returns nothing, which sends the caller to the pool.
    if (rival->characterVariations.empty()) return AppearanceOf(*rival, -1);
    const Location city = CurrentCity();
    for (size_t i = 0; i < rival->characterVariations.size(); ++i) {
        if (rival->characterVariations[i].location == city) return AppearanceOf(*rival, static_cast<int>(i));
    }
    engine::Log::Info(
        engine::Format("Rival character variation does not exist for location {0}", engine::Fmt::Enum(city)));
    return AppearanceOf(*rival, -1);
}

// Compares presets, not variations, so two looks of the same character do not appear together. It
// covers the counter and the crowd.
bool CustomerManager::IsInUse(const CustomerPresetScriptableObject* preset) const {
    for (const CustomerController* customer : customerDataQueue) {
        if (customer->customerAppearance.characterPreset == preset) return true;
    }
    return crowd.IsPresetInUse(preset);
}

std::optional<CustomerAppearance> CustomerManager::PoolAppearance() {
    const CustomerDatabaseScriptableObject* database = Database();
    const GameManager* game = GameManager::Instance();
    if (database == nullptr || game == nullptr) return std::nullopt;
    const Location city = CurrentCity();
    // The two lists hold free presets only; those of other cities enter neither.
    Presets general;
    Presets local;
    for (const CustomerPresetScriptableObject* preset : database->characterPresets) {
        if (preset == nullptr || IsInUse(preset)) continue;
        if (preset->location == Location::Global) general.push_back(preset);
        if (preset->location == city) local.push_back(preset);
    }
    const CustomerPresetScriptableObject* picked = nullptr;
    // The count is read before the newcomer is added to it, so values 0, 10 and 20 give the 1st,
    // 11th and 21st customers a city preset. When no city preset is free, that turn goes to a
    // general one.
    if (game->Totals().customersGenerated % 10 == 0 && !local.empty()) {
        picked = polledCulturalPresets.Draw(local);
    } else if (!general.empty()) {
        picked = polledGeneralPresets.Draw(general);
    } else {
        // Too few general presets for the counter and the crowd: any free one of the city, else anyone.
        if (!warnedEmptyGeneralPool_) {
            warnedEmptyGeneralPool_ = true;
            engine::Log::Warning(
                "CustomerManager: no free general customer preset; taking the city's or any preset");
        }
        // The last resort draws from the unfiltered database list, so it may repeat a character
        // already present; that is preferred to leaving the slot empty.
        picked = !local.empty() ? polledCulturalPresets.Draw(local)
                                : polledGeneralPresets.Draw(database->characterPresets);
    }
    if (picked == nullptr) return std::nullopt;
    return RandomAppearanceOf(*picked);
}

// Unlike the counter, the crowd takes no city presets apart from the special one in China. It
// draws from the same general bag as the counter, so the draws of one affect what is left for the
// other.
std::optional<CustomerAppearance> CustomerManager::GetCrowdCustomerAppearance() {
    const CustomerDatabaseScriptableObject* database = Database();
    if (database == nullptr) return std::nullopt;
    const bool inChina = CurrentCity() == Location::China;
    Presets candidates;
    for (const CustomerPresetScriptableObject* preset : database->characterPresets) {
        if (preset == nullptr || IsInUse(preset)) continue;
        if (preset->location == Location::Global || (inChina && preset == ChinaSpecial()))
            candidates.push_back(preset);
    }
    const CustomerPresetScriptableObject* picked = polledGeneralPresets.Draw(candidates);
    if (picked == nullptr) return std::nullopt;
    return RandomAppearanceOf(*picked);
}

bool CustomerManager::ShouldShowAngryForSpecialCustomerInCrowd(const CustomerAppearance& appearance) const {
    const GameDataVersion5* data = DataManager::GameData();
    // The preset is tested for null before the comparison because ChinaSpecial() can be null too,
    // and two nulls would otherwise match.
    return data != nullptr && data->isChinaShaolinCustomerFlaggedAngry &&
           appearance.characterPreset != nullptr && appearance.characterPreset == ChinaSpecial() &&
           data->location == Location::China;
}

void CustomerManager::NotifySpecialCustomerServed(const CustomerAppearance& appearance,
                                                  CustomerController::OrderQuality band) {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr || appearance.characterPreset == nullptr ||
        appearance.characterPreset != ChinaSpecial())
        return;
    using Q = CustomerController::OrderQuality;
    // ManyMistakes changes nothing: an angry flag stays set and a cleared one stays clear.
    if (band == Q::Perfect || band == Q::SomeMistakes) data->isChinaShaolinCustomerFlaggedAngry = false;
    if (band == Q::CompletelyWrong) data->isChinaShaolinCustomerFlaggedAngry = true;
}

// ------------------------------------------------------------------------------- creating, cleaning up

CustomerController* CustomerManager::CreateCustomerInSlot(const CustomerAppearance& appearance) {
    const int slot = FreeSlotIndex();
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    GameManager* game = GameManager::Instance();
    OrderQueueManager* planner = OrderQueueManager::Instance();
    // Slot, pool and template are checked before the planner is asked, so a customer who could not
    // be placed does not take an order.
    if (slot < 0 || pool == nullptr || game == nullptr || customerPrefab == nullptr) {
        engine::Log::Warning("CustomerManager: no free counter slot (or no customer template); nobody comes");
        return nullptr;
    }
    // A customer without an order could be neither shown, judged nor paid: none comes then.
    std::optional<PickedDrinkRecipe> order = planner != nullptr ? planner->DequeueNextOrder() : std::nullopt;
    if (!order) {
        engine::Log::Warning("CustomerManager: no order to give; no customer comes");
        return nullptr;
    }
    engine::Object* slotObject = customerSlotRectTransforms[static_cast<size_t>(slot)];
    // Spawning under the slot makes the object its child, which is what marks the slot as taken
    // and later lets CustomerAtCardSlot find the customer.
    engine::Object* object =
        pool->SpawnObject(*customerPrefab, slotObject, slotObject->transform().position(), 0);
    CustomerController* customer = object != nullptr ? object->GetComponent<CustomerController>() : nullptr;
    if (customer == nullptr) {
        engine::Log::Warning("CustomerManager: the customer template has no customer on it");
        // Left where it was, the object would remain a child of the slot and keep it occupied.
        if (object != nullptr) pool->ReturnObjectToPool(object);
        return nullptr;
    }
    PlaceAtSlotOrigin(*object, 1);
    // Counted only after the spawn has worked, so failed attempts neither use up the
    // first-customer rule nor shift the every-tenth city turn.
    ++game->Totals().customersGenerated;
    customer->SetCustomerAppearance(appearance);
    customerDataQueue.push_back(customer);
    const bool vip = appearance.characterPreset != nullptr &&
                     appearance.characterPreset->customerType == CustomerType::Vip;
    // The card must be in place before GenerateCustomer, which puts the order on the customer's
    // views, the card among them. A null card is accepted and the customer still comes.
    customer->orderCardBubble = PlaceOrderCard(static_cast<size_t>(slot), vip);
    customer->GenerateCustomer(*order);
    return customer;
}

OrderBubble* CustomerManager::PlaceOrderCard(size_t slotIndex, bool vip) {
    const engine::Prefab* prefab = vip ? orderCardVIPPrefab : orderCardPrefab;
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (slotIndex >= orderCardSlotRectTransforms.size() ||
        orderCardSlotRectTransforms[slotIndex] == nullptr || prefab == nullptr || pool == nullptr) {
        engine::Log::Warning(
            engine::Format("CustomerManager: no order-card slot {0}; the order shows on the bubble only",
                           static_cast<int>(slotIndex)));
        return nullptr;
    }
    engine::Object* slot = orderCardSlotRectTransforms[slotIndex];
    engine::Object* object = pool->SpawnObject(*prefab, slot, slot->transform().position(), 0);
    OrderBubble* card = object != nullptr ? object->GetComponent<OrderBubble>() : nullptr;
    if (card == nullptr) {
        if (object != nullptr) pool->ReturnObjectToPool(object);
        return nullptr;
    }
    // The card starts at its own visible scale, not at 1 like a customer. The fields below are set
    // on each placement because a pooled card may have served another customer and another popup
    // before.
    PlaceAtSlotOrigin(*object, card->visibleScale);
    card->isZoomable = true;
    card->isVIP = vip;
    card->popup = orderBubblePopup;
    card->popupVIP = orderBubblePopupVIP;
    return card;
}

void CustomerManager::CleanCustomer(CustomerController& customer) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    // The customer is still used below, so returning it to the pool must leave the object alive.
    // Without a pool the returns are skipped, but the bookkeeping still runs.
    if (pool != nullptr) pool->ReturnObjectToPool(&customer.gameObject());
    if (customer.orderCardBubble != nullptr && pool != nullptr) {
        pool->ReturnObjectToPool(&customer.orderCardBubble->gameObject());
    }
    // Cleared so that a reused customer does not hold on to a card the pool may have given to
    // someone else.
    customer.orderCardBubble = nullptr;
    std::erase(customerDataQueue, &customer);
    GameManager* game = GameManager::Instance();
    // Checked after the erase, so the customer now leaving no longer counts. While the clock runs
    // or spawning is on, an empty counter simply waits for the next customer.
    if (customerDataQueue.empty() && game != nullptr && !game->isTimeProgressing() && !generateCustomers) {
        game->OpenEndOfDay();
    }
}

// Leaves customerDataQueue alone: customers at the counter go through CleanCustomer instead.
void CustomerManager::ClearCrowdOccupants() {
    crowd.ClearCrowd();
    for (OrderBubblePopup* popup : {orderBubblePopup, orderBubblePopupVIP}) {
        if (popup != nullptr) popup->HideImmediately();
    }
}

// ------------------------------------------------------------------------------------------ the cards

void CustomerManager::DrawOrderCards() {
    PlayCardSequence(true);
}

void CustomerManager::UnDrawOrderCards() {
    PlayCardSequence(false);
}

void CustomerManager::PlayCardSequence(bool grow) {
    // Stops the previous run first; otherwise a quick pick-up and drop would have growing and
    // shrinking tweens working on the same cards at once.
    cardDrawingSequence.Kill();
    cardDrawingSequence = engine::Sequence::Create(gameObject());
    for (CustomerController* customer : customerDataQueue) {
        OrderBubble* card = customer->orderCardBubble;
        // Customers without a card are skipped and add no gap. The rest follow in creation order,
        // which need not be the left-to-right order of the slots.
        if (card == nullptr) continue;
        const engine::Tween step = grow ? card->DrawCard() : card->UnDrawCard();
        cardDrawingSequence.Append(step);
    }
}

void CustomerManager::ShowOrderCardTargets() {
    // The switch is static and so shared by the cards; it is set before the growing starts and
    // cleared before the shrinking.
    OrderBubble::canZoom = true;
    DrawOrderCards();
}

void CustomerManager::HideOrderCardTargets() {
    OrderBubble::canZoom = false;
    UnDrawOrderCards();
}

engine::Object* CustomerManager::FindOrderCard(engine::Object* under) const {
    // Searches upwards, so a hit on a child graphic of the card still finds the card.
    OrderBubble* card = under != nullptr ? under->GetComponentInParent<OrderBubble>() : nullptr;
    return card != nullptr ? &card->gameObject() : nullptr;
}

IServedCustomer* CustomerManager::FindCustomer(engine::Object* under, engine::Object* card) const {
    if (under != nullptr) {
        // A direct hit on a customer wins over the card passed in.
        if (CustomerController* customer = under->GetComponentInParent<CustomerController>()) return customer;
    }
    // A card is not a child of its customer: its slot tells which counter slot it belongs to.
    return card != nullptr ? CustomerAtCardSlot(card->parent()) : nullptr;
}

// Goes from card slot to index to counter slot to customer: a card in
// orderCardSlotRectTransforms[2] belongs to whoever stands under customerSlotRectTransforms[2].
// The queue position cannot serve as the index, since customers leave in varying order and the
// queue closes up behind them.
CustomerController* CustomerManager::CustomerAtCardSlot(const engine::Object* cardSlot) const {
    if (cardSlot == nullptr) return nullptr;
    const auto found =
        std::find(orderCardSlotRectTransforms.begin(), orderCardSlotRectTransforms.end(), cardSlot);
    if (found == orderCardSlotRectTransforms.end()) return nullptr;
    const size_t index = static_cast<size_t>(found - orderCardSlotRectTransforms.begin());
    if (index >= customerSlotRectTransforms.size() || customerSlotRectTransforms[index] == nullptr)
        return nullptr;
    const engine::Object* counterSlot = customerSlotRectTransforms[index];
    for (CustomerController* customer : customerDataQueue) {
        // The customer must be a direct child of the slot; one parented deeper would not be found.
        if (customer != nullptr && customer->gameObject().parent() == counterSlot) return customer;
    }
    return nullptr;
}

}  // namespace game
