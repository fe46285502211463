/*
 * Fills the calendar records from their JSON objects through the reader. A configuration reads its
 * own fields and then hands each element of its events to CalendarDayEvent, which turns keys into
 * pointers through the reader's index. The shop entries, ingredients and recipes must therefore be
 * in that index before any calendar is read.
 */
#include "game/foundation/catalogue/CalendarDatabaseScriptableObject.h"

#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

namespace {

constexpr int FirstStoryDay = 1;
constexpr int LastStoryDay = 15;

}  // namespace

void CalendarDayEvent::Read(CatalogueReader& reader, const CatalogueJson& object) {
    const CatalogueIndex& index = reader.index();
    reader.ReadRequired(object, "day", day);
    // Both ends are allowed: day 1 and day 15 pass, while 0 and 16 fail with the day in the
    // message.
    if (day < FirstStoryDay || day > LastStoryDay) {
        reader.Fail("an event's day " + std::to_string(day) + " is outside 1..15");
    }
    reader.ReadRequired(object, "eventType", eventType);
    // A key that names no record fails the read, so these three lists hold no null pointers.
    unlockedItems = index.shopEntries.ResolveAll(reader, object, "unlockedItems", "a shop entry");
    unlockedIngredients =
        index.ingredients.ResolveAll(reader, object, "unlockedIngredients", "an ingredient");
    unlockedRecipes = index.recipes.ResolveAll(reader, object, "unlockedRecipes", "a recipe");
}

void CalendarConfigurationScriptableObject::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ReadRequired(object, "location", location);
    reader.Read(object, "headerColor", headerColor);
    reader.Read(object, "outlineColor", outlineColor);
    reader.Read(object, "contentColor", contentColor);
    reader.Read(object, "cardBackground", cardBackground);
    // Each event is read right after it is added, before the vector can grow again and move it.
    reader.ForEachObject(object, "events",
                         [&](const CatalogueJson& element) { events.emplace_back().Read(reader, element); });
}

void CalendarEventTypeSprite::Read(CatalogueReader& reader, const CatalogueJson& object) {
    reader.ReadRequired(object, "eventType", eventType);
    reader.ReadSprite(object, "sprite", sprite);
}

}  // namespace game
