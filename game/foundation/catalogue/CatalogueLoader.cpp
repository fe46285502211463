/*
 * Builds a Catalogue from a folder of JSON files, or reports why it could not. Load runs a
 * Builder, which reads the files in a fixed order; for each one it makes a reader, parses the
 * text, lets the records read themselves and stores them in the catalogue. Keyed records are also
 * added to a shared index, through which later records turn keys into pointers. The first problem
 * ends the whole load by an exception, which Load turns into an error text, so callers get either
 * a complete catalogue or none.
 */
#include "game/foundation/catalogue/CatalogueLoader.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/foundation/catalogue/CatalogueIndex.h"
#include "game/foundation/catalogue/CatalogueReader.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"

namespace game {

namespace {

using Json = CatalogueJson;

// Refuses a second record with the same enumeration identity.
template <class E>
void CheckUniqueId(const CatalogueReader& reader, std::unordered_set<int64_t>& seen, E id,
                   const char* field) {
    // Widening to one integer type lets the same kind of set serve every enumeration.
    const auto number = static_cast<int64_t>(id);
    if (!seen.insert(number).second) {
        // The name is optional: a value without one is reported by number alone, as in "duplicate
        // id 12".
        const char* name = EnumMemberName(id);
        reader.Fail(std::string("duplicate ") + field + " " + std::to_string(number) +
                    (name != nullptr ? std::string(" (") + name + ")" : std::string()));
    }
}

// Finds where a parse stopped, for the problems the parser reports without a place (a number that
// overflows a double).
class ParseStop : public nlohmann::json_sax<Json> {
public:
    size_t position = 0;
    std::string token;

    // Each value callback returns true to let the parse run on; only parse_error returns false and
    // keeps the place and the token.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        position = at;
        token = lastToken;
        return false;
    }
};

// "line L, column C" of the token that ends at byte `end` of `text`.
std::string PlaceOf(std::string_view text, size_t end, size_t tokenLength) {
    const size_t start = std::min(text.size(), end - std::min(end, tokenLength));
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < start; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(start - lineStart + 1);
}

}  // namespace
// Reads one file after the other into one Catalogue; each file may refer only to records of the files
// read before it. The records read their own fields; this keeps the order of the files, the identities
// that must be unique, the references that need a whole file and the checks across records.
class CatalogueLoader::Builder {
public:
    Builder(const std::filesystem::path& folder, Catalogue& catalogue)
        : folder_(folder), catalogue_(catalogue) {}

    // The order matters: calendar events name shop entries, ingredients and recipes, so
    // LoadCalendar must stay after LoadShop and LoadDrinks. The manifest comes first because the
    // readers of the later files are built with it.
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

    // The file being read (for a problem that escapes the readers).
    const std::string& file() const { return file_; }

private:
    // Also sets file_, which Parse uses to open the file and Load uses to name it in an error, so
    // call this before Parse for each file.
    CatalogueReader Reader(const std::string& file) {
        file_ = file;
        return CatalogueReader(file, manifest_, index_);
    }

    Json Parse(const CatalogueReader& reader) {
        std::optional<std::string> text = engine::Files::ReadText(folder_ / file_);
        if (!text) reader.Fail("cannot read the file in " + folder_.string());
        try {
            return Json::parse(*text);
        } catch (const Json::parse_error& error) {
            // This type derives from Json::exception, so it has to be caught first. Its message
            // already tells where the parse stopped.
            reader.Fail(std::string("not valid JSON: ") + error.what());
        } catch (const Json::exception& error) {
            // The parser names no place for a number beyond a double (1e400): find it.
            ParseStop stop;
            // The second parse only looks for the place. If it succeeds or leaves no token, there
            // is nothing to point at and the first error's own message is reported.
            if (Json::sax_parse(*text, &stop) || stop.token.empty()) {
                reader.Fail(std::string("not valid JSON: ") + error.what());
            }
            reader.Fail(PlaceOf(*text, stop.position, stop.token.size()) + ": the number " + stop.token +
                        " is out of range");
        }
    }

    void LoadSpriteManifest() {
        CatalogueReader reader = Reader("sprite_manifest.json");
        const Json root = Parse(reader);
        if (!root.is_array()) reader.Fail("must be a list of sprite ids");
        for (const Json& value : root) {
            if (!value.is_string()) reader.Fail("must be a list of sprite ids");
            std::string sprite = value.get<std::string>();
            // The set takes a copy for lookups before the string is moved into the catalogue's
            // list; the other way round it would store a moved-from string.
            if (!manifest_.insert(sprite).second) reader.Fail("duplicate sprite id '" + sprite + "'");
            catalogue_.spriteManifest_.push_back(std::move(sprite));
        }
    }

    void LoadSkins() {
        CatalogueReader reader = Reader("skins.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "skins");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            // Growing a deque at its end leaves its elements where they are, so the address put
            // into the index stays valid as more skins are added. A vector would break it. The
            // other record deques rely on the same thing.
            SkinScriptableObject& skin = catalogue_.skins_.emplace_back();
            skin.Read(reader, reader.Record(list, "skins", i));
            CheckUniqueId(reader, ids, skin.id, "id");
            // The key is filled in by Read, so the record can join the index only after that.
            index_.skins.Add(reader, skin.key, &skin);
        }
    }

    static std::unique_ptr<ShopBaseScriptableObject> MakeShopEntry(CatalogueReader& reader,
                                                                   const Json& object) {
        // An absent kind leaves the string empty, matches none of the four names and ends in the
        // same failure as an unknown one. Fail throws, so no return follows it.
        std::string kind;
        reader.Read(object, "kind", kind);
        if (kind == "item") return std::make_unique<ShopItemScriptableObject>();
        if (kind == "bundle") return std::make_unique<ShopBundleScriptableObject>();
        if (kind == "offer") return std::make_unique<ShopOfferScriptableObject>();
        if (kind == "skin") return std::make_unique<ShopSkinScriptableObject>();
        reader.Fail("field 'kind' must be \"item\", \"bundle\", \"offer\" or \"skin\"");
    }

    // Fails when following included bundles from `start` comes back to it; `path` holds the chain so far.
    void CheckBundleCycle(const CatalogueReader& reader, const ShopBundleScriptableObject& start,
                          const ShopBundleScriptableObject& current, std::vector<std::string>& path,
                          std::unordered_set<const ShopBundleScriptableObject*>& visited) {
        // A depth-first walk over the included bundles; other entries cannot include anything and
        // are passed over. If A includes B and B includes A, path grows to B, A and the message
        // reads "A -> B -> A".
        for (const BundleItem& item : current.includedItems) {
            auto* inner = dynamic_cast<const ShopBundleScriptableObject*>(item.includedItem);
            if (inner == nullptr) continue;
            path.push_back(inner->key);
            if (inner == &start) {
                std::string chain = start.key;
                for (const std::string& key : path) chain += " -> " + key;
                reader.Fail("bundle includes itself (" + chain + ")");
            }
            // Following each bundle once keeps the walk finite when it meets a loop that does not
            // contain the start. If A includes B, and B and C include each other, the walk from A
            // ends quietly; the loop is reported when B or C is the start.
            if (visited.insert(inner).second) CheckBundleCycle(reader, start, *inner, path, visited);
            // Takes the bundle off again, so path holds only the chain that leads to the current
            // one.
            path.pop_back();
        }
    }

    // Reads a top-level list of shop keys into pointers of one kind. Keys are looked up among
    // entries of every kind and then narrowed by a cast, so an unknown key and a key of the wrong
    // kind get different messages.
    template <class Kind>
    void ReadEntryList(CatalogueReader& reader, const Json& root, const char* field, const char* kindName,
                       std::vector<const Kind*>& out) {
        // These lists belong to the root object, so the record name is cleared to keep a failure
        // from being reported against the last entry read.
        reader.SetRecord("");
        for (const Json& value : reader.List(root, field)) {
            if (!value.is_string())
                reader.Fail(std::string("field '") + field + "' must hold shop entry keys");
            const ShopBaseScriptableObject* entry =
                index_.shopEntries.Resolve(reader, field, value.get<std::string>(), "a shop entry");
            const Kind* typed = dynamic_cast<const Kind*>(entry);
            if (typed == nullptr) {
                reader.Fail(std::string("field '") + field + "' names '" + entry->key + "', which is not " +
                            kindName);
            }
            out.push_back(typed);
        }
    }

    // Works in passes: all entries first, then what each bundle includes, then the cycle check,
    // then the lists in the root object. A bundle may name an entry that stands after it in the
    // file, so its references can be resolved only when every entry is in the index.
    void LoadShop() {
        CatalogueReader reader = Reader("shop.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "entries");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& object = reader.Record(list, "entries", i);
            std::unique_ptr<ShopBaseScriptableObject> entry = MakeShopEntry(reader, object);
            entry->Read(reader, object);
            CheckUniqueId(reader, ids, entry->id, "id");
            // The index keeps the raw pointer. Moving the unique_ptr into the catalogue afterwards
            // passes on ownership without moving the entry, so the pointer stays good.
            index_.shopEntries.Add(reader, entry->key, entry.get());
            catalogue_.shopEntries_.push_back(std::move(entry));
        }
        std::vector<const ShopBundleScriptableObject*> bundles;
        for (size_t i = 0; i < list.size(); ++i) {
            // The first pass added exactly one entry per list element, in order, so entry i
            // belongs to element i.
            auto* bundle = dynamic_cast<ShopBundleScriptableObject*>(catalogue_.shopEntries_[i].get());
            if (bundle == nullptr) continue;
            bundle->ReadIncludedItems(reader, reader.Record(list, "entries", i));
            bundles.push_back(bundle);
        }
        // Runs once all bundles have their included items; a check made earlier would miss links
        // through bundles still to be filled. Each bundle gets its own path and visited set,
        // because each walk looks only for its own start.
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
        WarnRealCurrencySkins(database.decorData);
    }

    // A decor skin priced in real currency is unlocked by a tap without any payment; the game sells
    // nothing that way, so one in the data is most likely a mistake.
    static void WarnRealCurrencySkins(const std::vector<const ShopSkinScriptableObject*>& skins) {
        // This only logs; the skin stays in the shop and the load goes on.
        for (const ShopSkinScriptableObject* skin : skins) {
            if (skin->purchaseCurrency != PurchaseCurrency::RealCurrency) continue;
            engine::Log::Warning(
                "shop.json: decor skin '" + skin->key +
                "' is priced in real currency: a tap in the shop unlocks it without payment");
        }
    }

    // Listed recipes and the goo recipe both pass through here, so they share one set of keys and
    // the goo recipe may not reuse the key of a listed one.
    void ReadRecipe(CatalogueReader& reader, const Json& object, DrinkRecipeScriptableObject& recipe) {
        recipe.Read(reader, object);
        index_.recipes.Add(reader, recipe.key, &recipe);
    }

    void LoadDrinks() {
        CatalogueReader reader = Reader("drinks.json");
        const Json root = Parse(reader);
        DrinkDatabaseScriptableObject& database = catalogue_.drinkDatabase;
        const Json& ingredients = reader.List(root, "ingredients");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < ingredients.size(); ++i) {
            IngredientScriptableObject& ingredient = catalogue_.ingredients_.emplace_back();
            ingredient.Read(reader, reader.Record(ingredients, "ingredients", i));
            // An ingredient must be unique twice over: by its enumeration value here and by its
            // key in the index.
            CheckUniqueId(reader, ids, ingredient.ingredient, "ingredient");
            index_.ingredients.Add(reader, ingredient.key, &ingredient);
            database.ingredientScriptableObjects.push_back(&ingredient);
        }
        const Json& recipes = reader.List(root, "recipes");
        for (size_t i = 0; i < recipes.size(); ++i) {
            DrinkRecipeScriptableObject& recipe = catalogue_.recipes_.emplace_back();
            ReadRecipe(reader, reader.Record(recipes, "recipes", i), recipe);
            database.drinkRecipeScriptableObjects.push_back(&recipe);
        }
        // The goo recipe is a single object and not a list element, so its record name is set by
        // hand for messages.
        reader.SetRecord("greenGooDrinkRecipe");
        const Json& goo = reader.Object(root, "greenGooDrinkRecipe");
        // Stored and indexed with the other recipes, so it can be found by key, but not added to
        // drinkRecipeScriptableObjects; the database reaches it through its own pointer.
        DrinkRecipeScriptableObject& gooRecipe = catalogue_.recipes_.emplace_back();
        ReadRecipe(reader, goo, gooRecipe);
        if (gooRecipe.drink != Drink::Goo) reader.Fail("the goo recipe must make Drink Goo");
        database.greenGooDrinkRecipe = &gooRecipe;
    }

    void LoadLocations() {
        CatalogueReader reader = Reader("locations.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "locations");
        std::unordered_set<int64_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            LocationScriptableObject& city = catalogue_.locations_.emplace_back();
            city.Read(reader, reader.Record(list, "locations", i));
            // Cities are told apart by enumeration value alone: they join no key index, so no
            // other record can refer to one by key.
            CheckUniqueId(reader, ids, city.location, "location");
            catalogue_.locationDatabase.locations.push_back(&city);
        }
    }

    void LoadCalendar() {
        CatalogueReader reader = Reader("calendar.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "configurations");
        for (size_t i = 0; i < list.size(); ++i) {
            CalendarConfigurationScriptableObject& config = catalogue_.calendarConfigurations_.emplace_back();
            config.Read(reader, reader.Record(list, "configurations", i));
            catalogue_.calendarDatabase.configurations.push_back(&config);
        }
        const Json& icons = reader.List(root, "icons");
        for (size_t i = 0; i < icons.size(); ++i) {
            // Icons are held by value in the database, not pointed to, so they need no separate
            // owner as the configurations do.
            catalogue_.calendarDatabase.icons.emplace_back().Read(reader, reader.Record(icons, "icons", i));
        }
    }

    // Adds the preset to the owning deque and to the index, and leaves it to the caller to place
    // the pointer. The rival takes this path too, so its key must differ from those of the listed
    // characters.
    const CustomerPresetScriptableObject* ReadPreset(CatalogueReader& reader, const Json& object) {
        CustomerPresetScriptableObject& preset = catalogue_.customerPresets_.emplace_back();
        preset.Read(reader, object);
        index_.presets.Add(reader, preset.key, &preset);
        return &preset;
    }

    void LoadCustomers() {
        CatalogueReader reader = Reader("customers.json");
        const Json root = Parse(reader);
        CustomerDatabaseScriptableObject& database = catalogue_.customerDatabase;
        const Json& list = reader.List(root, "characterPresets");
        for (size_t i = 0; i < list.size(); ++i) {
            database.characterPresets.push_back(
                ReadPreset(reader, reader.Record(list, "characterPresets", i)));
        }
        reader.SetRecord("rivalPreset");
        database.rivalPreset = ReadPreset(reader, reader.Object(root, "rivalPreset"));
        reader.SetRecord("");
        // Resolved after the rival has been read, so this reference may name any preset of the
        // file, the rival included. It adds no new record, only a second pointer to an existing
        // one.
        database.chinaSpecialPreset = index_.presets.Resolve(
            reader, "chinaSpecialPreset", reader.Reference(root, "chinaSpecialPreset"), "a customer preset");
    }

    void LoadDialogues() {
        CatalogueReader reader = Reader("dialogues.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "dialogueCollections");
        for (size_t i = 0; i < list.size(); ++i) {
            catalogue_.dialogueDatabase.dialogueCollections.emplace_back().Read(
                reader, reader.Record(list, "dialogueCollections", i));
        }
    }

    void LoadSprites() {
        CatalogueReader reader = Reader("sprites.json");
        // The parsed JSON is a temporary that lives until this call ends, so the database must
        // copy what it keeps.
        catalogue_.spriteDatabase.Read(reader, Parse(reader));
    }

    void LoadSounds() {
        CatalogueReader reader = Reader("sounds.json");
        const Json root = Parse(reader);
        const Json& list = reader.List(root, "sounds");
        // The count is checked before any sound is read, because a sound's place in the list is
        // its identity: Read gets the index i, and one entry too few or too many would leave the
        // list out of step with SoundType.
        if (list.size() != SoundDatabaseScriptableObject::SoundTypeCount) {
            reader.Fail("sound count is " + std::to_string(list.size()) + "; expected " +
                        std::to_string(SoundDatabaseScriptableObject::SoundTypeCount) +
                        ", one per SoundType in order");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            catalogue_.soundDatabase.sounds.emplace_back().Read(reader, reader.Record(list, "sounds", i), i);
        }
    }

    std::filesystem::path folder_;
    // Only borrowed: the catalogue has to outlive the builder, which Load ensures by creating it
    // first.
    Catalogue& catalogue_;
    std::string file_;
    // The same ids as the catalogue's sprite list, kept as a set for quick lookup; it and the
    // index are needed only while loading and go away with the builder.
    std::unordered_set<std::string> manifest_;
    CatalogueIndex index_;
};

CatalogueLoader::Result CatalogueLoader::Load(const std::filesystem::path& folder) {
    Result result;
    // The catalogue is created on the heap, so handing it to the result at the end moves only the
    // pointer, and the pointers between its records stay valid.
    auto catalogue = std::make_unique<Catalogue>();
    Builder builder(folder, *catalogue);
    try {
        builder.LoadAll();
    } catch (const CatalogueLoadError& error) {
        result.error = error.what();
    } catch (const std::exception& error) {
        // Whatever else goes wrong still names the file and stops the load the same way.
        result.error = builder.file() + ": " + error.what();
    }
    // An empty error text is the sign of success. On failure the partly filled catalogue is
    // destroyed on return and result.catalogue stays unset.
    if (!result.error.empty()) {
        engine::Log::Error("Catalogue: " + result.error);
        return result;
    }
    result.catalogue = std::move(catalogue);
    return result;
}

}  // namespace game
