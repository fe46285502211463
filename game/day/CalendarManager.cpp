/*
 * Looks up what the calendar holds for a city and day and applies its unlocks. The day lookups
 * take the city from the save, so the save's location must be right before they are called; the
 * backfill is given its city instead. ProcessDayEvent handles one day and also records what is new
 * in the game's recent unlocks, while BackfillUnlocksForLocation catches up on shop items over all
 * days so far without recording them there. Lookups return nullptr when nothing matches, and
 * callers here treat that as nothing to do.
 */
#include "game/day/CalendarManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Text.h"
#include "game/day/GameManager.h"
#include "game/day/ICalendarPanel.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

constexpr const char* kBackfill = "[CalendarManager.BackfillUnlocksForLocation] ";

}  // namespace

const CalendarConfigurationScriptableObject* CalendarManager::GetConfigurationForLocation(
    Location location) const {
    if (calendarDatabase == nullptr) return nullptr;
    for (const CalendarConfigurationScriptableObject* configuration : calendarDatabase->configurations) {
        if (configuration != nullptr && configuration->location == location) return configuration;
    }
    return nullptr;
}

const CalendarConfigurationScriptableObject* CalendarManager::GetConfigurationForCurrentLocation() const {
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? GetConfigurationForLocation(data->location) : nullptr;
}

// Entries with an empty sprite are passed over, so a later entry of the same type can still supply
// the icon. The pointer refers into the calendar database and owns nothing.
const SpriteId* CalendarManager::GetIconForEventType(GameEventType type) const {
    if (calendarDatabase == nullptr) return nullptr;
    for (const CalendarEventTypeSprite& icon : calendarDatabase->icons) {
        if (icon.eventType == type && !icon.sprite.empty()) return &icon.sprite;
    }
    return nullptr;
}

// The first event listed for the day wins; a second one on the same day is not reached.
const CalendarDayEvent* CalendarManager::GetDayEvent(int day) const {
    const CalendarConfigurationScriptableObject* configuration = GetConfigurationForCurrentLocation();
    if (configuration == nullptr) return nullptr;
    for (const CalendarDayEvent& event : configuration->events) {
        if (event.day == day) return &event;
    }
    return nullptr;
}

const CalendarDayEvent* CalendarManager::GetCurrentDayEvent() const {
    GameDataVersion5* data = DataManager::GameData();
    return data != nullptr ? GetDayEvent(static_cast<int>(data->GetDayGameTime().day)) : nullptr;
}

// A missing save, configuration or event all count as an ordinary day.
bool CalendarManager::IsDoubleCashDay() const {
    const CalendarDayEvent* event = GetCurrentDayEvent();
    return event != nullptr && event->eventType == GameEventType::Cash;
}

// Applies the event of exactly this day in the save's current city. The recent lists are appended
// to, not replaced, so running it twice for a day lists the same entries twice.
void CalendarManager::ProcessDayEvent(int day) {
    const CalendarDayEvent* event = GetDayEvent(day);
    GameManager* game = GameManager::Instance();
    if (event == nullptr || game == nullptr || event->eventType == GameEventType::Cash) return;
    RecentUnlocks& recent = game->Recent();
    for (const ShopBaseScriptableObject* entry : event->unlockedItems) {
        if (entry == nullptr) continue;
        engine::Log::Info(engine::Format("Unlock {0} scriptable from calendar", entry->key));
        ShopUnlocks::Unlock(*entry);
        // Every entry is unlocked, but only shop items proper go on the recent list, which holds
        // that derived type.
        if (const auto* item = dynamic_cast<const ShopItemScriptableObject*>(entry)) {
            recent.recentlyUnlockedShopItemScriptableObjects.push_back(item);
        }
    }
    // Ingredients and recipes are only recorded as recent here; ShopUnlocks is called for the shop
    // entries alone.
    auto& ingredients = recent.recentlyUnlockedIngredient;
    ingredients.insert(ingredients.end(), event->unlockedIngredients.begin(),
                       event->unlockedIngredients.end());
    auto& recipes = recent.recentlyUnlockedDrink;
    recipes.insert(recipes.end(), event->unlockedRecipes.begin(), event->unlockedRecipes.end());
}

// Unlocks the shop items of every event up to and including currentDay: on day 5, events of days 2
// and 5 are applied and one of day 7 waits. Running it again is harmless to the count, because
// entries already unlocked are skipped.
void CalendarManager::BackfillUnlocksForLocation(Location location, int currentDay) {
    const CalendarConfigurationScriptableObject* configuration = GetConfigurationForLocation(location);
    const std::string city = engine::Fmt::Enum(location);
    if (configuration == nullptr) {
        engine::Log::Warning(engine::Format("{0}no configuration for {1}; skipping", kBackfill, city));
        return;
    }
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr) return;
    int count = 0;
    for (const CalendarDayEvent& event : configuration->events) {
        if (event.day > currentDay || event.eventType == GameEventType::Cash) continue;
        for (const ShopBaseScriptableObject* entry : event.unlockedItems) {
            // Checked against the save before unlocking, so the log and the count cover new items
            // only.
            if (entry == nullptr || entry->IsUnlocked(data->unlockedShopItems)) continue;
            engine::Log::Info(
                engine::Format("{0}{1} day {2}: unlocking {3}", kBackfill, city, event.day, entry->key));
            ShopUnlocks::Unlock(*entry);
            ++count;
        }
    }
    engine::Log::Info(
        engine::Format("{0}{1} (day {2}): backfilled {3} new item(s)", kBackfill, city, currentDay, count));
}

void CalendarManager::OpenCalendar() {
    if (calendarPanel != nullptr) calendarPanel->OpenPanel();
}

void CalendarManager::OpenCalendarOrRedirect() {
    if (calendarPanel != nullptr) calendarPanel->OpenPanelOrRedirect();
}

bool CalendarManager::IsCalendarOpenManually() const {
    return calendarPanel != nullptr && calendarPanel->IsOpenManually();
}

}  // namespace game
