/*
 * Tables live in one vector that LoadFolder and AddLanguage fill; the other methods look them up
 * by exact name or code on each call and keep no pointer into it. The current language is stored
 * as a name, so it survives a reload. If that name is no longer loaded, its code is empty, it
 * counts as left-to-right and Translate falls through to English. Tables must be loaded before a
 * language is chosen, because SetCurrentLanguage refuses a name it cannot find.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr std::string_view kEnglish = "English";

// The search resumes behind the inserted value, so a value that contains its own marker cannot
// loop forever. With NAME = "Al", "Hi {[NAME]}" matches at 3, becomes "Hi Al" and the search goes
// on at 5. Parameters are applied in list order, so a later one also replaces its marker inside
// values inserted earlier.
std::string ReplaceParameters(std::string text, const Localization::Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        const std::string key = "{[" + name + "]}";
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

// Only the first preferred language counts; the later ones are not tried when no table matches it.
std::string SystemLocaleCode() {
    const std::vector<std::string> codes = Platform::Current().PreferredLanguages();
    const std::string code = codes.empty() ? std::string() : codes.front();
    return code == "ckb" ? "ku" : code;
}

}  // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

// On failure the table may be partly filled, so the caller has to discard it.
bool Localization::ReadTable(const std::string& text, Table& table, std::string& problem) {
    const nlohmann::json json = Json::Parse(text, &problem);
    if (json.is_discarded()) return false;
    const auto language = json.find("language");
    const auto terms = json.find("terms");
    if (language == json.end() || !language->is_object() || terms == json.end() || !terms->is_object()) {
        problem = "not a localisation table (needs \"language\" and \"terms\" objects)";
        return false;
    }
    JsonReader reader(*language, "language.", &problem);
    table.language.Fields(reader);
    if (reader.failed()) return false;
    if (table.language.name.empty()) {
        problem = "\"language.name\" is missing or empty";
        return false;
    }
    for (const auto& [term, value] : terms->items()) {
        if (!value.is_string()) {
            problem = "term \"" + term + "\" is not a text";
            return false;
        }
        table.terms.emplace(term, value.get<std::string>());
    }
    return true;
}

bool Localization::LoadFolder(const std::string& folder, std::string* error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Returning before the clear below leaves the loaded tables untouched when the folder cannot
    // be read. Later failures do not: the new tables stay in place even when the result is false.
    if (ec) {
        if (error) *error = "localisation folder " + folder + " cannot be read: " + ec.message();
        return false;
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable: if two files name the
    // same language, the later path replaces the earlier one.
    std::sort(files.begin(), files.end());
    tables_.clear();
    std::string refused;
    for (const auto& path : files) {
        Table table;
        std::string problem;
        // An unreadable file becomes empty text, which is refused like any other broken table.
        if (!ReadTable(Files::ReadText(path).value_or(""), table, problem)) {
            const std::string message = path.filename().string() + ": " + problem;
            Log::Error("Localization: " + message + "; that language is left out");
            refused += "; " + message;
            continue;
        }
        // The parameter is a map with a different comparator, so the entries are carried over one
        // by one; the texts are moved, while the const keys are copied.
        AddLanguage(std::move(table.language), {std::make_move_iterator(table.terms.begin()),
                                                std::make_move_iterator(table.terms.end())});
    }
    std::string missing;
    if (tables_.empty())
        missing = "no usable localisation table in " + folder;
    else if (FindTable(kEnglish) == nullptr)
        missing = "no English table in " + folder + " (no table names its language \"English\")";
    if (missing.empty()) return true;
    // Refused files reach the caller only when the whole load fails; otherwise they are just
    // logged and the error string is left alone.
    if (error) *error = missing + refused;
    return false;
}

void Localization::AddLanguage(Language language, std::map<std::string, std::string> terms) {
    // Removing the old table first keeps names unique, which FindTable relies on when it returns
    // the first match.
    std::erase_if(tables_, [&](const Table& t) { return t.language.name == language.name; });
    Table table{std::move(language), {}};
    for (auto& [term, text] : terms) table.terms.emplace(term, std::move(text));
    tables_.push_back(std::move(table));
    // Languages with orders 1 "B", 1 "A" and 0 "C" end up as C, A, B. Adding and sorting move
    // tables around, so pointers from FindTable are stale afterwards.
    std::stable_sort(tables_.begin(), tables_.end(), [](const Table& a, const Table& b) {
        return a.language.order != b.language.order ? a.language.order < b.language.order
                                                    : a.language.name < b.language.name;
    });
}

std::vector<std::string> Localization::EnabledLanguages() const {
    std::vector<std::string> names;
    names.reserve(tables_.size());
    for (const auto& t : tables_) names.push_back(t.language.name);
    return names;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
    if (FindTable(name) == nullptr) return false;
    // The name is stored before the listeners run, because they translate again and must see the
    // new language. They also run when the name was already current.
    current_ = std::string(name);
    languageChanged_.Invoke();
    return true;
}

std::string Localization::GetLanguageCode(std::string_view name) const {
    const Table* table = FindTable(name);
    return table ? table->language.code : std::string();
}

// Returns a reference, so the unknown case needs a string that outlives the call. A reference into
// a table lasts only until the tables change.
const std::string& Localization::CurrentLanguageCode() const {
    static const std::string none;
    const Table* table = FindTable(current_);
    return table ? table->language.code : none;
}

bool Localization::IsRightToLeft() const {
    const Table* table = FindTable(current_);
    return table != nullptr && table->language.rightToLeft;
}

std::string Localization::DeviceLanguageName() const {
    // An overriding name is returned as given, even if no such language is loaded.
    if (deviceOverride_) return deviceOverride_->first;
    const Table* table = FindTableByCode(SystemLocaleCode());
    return table ? table->language.name : std::string();
}

std::string Localization::DeviceLanguageCode() const {
    return deviceOverride_ ? deviceOverride_->second : SystemLocaleCode();
}

void Localization::OverrideDeviceLanguage(std::optional<std::pair<std::string, std::string>> nameAndCode) {
    deviceOverride_ = std::move(nameAndCode);
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) const {
    for (const Table* table : {FindTable(current_), FindTable(kEnglish)}) {
        if (table == nullptr) continue;
        auto found = table->terms.find(term);
        // An empty text counts as missing, so an unfinished translation shows English instead of a
        // blank.
        if (found != table->terms.end() && !found->second.empty()) {
            // Both warnings share one set that is not cleared on a language change or reload, so a
            // term reported for one language stays quiet for the next.
            if (table->language.name != current_ && !warnedTerms_.contains(term)) {
                warnedTerms_.emplace(term);
                Log::Warning("Localization: no " + current_ + " text for \"" + std::string(term) +
                             "\"; English shown");
            }
            return ReplaceParameters(found->second, parameters);
        }
    }
    if (!warnedTerms_.contains(term)) {
        warnedTerms_.emplace(term);
        Log::Warning("Localization: no text for \"" + std::string(term) + "\"");
    }
    return std::string(term);
}

// Only English is consulted: a term found solely in another table gives false, and one with an
// empty English text gives true.
bool Localization::HasTerm(std::string_view term) const {
    const Table* english = FindTable(kEnglish);
    return english != nullptr && english->terms.contains(term);
}

std::vector<std::string> Localization::Terms() const {
    std::vector<std::string> terms;
    if (const Table* english = FindTable(kEnglish)) {
        for (const auto& [term, text] : english->terms) terms.push_back(term);
    }
    return terms;
}

std::string Localization::FixForDisplay(std::string_view line, int maxLength) const {
    if (!IsRightToLeft()) return std::string(line);
    return lineFixer_.Fix(line, maxLength, CurrentLanguageCode());
}

// Without a right-to-left language each character is its own source, so index 2 gets {2, 2} and
// callers can use the mapping without checking the direction.
void Localization::FixForDisplay(const std::u32string& line, TransformedLine& out) const {
    if (IsRightToLeft()) return lineFixer_.Fix(line, 0, CurrentLanguageCode(), out);
    out.text = line;
    out.sources.resize(line.size());
    for (size_t i = 0; i < line.size(); ++i)
        out.sources[i] = {static_cast<int32_t>(i), static_cast<int32_t>(i)};
}

ListenerId Localization::AddLanguageChangedListener(Listener listener, const Component* owner) {
    return languageChanged_.AddListener(std::move(listener), owner);
}

void Localization::RemoveListener(ListenerId id) {
    languageChanged_.RemoveListener(id);
}

const Localization::Table* Localization::FindTable(std::string_view name) const {
    for (const auto& t : tables_) {
        if (t.language.name == name) return &t;
    }
    return nullptr;
}

const Localization::Table* Localization::FindTableByCode(std::string_view code) const {
    // Without this check, a device that reports no language would match a table whose code was
    // left empty.
    if (code.empty()) return nullptr;
    for (const auto& t : tables_) {
        if (t.language.code == code) return &t;
    }
    return nullptr;
}

}  // namespace engine
