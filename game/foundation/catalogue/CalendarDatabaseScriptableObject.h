#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/types/GameEventType.h"
#include "game/foundation/types/Location.h"

namespace game {

class DrinkRecipeScriptableObject;
class IngredientScriptableObject;
class ShopBaseScriptableObject;

// What one story day brings: a double-cash day, or the shop entries, ingredients and recipes it unlocks.
struct CalendarDayEvent {
    int day = 0;
    GameEventType eventType = GameEventType::Cash;
    std::vector<const ShopBaseScriptableObject*> unlockedItems;
    std::vector<const IngredientScriptableObject*> unlockedIngredients;
    std::vector<const DrinkRecipeScriptableObject*> unlockedRecipes;

    // Reads the event (day in 1..15 and eventType required) and resolves what it unlocks.
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// One city's calendar: its colours and its day events.
struct CalendarConfigurationScriptableObject {
    Location location = Location::Erbil;
    engine::Color headerColor = engine::Color::white();
    engine::Color outlineColor = engine::Color::white();
    engine::Color contentColor = engine::Color::white();
    engine::Color cardBackground = engine::Color::white();
    std::vector<CalendarDayEvent> events;

    // Reads the configuration (location required) and its events.
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// The icon a calendar cell shows for one kind of day event.
struct CalendarEventTypeSprite {
    GameEventType eventType = GameEventType::Cash;
    SpriteId sprite;

    // Reads the icon (eventType required).
    void Read(CatalogueReader& reader, const CatalogueJson& object);
};

// Every city's calendar and the event icons.
struct CalendarDatabaseScriptableObject {
    std::vector<const CalendarConfigurationScriptableObject*> configurations;
    std::vector<CalendarEventTypeSprite> icons;
};

}  // namespace game
