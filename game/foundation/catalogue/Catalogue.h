#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/catalogue/CalendarDatabaseScriptableObject.h"
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DialogueDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkDatabaseScriptableObject.h"
#include "game/foundation/catalogue/DrinkRecipeScriptableObject.h"
#include "game/foundation/catalogue/IngredientScriptableObject.h"
#include "game/foundation/catalogue/LocationDatabaseScriptableObject.h"
#include "game/foundation/catalogue/LocationScriptableObject.h"
#include "game/foundation/catalogue/ShopBaseScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"
#include "game/foundation/catalogue/SoundDatabaseScriptableObject.h"
#include "game/foundation/catalogue/SpriteDatabaseScriptableObject.h"

namespace game {

// The whole authored catalogue of one run: it owns every record and exposes the databases that the
// managers hold. Records point at each other with plain const pointers into this object, so it is neither
// copied nor moved; it lives as long as the game. Built only by CatalogueLoader and never changed after.
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    DrinkDatabaseScriptableObject drinkDatabase;
    ShopDatabaseScriptableObject shopDatabase;
    LocationDatabaseScriptableObject locationDatabase;
    CalendarDatabaseScriptableObject calendarDatabase;
    CustomerDatabaseScriptableObject customerDatabase;
    DialogueDatabaseScriptableObject dialogueDatabase;
    SpriteDatabaseScriptableObject spriteDatabase;
    SoundDatabaseScriptableObject soundDatabase;

    // Lookups by the records' ids in the catalogue files; nullptr when there is none.
    const IngredientScriptableObject* FindIngredient(std::string_view key) const;
    const DrinkRecipeScriptableObject* FindRecipe(std::string_view key) const;
    const ShopBaseScriptableObject* FindShopEntry(std::string_view key) const;
    const ShopBaseScriptableObject* FindShopEntry(ShopItemID id) const;
    const SkinScriptableObject* FindSkin(std::string_view key) const;
    const CustomerPresetScriptableObject* FindCustomerPreset(std::string_view key) const;

    // Every shop entry, of every kind, in file order.
    const std::vector<std::unique_ptr<ShopBaseScriptableObject>>& shopEntries() const { return shopEntries_; }
    // Every sprite id that the catalogue may use, sorted.
    const std::vector<SpriteId>& spriteManifest() const { return spriteManifest_; }

private:
    friend class CatalogueLoader;

    std::deque<IngredientScriptableObject> ingredients_;
    std::deque<DrinkRecipeScriptableObject> recipes_;  // the goo recipe included
    std::vector<std::unique_ptr<ShopBaseScriptableObject>> shopEntries_;
    std::deque<SkinScriptableObject> skins_;
    std::deque<LocationScriptableObject> locations_;
    std::deque<CalendarConfigurationScriptableObject> calendarConfigurations_;
    std::deque<CustomerPresetScriptableObject> customerPresets_;  // the rival included
    std::vector<SpriteId> spriteManifest_;
};

}  // namespace game
