#pragma once
// The calendar of day events: each city's configuration and the event icons, the event of a story day,
// the double-cash day, the processing of a day's event as that day starts (its unlocks and the lists of
// what was just unlocked) and the backfill of every unlock a city's past days should already have given.
// The popup itself lives above this folder, behind ICalendarPanel.
#include "game/foundation/catalogue/CalendarDatabaseScriptableObject.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/Location.h"

namespace game {

class ICalendarPanel;

class CalendarManager : public Singleton<CalendarManager> {
public:
    const CalendarDatabaseScriptableObject* calendarDatabase = nullptr;
    ICalendarPanel* calendarPanel = nullptr;

    // The first configuration of the city, or nullptr.
    const CalendarConfigurationScriptableObject* GetConfigurationForLocation(Location location) const;
    // The configuration of the save record's current city, or nullptr.
    const CalendarConfigurationScriptableObject* GetConfigurationForCurrentLocation() const;
    // The sprite of the first icon of that type, or nullptr.
    const SpriteId* GetIconForEventType(GameEventType type) const;
    // The current city's event on that day, or nullptr.
    const CalendarDayEvent* GetDayEvent(int day) const;
    // The current city's event on its current day, or nullptr.
    const CalendarDayEvent* GetCurrentDayEvent() const;
    // Today doubles every payment.
    bool IsDoubleCashDay() const;

    // The event of the day that has just started: unlocks its shop entries and notes them, its ingredients
    // and its recipes as recently unlocked. A double-cash day unlocks nothing.
    void ProcessDayEvent(int day);
    // Unlocks every shop entry of the city's events up to that day that is not owned yet; lists nothing.
    void BackfillUnlocksForLocation(Location location, int currentDay);

    // The scene's calendar buttons, forwarded to the popup.
    void OpenCalendar();
    void OpenCalendarOrRedirect();
    // True while the player has the calendar open by hand.
    bool IsCalendarOpenManually() const;
};

}  // namespace game
