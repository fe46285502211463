/*
 * Answers lookups by scanning the records in stored order and returning the address of the first
 * match, or null. The loader refuses duplicate keys and duplicate shop ids, so in a loaded
 * catalogue the first match is the only one.
 */
#include "game/foundation/catalogue/Catalogue.h"

namespace game {

namespace {

// The return type follows the container, so a const deque yields a const pointer to its record.
template <class Container>
auto FindByKey(const Container& records, std::string_view key) -> decltype(&*records.begin()) {
    for (const auto& record : records) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

}  // namespace

const IngredientScriptableObject* Catalogue::FindIngredient(std::string_view key) const {
    return FindByKey(ingredients_, key);
}

const DrinkRecipeScriptableObject* Catalogue::FindRecipe(std::string_view key) const {
    return FindByKey(recipes_, key);
}

// Shop entries are held through unique_ptr, so the scan compares and returns the pointed-to entry,
// which FindByKey cannot do.
const ShopBaseScriptableObject* Catalogue::FindShopEntry(std::string_view key) const {
    for (const auto& entry : shopEntries_) {
        if (entry->key == key) return entry.get();
    }
    return nullptr;
}

const ShopBaseScriptableObject* Catalogue::FindShopEntry(ShopItemID id) const {
    for (const auto& entry : shopEntries_) {
        if (entry->id == id) return entry.get();
    }
    return nullptr;
}

const SkinScriptableObject* Catalogue::FindSkin(std::string_view key) const {
    return FindByKey(skins_, key);
}

const CustomerPresetScriptableObject* Catalogue::FindCustomerPreset(std::string_view key) const {
    return FindByKey(customerPresets_, key);
}

}  // namespace game
