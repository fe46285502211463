// The shipped tables against what the game shows: every term the catalogue and the code name has an English
// text, every language translates every term with the same parameters, and Kurdish is written only with the
// letters the Kurdish re-shaper joins.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/text/Utf8.h"
#include "game/foundation/types/Achievement.h"
#include "game/foundation/types/DecorCategory.h"
#include "game/foundation/types/TutorialID.h"
#include "game/screens/LocalizationSetup.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Terms = std::map<std::string, std::string>;

// With exceptions turned off, text that does not parse gives a discarded value. CollectTerms sees
// neither a string nor a structure in such a value and adds nothing.
nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Tables are keyed by the language code inside each file, not by the file name. Files that share a
// code are merged, with the text read later replacing the earlier one.
std::map<std::string, Terms> ReadTables() {
    std::map<std::string, Terms> tables;
    for (const auto& entry : fs::directory_iterator((std::string(ZV_ASSET_DIR) + "/localization"))) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json json = ReadJson(entry.path());
        Terms& terms = tables[json["language"]["code"].get<std::string>()];
        for (const auto& [term, text] : json["terms"].items()) terms[term] = text.get<std::string>();
    }
    return tables;
}

// Every string of the catalogue shaped like a term ("Category/Name" with a capital category; sprite and sound
// ids are lower-case paths).
// "Category/Name": a capital category of letters, a slash, then letters, digits and underscores.
bool IsTermShaped(const std::string& text) {
    const size_t slash = text.find('/');
    // The npos test has to come first: an empty string has no slash and returns before text[0] is
    // looked at. "/Erbil" and "Cities/" are turned away here because one side of the slash is
    // empty.
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size() || !std::isupper(text[0]))
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only the first slash is allowed: in "A/B/C" the second one falls in the name part, where
        // it is neither a letter, a digit nor an underscore, so the text is rejected.
        const bool ok = i < slash ? std::isalpha(c) : i == slash || std::isalnum(c) || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Walks arrays and objects down to their strings. Iterating an object yields its values, so keys
// are not considered as terms. emplace keeps the first entry, so a term used in several files is
// reported with the file read first.
void CollectTerms(const nlohmann::json& node, const std::string& file,
                  std::map<std::string, std::string>& out) {
    if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        if (IsTermShaped(text)) out.emplace(text, file);
    } else if (node.is_structured()) {
        for (const auto& child : node) CollectTerms(child, file, out);
    }
}

// Terms the code builds from its enumerations.
template <class E, class F>
void EnumTerms(int first, int last, F&& termsOf, std::map<std::string, std::string>& out) {
    // Tries every number in the range, since an enumeration cannot be listed directly. Numbers
    // without a member give null and are skipped, so gaps do no harm, but a member beyond the last
    // number would go unchecked.
    for (int value = first; value <= last; ++value) {
        const char* member = EnumMemberName(static_cast<E>(value));
        if (member == nullptr || std::string(member) == "None") continue;
        for (const std::string& term : termsOf(std::string(member))) out.emplace(term, "code");
    }
}

// The "{[NAME]}" parameters of a text.
std::set<std::string> Parameters(const std::string& text) {
    // A set ignores order and repetition, so a translation may move a parameter to where its
    // grammar needs it. "{[A]} of {[B]}" gives "{[A]}" and "{[B]}". An opening mark with no
    // closing one after it ends the search.
    std::set<std::string> found;
    for (size_t at = text.find("{["); at != std::string::npos; at = text.find("{[", at + 2)) {
        const size_t end = text.find("]}", at);
        if (end == std::string::npos) break;
        found.insert(text.substr(at, end + 2 - at));
    }
    return found;
}

TEST(LocalisationTables, LoadWithTheThreeLanguagesInOrder) {
    engine::Localization localization;
    std::string error;
    ASSERT_TRUE(LocalizationSetup::Load(localization, (std::string(ZV_ASSET_DIR) + "/localization"), &error))
        << error;
    // The whole list is compared, so an additional language or a different order fails as well as
    // a missing one.
    EXPECT_EQ(localization.EnabledLanguages(), (std::vector<std::string>{"English", "Arabic", "Kurdish"}));
    EXPECT_EQ(localization.GetLanguageCode("Kurdish"), "ku");
    for (const char* name : {"Arabic", "Kurdish"}) {
        localization.SetCurrentLanguage(name);
        EXPECT_TRUE(localization.IsRightToLeft()) << name;
    }
}

TEST(LocalisationTables, EveryUsedTermHasEnglishText) {
    std::map<std::string, std::string> used;  // term -> where it is used
    for (const auto& entry : fs::directory_iterator(fs::path(ZV_ASSET_DIR) / "catalogue")) {
        if (entry.path().extension() == ".json")
            CollectTerms(ReadJson(entry.path()), entry.path().filename().string(), used);
    }
    ASSERT_TRUE(used.contains("Cities/Erbil"));  // the scan does find the catalogue's terms
    EnumTerms<Achievement>(
        -1, 64, [](const std::string& m) { return std::vector<std::string>{"Achievements/" + m}; }, used);
    EnumTerms<TutorialID>(
        0, 64,
        [](const std::string& m) {
            // Each tutorial member must have at least a title and a first page: a member X asks
            // for "Tutorials/XTitle" and "Tutorials/XPage1".
            return std::vector<std::string>{"Tutorials/" + m + "Title", "Tutorials/" + m + "Page1"};
        },
        used);
    EnumTerms<DecorCategory>(
        0, 64, [](const std::string& m) { return std::vector<std::string>{"ShopCategories/" + m}; }, used);
    for (const char* key : {"EMPTY_INPUT_WARN", "NO_CONNECTION_WARN", "REQUEST_FAILED_WARN",
                            "THANK_YOU_BUG_WARN", "TOO_MANY_REQUESTS_WARN"})
        used.emplace(std::string("WarningMesseges/") + key, "code");

    // This has to be a copy, because the map returned by ReadTables is gone at the end of the
    // statement. Without an English table the lookup yields an empty one, and every used term is
    // then reported as missing.
    const Terms english = ReadTables()["en"];
    // Gathers all the gaps before failing, so that one run shows the complete list together with
    // where each term is used.
    std::vector<std::string> missing;
    for (const auto& [term, where] : used) {
        auto found = english.find(term);
        if (found == english.end() || found->second.empty()) missing.push_back(term + " (" + where + ")");
    }
    EXPECT_TRUE(missing.empty()) << "terms with no English text:\n" << testing::PrintToString(missing);
}

TEST(LocalisationTables, EveryLanguageTranslatesEveryTermWithTheSameParameters) {
    const auto tables = ReadTables();
    ASSERT_TRUE(tables.contains("en"));
    const Terms& english = tables.at("en");
    // English is compared with itself too. Its parameters match trivially, but the pass still
    // catches an English term whose text is empty.
    for (const auto& [code, terms] : tables) {
        for (const auto& [term, text] : english) {
            auto found = terms.find(term);
            if (found == terms.end() || found->second.empty()) {
                ADD_FAILURE() << code << " has no text for " << term;
                continue;
            }
            EXPECT_EQ(Parameters(found->second), Parameters(text)) << code << " " << term;
        }
        // The reverse direction: a term that exists only in a translation, such as one renamed in
        // English but not elsewhere, would go unnoticed by the loop above.
        for (const auto& [term, text] : terms)
            EXPECT_TRUE(english.contains(term)) << code << " only: " << term;
    }
}

TEST(LocalisationTables, KurdishUsesOnlyLettersTheReshaperJoins) {
    // Written out by hand, so a letter the re-shaper learns to join has to be added here as well.
    // Look-alikes from Arabic are left out: U+06CC is accepted as yeh, while U+064A fails.
    const std::u32string kLetters =
        U"\u0626\u0628\u067E\u062A\u062C\u0686\u062D\u062E\u0633\u0634\u0639\u063A\u0641\u06A4\u0642\u06A9"
        U"\u06AF"
        U"\u0644\u06B5\u0645\u0646\u0647\u06CC\u0627\u062F\u0631\u0695\u0632\u0698\u0648\u06C6\u06D5\u06CE";
    const std::u32string kPunctuation = U"\u060C\u061B\u061F";  // Arabic comma, semicolon, question mark
    const Terms kurdish = ReadTables()["ku"];
    for (const auto& [term, text] : kurdish) {
        for (char32_t c : engine::Utf8::Decode(text)) {
            const bool arabicBlock = c >= 0x0600 && c <= 0x06FF;
            if (!arabicBlock) {
                // Outside the Arabic block only ASCII is allowed. This also rejects letters stored
                // already shaped, such as U+FE91, because the tables are meant to hold plain
                // letters that are joined when displayed.
                EXPECT_LT(c, 0x0080u) << term << ": U+" << std::hex << static_cast<uint32_t>(c);
                continue;
            }
            EXPECT_TRUE(kLetters.find(c) != std::u32string::npos ||
                        kPunctuation.find(c) != std::u32string::npos)
                << term << ": U+" << std::hex << static_cast<uint32_t>(c) << " is not a Kurdish letter";
        }
    }
}

}  // namespace
}  // namespace game
