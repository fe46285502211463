/*
 * Tests how the loader answers good and damaged catalogues, by running it on real folders.
 * CatalogueCopy supplies a private copy of the shipped files; a test damages it with Replace, Edit
 * or a removal, then loads it and compares the error text. Since the rest of the copy stays as
 * shipped, the reported problem can be put down to the change made. A LogCapture has to exist
 * before the load whose messages a test wants to inspect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/foundation/catalogue/CatalogueLoader.h"
#include "support/TestTemp.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the game's catalogue in a fresh folder, into which a test puts one broken file.
class CatalogueCopy {
public:
    // The folder name depends on the process and the test alone, so two copies alive at once
    // within one test would use the same folder. Tests that need several make them one after
    // another.
    CatalogueCopy() {
        // One folder per process and test, so that tests running side by side never share one.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, as in NamingFileRecordAndProblem/0, which
        // would otherwise be read as a subfolder.
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = engine::TestTemp() / ("zv-catalogue-" + std::to_string(getpid()) + "-" + name);
        // Clears what an interrupted run with the same process id may have left. The plain
        // copy_file below fails when its target exists.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const auto& entry :
             fs::directory_iterator((std::filesystem::path(ZV_ASSET_DIR) / "catalogue"))) {
            fs::copy_file(entry.path(), folder_ / entry.path().filename());
        }
    }
    ~CatalogueCopy() { fs::remove_all(folder_); }

    const fs::path& folder() const { return folder_; }

    // Puts a fixture in place of a catalogue file under the name the loader looks for. Without
    // overwrite_existing the copy would fail, as the constructor has already put the shipped file
    // there.
    void Replace(const std::string& file, const std::string& fixture) {
        fs::copy_file(fs::path(ZV_TEST_DATA_DIR) / "catalogue" / fixture, folder_ / file,
                      fs::copy_options::overwrite_existing);
    }

    // Brings back the shipped version of one file, whether it was replaced, edited or removed, and
    // leaves other changes in the folder alone.
    void Restore(const std::string& file) {
        fs::copy_file((std::filesystem::path(ZV_ASSET_DIR) / "catalogue") / file, folder_ / file,
                      fs::copy_options::overwrite_existing);
    }

    // Suits small changes to a shipped file, where a whole fixture would have to be kept in step
    // with it. The ordered JSON type keeps the fields in their original order when writing back.
    void Edit(const std::string& file, const std::function<void(Json&)>& change) {
        std::ifstream in(folder_ / file);
        Json json = Json::parse(in);
        change(json);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a load that follows sees the complete file.
        std::ofstream(folder_ / file) << json.dump();
    }

private:
    fs::path folder_;
};

// Success is judged in three ways: a catalogue is returned, the error text is empty and nothing
// was logged as an error.
TEST(CatalogueLoader, LoadsTheGamesCatalogue) {
    engine::LogCapture capture;
    const CatalogueLoader::Result result =
        CatalogueLoader::Load((std::filesystem::path(ZV_ASSET_DIR) / "catalogue"));
    ASSERT_NE(result.catalogue, nullptr) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_TRUE(capture.Texts(engine::LogLevel::Error).empty());
}

// One case: the catalogue file to replace, the fixture to put there and the exact error expected,
// without the prefix that the log adds.
struct BrokenFile {
    const char* file;
    const char* fixture;
    const char* message;
};

class RejectsBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

// A rejected file must yield no catalogue at all, and the same message must reach both the caller
// and the log, where it follows "Catalogue: ".
TEST_P(RejectsBrokenFile, NamingFileRecordAndProblem) {
    const BrokenFile& c = GetParam();
    CatalogueCopy copy;
    copy.Replace(c.file, c.fixture);
    engine::LogCapture capture;
    const CatalogueLoader::Result result = CatalogueLoader::Load(copy.folder());
    EXPECT_EQ(result.catalogue, nullptr);
    EXPECT_EQ(result.error, c.message);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, std::string("Catalogue: ") + c.message));
}

// Messages are compared in full, so rewording one in the loader means changing it here. Positions
// in brackets count from 0: ingredients[1] is the second record. Where a fixture holds two faulty
// records, as in the shop without ids, the first is the one expected.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RejectsBrokenFile,
    ::testing::Values(
        BrokenFile{
            "drinks.json", "drinks_dangling_shop_item.json",
            "drinks.json: ingredients[0] 'hot_water': field 'shopItem' names 'teapot', which is not a shop "
            "entry"},
        BrokenFile{"drinks.json", "drinks_missing_shop_item.json",
                   "drinks.json: ingredients[0] 'hot_water': missing reference 'shopItem'"},
        BrokenFile{
            "drinks.json", "drinks_unknown_recipe_ingredient.json",
            "drinks.json: recipes[0] 'black_tea': field 'primaryIngredients' names 'black_tea_leaves', "
            "which is not an ingredient"},
        BrokenFile{"drinks.json", "drinks_duplicate_ingredient.json",
                   "drinks.json: ingredients[1] 'boiling_water': duplicate ingredient 0 (HotWater)"},
        BrokenFile{
            "drinks.json", "drinks_six_primaries.json",
            "drinks.json: recipes[0] 'everything_tea': has 6 primary ingredients; an order holds at most 5"},
        BrokenFile{"skins.json", "skins_duplicate_key.json",
                   "skins.json: skins[1] 'kettle_gold_skin': duplicate key 'kettle_gold_skin'"},
        BrokenFile{
            "shop.json", "shop_bundle_includes_itself.json",
            "shop.json: bundle 'milk_set_shop_bundle': bundle includes itself (milk_set_shop_bundle -> "
            "milk_set_shop_bundle)"},
        BrokenFile{"shop.json", "shop_bundle_cycle.json",
                   "shop.json: bundle 'milk_set': bundle includes itself (milk_set -> tea_set -> milk_set)"},
        BrokenFile{"shop.json", "shop_items_data_names_a_skin.json",
                   "shop.json: field 'itemsData' names 'kettle_gold', which is not a shop item"},
        BrokenFile{
            "locations.json", "locations_unknown_sprite.json",
            "locations.json: locations[0]: field 'cardBackgroundSprite' names sprite 'cities/atlantis_card', "
            "which is not in sprite_manifest.json"},
        BrokenFile{"locations.json", "locations_no_such_city.json",
                   "locations.json: locations[0]: field 'location' holds 7, which names no member"},
        BrokenFile{"calendar.json", "calendar_day_sixteen.json",
                   "calendar.json: configurations[0]: an event's day 16 is outside 1..15"},
        BrokenFile{"customers.json", "customers_preset_without_variation.json",
                   "customers.json: characterPresets[0] 'ghost': has no character variation"},
        BrokenFile{"dialogues.json", "dialogues_without_lines.json",
                   "dialogues.json: dialogueCollections[0]: has no dialogue line"},
        BrokenFile{"sounds.json", "sounds_one_entry.json",
                   "sounds.json: sound count is 1; expected 55, one per SoundType in order"},
        // Required fields: absent, they used to read as id 0 (two such records crashed the message).
        BrokenFile{"shop.json", "shop_two_entries_without_id.json",
                   "shop.json: entries[0] 'samovar': missing field 'id'"},
        BrokenFile{"shop.json", "shop_entry_without_id.json",
                   "shop.json: entries[0] 'samovar': missing field 'id'"},
        BrokenFile{"skins.json", "skins_two_without_id.json",
                   "skins.json: skins[0] 'kettle_gold_skin': missing field 'id'"},
        BrokenFile{"calendar.json", "calendar_event_without_event_type.json",
                   "calendar.json: configurations[0]: missing field 'eventType'"},
        // Numbers beyond what the file's reader or the field can hold.
        BrokenFile{"drinks.json", "drinks_cost_overflows.json",
                   "drinks.json: line 2, column 27: the number 1e400 is out of range"},
        BrokenFile{"dialogues.json", "dialogues_day_beyond_64_bits.json",
                   "dialogues.json: dialogueCollections[0]: field 'day' is out of range"}));

// Starts from the shipped sounds and changes one thing per case, so the full list of 55 entries
// need not be repeated in fixtures.
TEST(CatalogueLoader, RejectsSoundsOutOfOrderOrWithoutPitch) {
    struct Case {
        std::function<void(Json&)> change;
        const char* message;
    };
    // Swapping entries 1 and 2 leaves the count right but the order wrong, so the error is
    // expected at index 1, the first that no longer matches its SoundType.
    const Case cases[] = {
        {[](Json& j) { std::swap(j["sounds"][1], j["sounds"][2]); },
         "sounds.json: sounds[1]: is 'PurchaseSuccess' but entry 1 must be SoundType Button"},
        {[](Json& j) { j["sounds"][1]["pitchStart"] = 0.0; },
         "sounds.json: sounds[1] 'Button': pitch must be above 0"},
        {[](Json& j) {
             // The start pitch stays as shipped and is therefore above 0, so the error can come
             // only from the negative end pitch.
             j["sounds"][4]["pitchModifierMode"] = 1;
             j["sounds"][4]["pitchEnd"] = -0.5;
         },
         "sounds.json: sounds[4] 'MilkPotPickUp': pitch must be above 0"},
    };
    // The copy is made inside the loop so that each case starts from intact files; its destructor
    // removes the folder before the next one is built.
    for (const Case& c : cases) {
        CatalogueCopy copy;
        copy.Edit("sounds.json", c.change);
        engine::LogCapture capture;
        EXPECT_EQ(CatalogueLoader::Load(copy.folder()).error, c.message);
    }
}

// A decor skin priced in real currency is kept (a tap unlocks it without payment) but named in a warning;
// the shipped catalogue has none.
TEST(CatalogueLoader, WarnsOfADecorSkinPricedInRealCurrency) {
    const std::string warning = "is priced in real currency: a tap in the shop unlocks it without payment";
    {
        // The inner block ends this capture before the second load, which keeps the messages of
        // the two catalogues apart. Here a part of the text is enough, so the warning is ruled out
        // for any skin.
        engine::LogCapture capture;
        ASSERT_NE(CatalogueLoader::Load(fs::path(ZV_ASSET_DIR) / "catalogue").catalogue, nullptr);
        EXPECT_FALSE(capture.ContainsPart(engine::LogLevel::Warning, warning));
    }
    CatalogueCopy copy;
    copy.Edit("shop.json", [](Json& j) {
        for (Json& entry : j["entries"])
            if (entry["key"] == "kettle_gold") entry["purchaseCurrency"] = 1;
    });
    engine::LogCapture capture;
    // The catalogue must still load, which separates this warning from the errors tested above.
    EXPECT_NE(CatalogueLoader::Load(copy.folder()).catalogue, nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Warning, "shop.json: decor skin 'kettle_gold' " + warning));
}

// Damages two files at once to show that one problem is reported at a time: the malformed drinks
// first, and the absent calendar once the drinks are restored.
TEST(CatalogueLoader, RejectsUnreadableFiles) {
    CatalogueCopy copy;
    copy.Replace("drinks.json", "drinks_not_json.json");
    fs::remove(copy.folder() / "calendar.json");
    engine::LogCapture capture;
    // Only the start is compared, because what follows the colon is detail about the parse failure
    // that this test does not fix.
    EXPECT_TRUE(CatalogueLoader::Load(copy.folder()).error.starts_with("drinks.json: not valid JSON: "));
    copy.Restore("drinks.json");
    EXPECT_EQ(CatalogueLoader::Load(copy.folder()).error,
              "calendar.json: cannot read the file in " + copy.folder().string());
}

}  // namespace
}  // namespace game
