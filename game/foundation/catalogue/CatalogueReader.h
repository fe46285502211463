#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Color.h"
#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"

namespace game {

struct CatalogueIndex;

// What stops a catalogue load: its text names the file, the record being read and the problem.
struct CatalogueLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the fields of one catalogue file's records for the records' own Read functions. Every problem
// becomes a CatalogueLoadError "file: record: problem". Optional fields that are absent leave the value
// as it was; a required field that is absent, a wrong type or a number outside the field's type fails.
class CatalogueReader {
public:
    CatalogueReader(std::string file, const std::unordered_set<std::string>& manifest,
                    const CatalogueIndex& index);

    [[noreturn]] void Fail(const std::string& problem) const;

    // Names the record that later problems are reported against ("" for the file itself).
    void SetRecord(std::string label) { record_ = std::move(label); }
    // The element i of a list, which must be an object; names the record after it (and its key).
    const CatalogueJson& Record(const CatalogueJson& list, const char* listName, size_t i);

    // A field that must be present and hold an object.
    const CatalogueJson& Object(const CatalogueJson& object, const char* field);
    // A list field; absent means empty.
    const CatalogueJson& List(const CatalogueJson& object, const char* field);
    // Each element of a list field, which must be objects, handed to `read`.
    template <class F>
    void ForEachObject(const CatalogueJson& object, const char* field, F&& read);

    // The record's key, which must be present and not empty.
    std::string Key(const CatalogueJson& object);
    // Fails with "missing field" unless the field is present.
    void Require(const CatalogueJson& object, const char* field);

    void Read(const CatalogueJson& object, const char* field, std::string& out);
    void Read(const CatalogueJson& object, const char* field, float& out);
    void Read(const CatalogueJson& object, const char* field, int& out);
    void Read(const CatalogueJson& object, const char* field, bool& out);
    void Read(const CatalogueJson& object, const char* field, engine::Color& out);
    template <class E>
    requires std::is_enum_v<E>
    void Read(const CatalogueJson& object, const char* field, E& out) {
        if (Has(object, field)) out = ToEnum<E>(At(object, field), field);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Read(const CatalogueJson& object, const char* field, std::vector<E>& out);
    // A field that must be present, read as Read does.
    template <class T>
    void ReadRequired(const CatalogueJson& object, const char* field, T& out) {
        Require(object, field);
        Read(object, field, out);
    }

    void ReadTexts(const CatalogueJson& object, const char* field, std::vector<std::string>& out);
    // A sprite id, which must be listed in the sprite manifest; empty means none.
    void ReadSprite(const CatalogueJson& object, const char* field, SpriteId& out);
    void ReadSprites(const CatalogueJson& object, const char* field, std::vector<SpriteId>& out);

    // The text of a reference field that must be present.
    std::string Reference(const CatalogueJson& object, const char* field);
    // The texts of a list of references (absent: none).
    std::vector<std::string> References(const CatalogueJson& object, const char* field);

    // The records of the files read before this one.
    const CatalogueIndex& index() const { return index_; }

private:
    static bool Has(const CatalogueJson& object, const char* field) { return object.contains(field); }
    static const CatalogueJson& At(const CatalogueJson& object, const char* field) { return object[field]; }
    float ToFloat(const CatalogueJson& value, const char* field) const;
    int32_t ToInt(const CatalogueJson& value, const char* field) const;
    template <class E>
    E ToEnum(const CatalogueJson& value, const char* field) const {
        const int32_t number = ToInt(value, field);
        const auto result = static_cast<E>(number);
        if (EnumMemberName(result) == nullptr) {
            Fail(std::string("field '") + field + "' holds " + std::to_string(number) +
                 ", which names no member");
        }
        return result;
    }
    void CheckSprite(const char* field, const SpriteId& sprite) const;

    std::string file_;
    std::string record_;
    const std::unordered_set<std::string>& manifest_;
    const CatalogueIndex& index_;
};

template <class F>
void CatalogueReader::ForEachObject(const CatalogueJson& object, const char* field, F&& read) {
    for (const CatalogueJson& element : List(object, field)) {
        if (!element.is_object()) Fail(std::string("field '") + field + "' must hold objects");
        read(element);
    }
}

template <class E>
requires std::is_enum_v<E>
void CatalogueReader::Read(const CatalogueJson& object, const char* field, std::vector<E>& out) {
    if (!Has(object, field)) return;
    out.clear();
    for (const CatalogueJson& value : List(object, field)) out.push_back(ToEnum<E>(value, field));
}

}  // namespace game
