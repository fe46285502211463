#include "game/foundation/catalogue/CatalogueLoader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t MaxPrimaryIngredients = 5;
constexpr int FirstStoryDay = 1;
constexpr int LastStoryDay = 15;

struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the fields of one file's records. Every problem becomes a LoadError whose text names the file,
// the record being read and the problem.
class FileReader {
public:
    FileReader(std::string file, const std::unordered_set<std::string>& manifest)
        : file_(std::move(file)), manifest_(manifest) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        std::string message = file_ + ": ";
        if (!record_.empty()) message += record_ + ": ";
        throw LoadError(message + problem);
    }

    void SetRecord(std::string label) { record_ = std::move(label); }

    // The element i of a list, which must be an object; names the record after it.
    const Json& Record(const Json& list, const char* listName, size_t i) {
        const Json& element = list[i];
        record_ = std::string(listName) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) Fail("must be an object");
        if (element.contains("key") && element["key"].is_string()) {
            record_ += " '" + element["key"].get<std::string>() + "'";
        }
        return element;
    }

    // A field that must be present and hold an object.
    const Json& Object(const Json& object, const char* field) {
        if (!object.contains(field)) Fail(std::string("missing field '") + field + "'");
        const Json& value = object[field];
        if (!value.is_object()) Fail(std::string("field '") + field + "' must be an object");
        return value;
    }

    // A list field; absent means empty.
    const Json& List(const Json& object, const char* field) {
        static const Json empty = Json::array();
        if (!object.contains(field)) return empty;
        const Json& value = object[field];
        if (!value.is_array()) Fail(std::string("field '") + field + "' must be a list");
        return value;
    }

    std::string Key(const Json& object) {
        std::string key;
        Read(object, "key", key);
        if (key.empty()) Fail("missing field 'key'");
        return key;
    }

    void Read(const Json& object, const char* field, std::string& out) {
        if (!object.contains(field)) return;
        if (!object[field].is_string()) Fail(std::string("field '") + field + "' must be a text");
        out = object[field].get<std::string>();
    }

    void Read(const Json& object, const char* field, float& out) {
        if (!object.contains(field)) return;
        out = ToFloat(object[field], field);
    }

    void Read(const Json& object, const char* field, int& out) {
        if (!object.contains(field)) return;
        out = ToInt(object[field], field);
    }

    void Read(const Json& object, const char* field, bool& out) {
        if (!object.contains(field)) return;
        if (!object[field].is_boolean()) Fail(std::string("field '") + field + "' must be true or false");
        out = object[field].get<bool>();
    }

    template <class E>
    requires std::is_enum_v<E>
    void Read(const Json& object, const char* field, E& out) {
        if (!object.contains(field)) return;
        out = ToEnum<E>(object[field], field);
    }

    template <class E>
    requires std::is_enum_v<E>
    void Read(const Json& object, const char* field, std::vector<E>& out) {
        if (!object.contains(field)) return;
        out.clear();
        for (const Json& value : List(object, field)) out.push_back(ToEnum<E>(value, field));
    }

    void Read(const Json& object, const char* field, engine::Color& out) {
        if (!object.contains(field)) return;
        const Json& value = object[field];
        if (!value.is_array() || value.size() != 4) {
            Fail(std::string("field '") + field + "' must be a list of four numbers (r, g, b, a)");
        }
        out = {ToFloat(value[0], field), ToFloat(value[1], field), ToFloat(value[2], field),
               ToFloat(value[3], field)};
    }

    void ReadTexts(const Json& object, const char* field, std::vector<std::string>& out) {
        out.clear();
        for (const Json& value : List(object, field)) {
            if (!value.is_string()) Fail(std::string("field '") + field + "' must hold texts");
            out.push_back(value.get<std::string>());
        }
    }

    // A sprite id, which must be listed in the sprite manifest; empty means none.
    void ReadSprite(const Json& object, const char* field, SpriteId& out) {
        Read(object, field, out);
        CheckSprite(field, out);
    }

    void ReadSprites(const Json& object, const char* field, std::vector<SpriteId>& out) {
        ReadTexts(object, field, out);
        for (const SpriteId& sprite : out) CheckSprite(field, sprite);
    }

    // The text of a reference field that must be present.
    std::string Reference(const Json& object, const char* field) {
        std::string key;
        Read(object, field, key);
        if (key.empty()) Fail(std::string("missing reference '") + field + "'");
        return key;
    }

private:
    float ToFloat(const Json& value, const char* field) {
        if (!value.is_number()) Fail(std::string("field '") + field + "' must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            Fail(std::string("field '") + field + "' is out of range");
        }
        return static_cast<float>(number);
    }

    int32_t ToInt(const Json& value, const char* field) {
        if (!value.is_number_integer()) Fail(std::string("field '") + field + "' must be a whole number");
        const int64_t number = value.get<int64_t>();
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            Fail(std::string("field '") + field + "' is out of range");
        }
        return static_cast<int32_t>(number);
    }

    template <class E>
    E ToEnum(const Json& value, const char* field) {
        const auto result = static_cast<E>(ToInt(value, field));
        if (EnumMemberName(result) == nullptr) {
            Fail(std::string("field '") + field + "' holds " + std::to_string(ToInt(value, field)) +
                 ", which names no member");
        }
        return result;
    }

    void CheckSprite(const char* field, const SpriteId& sprite) {
        if (!sprite.empty() && !manifest_.contains(sprite)) {
            Fail(std::string("field '") + field + "' names sprite '" + sprite +
                 "', which is not in sprite_manifest.json");
        }
    }

    std::string file_;
    std::string record_;
    const std::unordered_set<std::string>& manifest_;
};

// Records of one kind by their key, for resolving references; refuses a second record with the same key.
template <class T>
class KeyIndex {
public:
    void Add(FileReader& reader, const std::string& key, const T* record) {
        if (!records_.emplace(key, record).second) reader.Fail("duplicate key '" + key + "'");
    }

    const T* Find(const std::string& key) const {
        auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second;
    }

    // The record a reference names; a dangling reference fails with what it should have named.
    const T* Resolve(FileReader& reader, const char* field, const std::string& key, const char* kind) const {
        const T* record = Find(key);
        if (record == nullptr) {
            reader.Fail(std::string("field '") + field + "' names '" + key + "', which is not " + kind);
        }
        return record;
    }

private:
    std::unordered_map<std::string, const T*> records_;
};

// Refuses a second record with the same enumeration identity.
template <class E>
void CheckUniqueId(FileReader& reader, std::unordered_set<int64_t>& seen, E id, const char* field) {
    if (!seen.insert(static_cast<int64_t>(id)).second) {
        reader.Fail(std::string("duplicate ") + field + " " + std::to_string(static_cast<int64_t>(id)) +
                    " (" + EnumMemberName(id) + ")");
    }
}

}  // namespace

// Fills one Catalogue file by file; each file may refer only to records of the files read before it.
class CatalogueLoader::Builder {
public:
    Builder(const std::filesystem::path& folder, Catalogue& catalogue)
        : folder_(folder), catalogue_(catalogue) {}

    void LoadAll() {
        LoadSpriteManifest();
        LoadSkins();
        LoadShop();
        LoadDrinks();
        LoadLocations();
        LoadCalendar();
        LoadCustomers();
        LoadDialogues();
        LoadSprites();
        LoadSounds();
    }

private:
    Json Parse(const std::string& file) {
        FileReader reader(file, manifest_);
        std::optional<std::string> text = engine::Files::ReadText(folder_ / file);
        if (!text) reader.Fail("cannot read the file in " + folder_.string());
        try {
            return Json::parse(*text);
        } catch (const Json::parse_error& error) {
            reader.Fail(std::string("not valid JSON: ") + error.what());
        }
    }

    void LoadSpriteManifest() {
        const std::string file = "sprite_manifest.json";
        const Json root = Parse(file);
        FileReader reader(file, manifest_);
        if (!root.is_array()) reader.Fail("must be a list of sprite ids");
        for (const Json& value : root) {
            if (!value.is_string()) reader.Fail("must be a list of sprite ids");
            std::string sprite = value.get<std::string>();
            if (!manifest_.insert(sprite).second) reader.Fail("duplicate sprite id '" + sprite + "'");
            catalogue_.spriteManifest_.push_back(std::move(sprite));
        }
    }

    void LoadSkins() {
        const Json root = Parse("skins.json");
        FileReader reader("skins.json", manifest_);
        const Json& list = reader.List(root, "skins");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "skins", i);
            SkinScriptableObject& skin = catalogue_.skins_.emplace_back();
            skin.key = reader.Key(object);
            reader.Read(object, "id", skin.id);
            CheckUniqueId(reader, ids, skin.id, "id");
            reader.Read(object, "appliesToItemType", skin.appliesToItemType);
            reader.ReadSprites(object, "sprites", skin.sprites);
            skins_.Add(reader, skin.key, &skin);
        }
    }

    void ReadShopBase(FileReader& reader, const Json& object, ShopBaseScriptableObject& entry) {
        entry.key = reader.Key(object);
        reader.Read(object, "id", entry.id);
        reader.Read(object, "name", entry.name);
        reader.ReadSprites(object, "thumbnailSprites", entry.thumbnailSprites);
        reader.Read(object, "purchaseCurrency", entry.purchaseCurrency);
        reader.Read(object, "price", entry.price);
        reader.Read(object, "autoUnlockWhenLocationUnlocks", entry.autoUnlockWhenLocationUnlocks);
    }

    std::unique_ptr<ShopBaseScriptableObject> ReadShopEntry(FileReader& reader, const Json& object) {
        std::string kind;
        reader.Read(object, "kind", kind);
        if (kind == "item") {
            auto item = std::make_unique<ShopItemScriptableObject>();
            ReadShopBase(reader, object, *item);
            reader.Read(object, "unlockedItemTypes", item->unlockedItemTypes);
            return item;
        }
        if (kind == "bundle") {
            auto bundle = std::make_unique<ShopBundleScriptableObject>();
            ReadShopBase(reader, object, *bundle);
            return bundle;  // included items are resolved once every entry is known
        }
        if (kind == "offer") {
            auto offer = std::make_unique<ShopOfferScriptableObject>();
            ReadShopBase(reader, object, *offer);
            reader.Read(object, "rewardType", offer->rewardType);
            reader.Read(object, "rewardAmount", offer->rewardAmount);
            return offer;
        }
        if (kind == "skin") {
            auto skin = std::make_unique<ShopSkinScriptableObject>();
            ReadShopBase(reader, object, *skin);
            skin->skinData =
                skins_.Resolve(reader, "skinData", reader.Reference(object, "skinData"), "a skin");
            reader.Read(object, "requireUnlockableItemToApplySkin", skin->requireUnlockableItemToApplySkin);
            reader.Read(object, "category", skin->category);
            return skin;
        }
        reader.Fail("field 'kind' must be \"item\", \"bundle\", \"offer\" or \"skin\"");
    }

    void ResolveBundle(FileReader& reader, const Json& object, ShopBundleScriptableObject& bundle) {
        const Json& list = reader.List(object, "includedItems");
        for (const Json& element : list) {
            if (!element.is_object()) reader.Fail("field 'includedItems' must hold objects");
            BundleItem& item = bundle.includedItems.emplace_back();
            reader.Read(element, "isVisible", item.isVisible);
            item.includedItem = shopEntries_.Resolve(
                reader, "includedItem", reader.Reference(element, "includedItem"), "a shop entry");
        }
    }

    // Fails when following included bundles from `start` comes back to it; `path` holds the chain so far.
    void CheckBundleCycle(FileReader& reader, const ShopBundleScriptableObject& start,
                          const ShopBundleScriptableObject& current, std::vector<std::string>& path,
                          std::unordered_set<const ShopBundleScriptableObject*>& visited) {
        for (const BundleItem& item : current.includedItems) {
            auto* inner = dynamic_cast<const ShopBundleScriptableObject*>(item.includedItem);
            if (inner == nullptr) continue;
            path.push_back(inner->key);
            if (inner == &start) {
                std::string chain = start.key;
                for (const std::string& key : path) chain += " -> " + key;
                reader.Fail("bundle includes itself (" + chain + ")");
            }
            if (visited.insert(inner).second) CheckBundleCycle(reader, start, *inner, path, visited);
            path.pop_back();
        }
    }

    template <class Kind>
    void ReadEntryList(FileReader& reader, const Json& root, const char* field, const char* kindName,
                       std::vector<const Kind*>& out) {
        reader.SetRecord("");
        for (const Json& value : reader.List(root, field)) {
            if (!value.is_string())
                reader.Fail(std::string("field '") + field + "' must hold shop entry keys");
            const ShopBaseScriptableObject* entry =
                shopEntries_.Resolve(reader, field, value.get<std::string>(), "a shop entry");
            const Kind* typed = dynamic_cast<const Kind*>(entry);
            if (typed == nullptr) {
                reader.Fail(std::string("field '") + field + "' names '" + entry->key + "', which is not " +
                            kindName);
            }
            out.push_back(typed);
        }
    }

    void LoadShop() {
        const Json root = Parse("shop.json");
        FileReader reader("shop.json", manifest_);
        const Json& list = reader.List(root, "entries");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "entries", i);
            std::unique_ptr<ShopBaseScriptableObject> entry = ReadShopEntry(reader, object);
            CheckUniqueId(reader, ids, entry->id, "id");
            shopEntries_.Add(reader, entry->key, entry.get());
            catalogue_.shopEntries_.push_back(std::move(entry));
        }
        std::vector<const ShopBundleScriptableObject*> bundles;
        for (size_t i = 0; i < list.size(); ++i) {
            auto* bundle = dynamic_cast<ShopBundleScriptableObject*>(catalogue_.shopEntries_[i].get());
            if (bundle == nullptr) continue;
            ResolveBundle(reader, reader.Record(list, "entries", i), *bundle);
            bundles.push_back(bundle);
        }
        for (const ShopBundleScriptableObject* bundle : bundles) {
            reader.SetRecord("bundle '" + bundle->key + "'");
            std::vector<std::string> path;
            std::unordered_set<const ShopBundleScriptableObject*> visited;
            CheckBundleCycle(reader, *bundle, *bundle, path, visited);
        }
        ShopDatabaseScriptableObject& database = catalogue_.shopDatabase;
        ReadEntryList(reader, root, "initialUnlockedShopItems", "a shop entry",
                      database.initialUnlockedShopItems);
        ReadEntryList(reader, root, "offersData", "an offer", database.offersData);
        ReadEntryList(reader, root, "itemsData", "a shop item", database.itemsData);
        ReadEntryList(reader, root, "decorData", "a decor skin", database.decorData);
    }

    void ReadRecipe(FileReader& reader, const Json& object, DrinkRecipeScriptableObject& recipe) {
        recipe.key = reader.Key(object);
        reader.Read(object, "recipeName", recipe.recipeName);
        reader.Read(object, "drink", recipe.drink);
        reader.Read(object, "defaultDrinkContainer", recipe.defaultDrinkContainer);
        for (const std::string& key : ReadKeys(reader, object, "primaryIngredients")) {
            recipe.primaryIngredients.push_back(
                {ingredients_.Resolve(reader, "primaryIngredients", key, "an ingredient")});
        }
        if (recipe.primaryIngredients.size() > MaxPrimaryIngredients) {
            reader.Fail("has " + std::to_string(recipe.primaryIngredients.size()) +
                        " primary ingredients; an order holds at most " +
                        std::to_string(MaxPrimaryIngredients));
        }
        for (const std::string& key : ReadKeys(reader, object, "optionalIngredients")) {
            recipe.optionalIngredients.push_back(
                {ingredients_.Resolve(reader, "optionalIngredients", key, "an ingredient")});
        }
        reader.Read(object, "isOrderable", recipe.isOrderable);
        for (const Json& element : reader.List(object, "cityWeights")) {
            if (!element.is_object()) reader.Fail("field 'cityWeights' must hold objects");
            CityDrinkWeight& weight = recipe.cityWeights.emplace_back();
            reader.Read(element, "location", weight.location);
            reader.Read(element, "weight", weight.weight);
            if (weight.weight < 0.0f) reader.Fail("a city weight is below 0");
        }
        reader.ReadSprite(object, "orderTypeUISprite", recipe.orderTypeUISprite);
        reader.ReadSprite(object, "orderLiquidSpriteZimbrel", recipe.orderLiquidSpriteZimbrel);
        reader.ReadSprite(object, "orderLiquidSpriteZimbrelWithHandle",
                          recipe.orderLiquidSpriteZimbrelWithHandle);
        reader.Read(object, "liquidColor", recipe.liquidColor);
        reader.Read(object, "liquidColorCup", recipe.liquidColorCup);
        reader.ReadSprite(object, "recipeBookSprite", recipe.recipeBookSprite);
        reader.Read(object, "recipeBookDescription", recipe.recipeBookDescription);
        reader.ReadSprites(object, "overpouringSprites", recipe.overpouringSprites);
        recipes_.Add(reader, recipe.key, &recipe);
    }

    std::vector<std::string> ReadKeys(FileReader& reader, const Json& object, const char* field) {
        std::vector<std::string> keys;
        reader.ReadTexts(object, field, keys);
        return keys;
    }

    void LoadDrinks() {
        const Json root = Parse("drinks.json");
        FileReader reader("drinks.json", manifest_);
        DrinkDatabaseScriptableObject& database = catalogue_.drinkDatabase;
        const Json& ingredients = reader.List(root, "ingredients");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < ingredients.size(); ++i) {
            const Json& object = reader.Record(ingredients, "ingredients", i);
            IngredientScriptableObject& ingredient = catalogue_.ingredients_.emplace_back();
            ingredient.key = reader.Key(object);
            reader.Read(object, "ingredientName", ingredient.ingredientName);
            reader.Read(object, "ingredient", ingredient.ingredient);
            CheckUniqueId(reader, ids, ingredient.ingredient, "ingredient");
            reader.Read(object, "form", ingredient.form);
            reader.ReadSprite(object, "ingredientSingularSprite", ingredient.ingredientSingularSprite);
            reader.ReadSprite(object, "ingredientCardSprite", ingredient.ingredientCardSprite);
            reader.ReadSprite(object, "ingredientImageSprite", ingredient.ingredientImageSprite);
            reader.Read(object, "allowedIn", ingredient.allowedIn);
            reader.Read(object, "cost", ingredient.cost);
            reader.Read(object, "isIngredientMainlyPrimary", ingredient.isIngredientMainlyPrimary);
            const ShopBaseScriptableObject* shopItem = shopEntries_.Resolve(
                reader, "shopItem", reader.Reference(object, "shopItem"), "a shop entry");
            ingredient.shopItem = dynamic_cast<const ShopItemScriptableObject*>(shopItem);
            if (ingredient.shopItem == nullptr) {
                reader.Fail("field 'shopItem' names '" + shopItem->key + "', which is not a shop item");
            }
            ingredients_.Add(reader, ingredient.key, &ingredient);
            database.ingredientScriptableObjects.push_back(&ingredient);
        }
        const Json& recipes = reader.List(root, "recipes");
        for (size_t i = 0; i < recipes.size(); ++i) {
            DrinkRecipeScriptableObject& recipe = catalogue_.recipes_.emplace_back();
            ReadRecipe(reader, reader.Record(recipes, "recipes", i), recipe);
            database.drinkRecipeScriptableObjects.push_back(&recipe);
        }
        reader.SetRecord("greenGooDrinkRecipe");
        const Json& goo = reader.Object(root, "greenGooDrinkRecipe");
        DrinkRecipeScriptableObject& gooRecipe = catalogue_.recipes_.emplace_back();
        ReadRecipe(reader, goo, gooRecipe);
        if (gooRecipe.drink != Drink::Goo) reader.Fail("the goo recipe must make Drink Goo");
        database.greenGooDrinkRecipe = &gooRecipe;
    }

    void LoadLocations() {
        const Json root = Parse("locations.json");
        FileReader reader("locations.json", manifest_);
        const Json& list = reader.List(root, "locations");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "locations", i);
            LocationScriptableObject& city = catalogue_.locations_.emplace_back();
            reader.Read(object, "location", city.location);
            CheckUniqueId(reader, ids, city.location, "location");
            reader.Read(object, "locationName", city.locationName);
            reader.Read(object, "unlockAchievement", city.unlockAchievement);
            reader.ReadSprite(object, "cardBackgroundSprite", city.cardBackgroundSprite);
            reader.ReadSprite(object, "blurredBackgroundSprite", city.blurredBackgroundSprite);
            reader.ReadSprite(object, "femaleCharacterNormalSprite", city.femaleCharacterNormalSprite);
            reader.ReadSprite(object, "femaleCharacterHappySprite", city.femaleCharacterHappySprite);
            reader.ReadSprite(object, "maleCharacterNormalSprite", city.maleCharacterNormalSprite);
            reader.ReadSprite(object, "maleCharacterHappySprite", city.maleCharacterHappySprite);
            catalogue_.locationDatabase.locations.push_back(&city);
        }
    }

    void ReadDayEvent(FileReader& reader, const Json& element, CalendarDayEvent& event) {
        if (!element.is_object()) reader.Fail("field 'events' must hold objects");
        reader.Read(element, "day", event.day);
        if (event.day < FirstStoryDay || event.day > LastStoryDay) {
            reader.Fail("an event's day " + std::to_string(event.day) + " is outside 1..15");
        }
        reader.Read(element, "eventType", event.eventType);
        for (const std::string& key : ReadKeys(reader, element, "unlockedItems")) {
            event.unlockedItems.push_back(shopEntries_.Resolve(reader, "unlockedItems", key, "a shop entry"));
        }
        for (const std::string& key : ReadKeys(reader, element, "unlockedIngredients")) {
            event.unlockedIngredients.push_back(
                ingredients_.Resolve(reader, "unlockedIngredients", key, "an ingredient"));
        }
        for (const std::string& key : ReadKeys(reader, element, "unlockedRecipes")) {
            event.unlockedRecipes.push_back(recipes_.Resolve(reader, "unlockedRecipes", key, "a recipe"));
        }
    }

    void LoadCalendar() {
        const Json root = Parse("calendar.json");
        FileReader reader("calendar.json", manifest_);
        const Json& list = reader.List(root, "configurations");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "configurations", i);
            CalendarConfigurationScriptableObject& config = catalogue_.calendarConfigurations_.emplace_back();
            reader.Read(object, "location", config.location);
            reader.Read(object, "headerColor", config.headerColor);
            reader.Read(object, "outlineColor", config.outlineColor);
            reader.Read(object, "contentColor", config.contentColor);
            reader.Read(object, "cardBackground", config.cardBackground);
            for (const Json& element : reader.List(object, "events")) {
                ReadDayEvent(reader, element, config.events.emplace_back());
            }
            catalogue_.calendarDatabase.configurations.push_back(&config);
        }
        const Json& icons = reader.List(root, "icons");
        for (size_t i = 0; i < icons.size(); ++i) {
            const Json& object = reader.Record(icons, "icons", i);
            CalendarEventTypeSprite& icon = catalogue_.calendarDatabase.icons.emplace_back();
            reader.Read(object, "eventType", icon.eventType);
            reader.ReadSprite(object, "sprite", icon.sprite);
        }
    }

    const CustomerPresetScriptableObject* ReadPreset(FileReader& reader, const Json& object) {
        CustomerPresetScriptableObject& preset = catalogue_.customerPresets_.emplace_back();
        preset.key = reader.Key(object);
        reader.Read(object, "location", preset.location);
        reader.Read(object, "sex", preset.sex);
        reader.Read(object, "customerType", preset.customerType);
        for (const Json& element : reader.List(object, "characterVariations")) {
            if (!element.is_object()) reader.Fail("field 'characterVariations' must hold objects");
            CharacterVariation& variation = preset.characterVariations.emplace_back();
            reader.Read(element, "location", variation.location);
            reader.ReadSprite(element, "angry", variation.angry);
            reader.ReadSprite(element, "happy", variation.happy);
            reader.ReadSprite(element, "normal", variation.normal);
            reader.ReadSprite(element, "sad", variation.sad);
        }
        if (preset.characterVariations.empty()) reader.Fail("has no character variation");
        presets_.Add(reader, preset.key, &preset);
        return &preset;
    }

    void LoadCustomers() {
        const Json root = Parse("customers.json");
        FileReader reader("customers.json", manifest_);
        CustomerDatabaseScriptableObject& database = catalogue_.customerDatabase;
        const Json& list = reader.List(root, "characterPresets");
        for (size_t i = 0; i < list.size(); ++i) {
            database.characterPresets.push_back(
                ReadPreset(reader, reader.Record(list, "characterPresets", i)));
        }
        reader.SetRecord("rivalPreset");
        database.rivalPreset = ReadPreset(reader, reader.Object(root, "rivalPreset"));
        reader.SetRecord("");
        database.chinaSpecialPreset = presets_.Resolve(
            reader, "chinaSpecialPreset", reader.Reference(root, "chinaSpecialPreset"), "a customer preset");
    }

    void LoadDialogues() {
        const Json root = Parse("dialogues.json");
        FileReader reader("dialogues.json", manifest_);
        const Json& list = reader.List(root, "dialogueCollections");
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "dialogueCollections", i);
            DialogueCollection& collection = catalogue_.dialogueDatabase.dialogueCollections.emplace_back();
            reader.Read(object, "locationIndex", collection.locationIndex);
            reader.Read(object, "day", collection.day);
            reader.ReadTexts(object, "dialogueLines", collection.dialogueLines);
            if (collection.dialogueLines.empty()) reader.Fail("has no dialogue line");
        }
    }

    void LoadSprites() {
        const Json root = Parse("sprites.json");
        FileReader reader("sprites.json", manifest_);
        if (!root.is_object()) reader.Fail("must be an object");
        SpriteDatabaseScriptableObject& sprites = catalogue_.spriteDatabase;
        const std::pair<const char*, SpriteId*> fields[] = {
            {"emptySprite", &sprites.emptySprite},
            {"angryEmote", &sprites.angryEmote},
            {"happyEmote", &sprites.happyEmote},
            {"satisfactionSpriteHappy", &sprites.satisfactionSpriteHappy},
            {"satisfactionSpriteNeutral", &sprites.satisfactionSpriteNeutral},
            {"satisfactionSpriteAngry", &sprites.satisfactionSpriteAngry},
            {"checkmarkSprite", &sprites.checkmarkSprite},
            {"crossSprite", &sprites.crossSprite},
            {"crossZimbrelSprite", &sprites.crossZimbrelSprite},
            {"crossZimbrelWithHandleSprite", &sprites.crossZimbrelWithHandleSprite},
            {"overheatSprite", &sprites.overheatSprite},
            {"coldSprite", &sprites.coldSprite},
            {"unheatedSprite", &sprites.unheatedSprite},
            {"refillIndicatorSprite", &sprites.refillIndicatorSprite},
            {"emptyIndicatorSprite", &sprites.emptyIndicatorSprite},
            {"littleLiquidSprite", &sprites.littleLiquidSprite},
            {"crossCoffeeCupSprite", &sprites.crossCoffeeCupSprite},
        };
        for (const auto& [field, target] : fields) reader.ReadSprite(root, field, *target);
    }

    void LoadSounds() {
        const Json root = Parse("sounds.json");
        FileReader reader("sounds.json", manifest_);
        const Json& list = reader.List(root, "sounds");
        if (list.size() != SoundDatabaseScriptableObject::SoundTypeCount) {
            reader.Fail("sound count is " + std::to_string(list.size()) + "; expected " +
                        std::to_string(SoundDatabaseScriptableObject::SoundTypeCount) +
                        ", one per SoundType in order");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "sounds", i);
            SoundList& sound = catalogue_.soundDatabase.sounds.emplace_back();
            reader.Read(object, "name", sound.name);
            const char* expected = EnumMemberName(static_cast<SoundType>(i));
            if (expected == nullptr || sound.name != expected) {
                reader.Fail("is '" + sound.name + "' but entry " + std::to_string(i) + " must be SoundType " +
                            (expected != nullptr ? expected : std::to_string(i)));
            }
            reader.SetRecord("sounds[" + std::to_string(i) + "] '" + sound.name + "'");
            reader.Read(object, "volume", sound.volume);
            if (sound.volume < 0.0f || sound.volume > 1.0f) reader.Fail("volume is outside 0..1");
            reader.Read(object, "pitchModifierMode", sound.pitchModifierMode);
            reader.Read(object, "pitchStart", sound.pitchStart);
            reader.Read(object, "pitchEnd", sound.pitchEnd);
            // A pitch of zero or less never ends its clip's slot, so the file may not hold one.
            if (sound.pitchStart <= 0.0f ||
                (sound.pitchModifierMode == PitchModifierMode::RandomBetween && sound.pitchEnd <= 0.0f)) {
                reader.Fail("pitch must be above 0");
            }
            reader.Read(object, "pitchInterpolationDuration", sound.pitchInterpolationDuration);
            reader.Read(object, "mixer", sound.mixer);
            reader.ReadTexts(object, "audioClips", sound.audioClips);
            for (const AudioClipId& clip : sound.audioClips) {
                if (clip.empty()) reader.Fail("an audio clip id is empty");
            }
        }
    }

    std::filesystem::path folder_;
    Catalogue& catalogue_;
    std::unordered_set<std::string> manifest_;
    KeyIndex<SkinScriptableObject> skins_;
    KeyIndex<ShopBaseScriptableObject> shopEntries_;
    KeyIndex<IngredientScriptableObject> ingredients_;
    KeyIndex<DrinkRecipeScriptableObject> recipes_;
    KeyIndex<CustomerPresetScriptableObject> presets_;
};

CatalogueLoader::Result CatalogueLoader::Load(const std::filesystem::path& folder) {
    Result result;
    auto catalogue = std::make_unique<Catalogue>();
    try {
        Builder(folder, *catalogue).LoadAll();
    } catch (const LoadError& error) {
        result.error = error.what();
        engine::Log::Error("Catalogue: " + result.error);
        return result;
    }
    result.catalogue = std::move(catalogue);
    return result;
}

}  // namespace game
