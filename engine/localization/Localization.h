#pragma once
// The game's languages and their texts. Holds the tables loaded from assets/localization (one file per
// language), the current language, the device language, and the right-to-left line fix applied to
// everything shown in a right-to-left language. Localised text components listen for language changes
// and translate themselves again. One process-wide instance (`Instance()`); tests build their own.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/localization/RtlLineFixer.h"

namespace engine {

class Localization {
public:
    struct Language {
        std::string name;  // "English", "Kurdish", ... (what the game compares and stores by)
        std::string code;  // "en", "ku", ...
        int order = 0;     // position in the enabled list
        bool rightToLeft = false;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("code", code);
            v("order", order);
            v("rightToLeft", rightToLeft);
        }
    };
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Listener = std::function<void()>;

    static Localization& Instance();

    // Loads every "*.json" table of the folder, replacing what was loaded. A broken table (not JSON, a
    // language field of the wrong type or out of range, a term that is not a text) is left out with an
    // error naming the file and the field, and the others load. False (with `error` saying why) when the
    // folder cannot be read, holds no usable table, or has no English one: the game cannot start then.
    bool LoadFolder(const std::string& folder, std::string* error);
    // Adds or replaces one language's table; the enabled list stays sorted by order, then name.
    void AddLanguage(Language language, std::map<std::string, std::string> terms);

    // Names of the enabled languages, in order.
    std::vector<std::string> EnabledLanguages() const;
    const std::string& CurrentLanguage() const { return current_; }
    // Makes the named language current and re-translates every live text. False for an unknown name.
    bool SetCurrentLanguage(std::string_view name);
    // The code of a language name; empty when unknown.
    std::string GetLanguageCode(std::string_view name) const;
    const std::string& CurrentLanguageCode() const;
    bool IsRightToLeft() const;

    // The device's language from the system's preferred locales ("ckb" counts as "ku"): its name among
    // the loaded languages (empty when none has its code) and its code. Tests inject both.
    std::string DeviceLanguageName() const;
    std::string DeviceLanguageCode() const;
    void OverrideDeviceLanguage(std::optional<std::pair<std::string, std::string>> nameAndCode);

    // The term's text in the current language with "{[NAME]}" parameters filled in; falls back to English,
    // then to the term itself, with one warning per term. Not yet fixed for right-to-left display.
    std::string Translate(std::string_view term, const Parameters& parameters = {}) const;
    bool HasTerm(std::string_view term) const;
    // Every term of the English table (the reference set).
    std::vector<std::string> Terms() const;

    // One logical line made ready for drawing in the current language: unchanged in left-to-right
    // languages, visual and shaped in right-to-left ones.
    std::string FixForDisplay(std::string_view line, int maxLength = 0) const;
    // The same on code points, with where each drawn character came from (see RtlLineFixer).
    void FixForDisplay(const std::u32string& line, TransformedLine& out) const;
    RtlLineFixer& lineFixer() { return lineFixer_; }

    // Called after every language change (a ListenerList: safe to change from inside); returns an id for
    // RemoveListener. A listener with an owner is skipped once the owner is destroyed.
    ListenerId AddLanguageChangedListener(Listener listener, const Component* owner = nullptr);
    void RemoveListener(ListenerId id);
    size_t languageChangedListenerCount() const { return languageChanged_.listenerCount(); }

private:
    struct Table {
        Language language;
        std::map<std::string, std::string, std::less<>> terms;
    };
    // One table file read and checked; false with `problem` naming the field when it is unusable.
    static bool ReadTable(const std::string& text, Table& table, std::string& problem);
    const Table* FindTable(std::string_view name) const;
    const Table* FindTableByCode(std::string_view code) const;

    std::vector<Table> tables_;  // sorted by order
    std::string current_;
    std::optional<std::pair<std::string, std::string>> deviceOverride_;
    RtlLineFixer lineFixer_;
    ListenerList<> languageChanged_;
    mutable std::set<std::string, std::less<>> warnedTerms_;
};

}  // namespace engine
