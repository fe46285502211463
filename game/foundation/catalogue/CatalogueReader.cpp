/*
 * Turns parsed JSON fields into typed values for the catalogue records, and stops the load with a
 * CatalogueLoadError as soon as a value does not fit. A caller names the current record through
 * Record or SetRecord, then reads its fields; a failure goes through Fail, which puts the file and
 * that record before the problem. Numbers pass through ToFloat or ToInt, which check the range
 * before narrowing, and sprite ids through CheckSprite, which looks them up in the manifest. The
 * record label is the state these calls share, and it stays in force until another one replaces
 * it.
 */
#include "game/foundation/catalogue/CatalogueReader.h"

#include <cmath>
#include <limits>

namespace game {

// Keeps references to the manifest and the index, not copies, so both must outlive the reader.
CatalogueReader::CatalogueReader(std::string file, const std::unordered_set<std::string>& manifest,
                                 const CatalogueIndex& index)
    : file_(std::move(file)), manifest_(manifest), index_(index) {}

void CatalogueReader::Fail(const std::string& problem) const {
    std::string message = file_ + ": ";
    // While no record is named, the message is just "file: problem".
    if (!record_.empty()) message += record_ + ": ";
    throw CatalogueLoadError(message + problem);
}

const CatalogueJson& CatalogueReader::Record(const CatalogueJson& list, const char* listName, size_t i) {
    const CatalogueJson& element = list[i];
    // Set before the checks so that their messages already name this element: element 2 of the
    // list "drinks" with key "latte" is reported as "drinks[2] 'latte'". The index must be below
    // the list's size.
    record_ = std::string(listName) + "[" + std::to_string(i) + "]";
    if (!element.is_object()) Fail("must be an object");
    if (element.contains("key") && element["key"].is_string()) {
        record_ += " '" + element["key"].get<std::string>() + "'";
    }
    return element;
}

const CatalogueJson& CatalogueReader::Object(const CatalogueJson& object, const char* field) {
    if (!object.contains(field)) Fail(std::string("missing field '") + field + "'");
    const CatalogueJson& value = object[field];
    if (!value.is_object()) Fail(std::string("field '") + field + "' must be an object");
    return value;
}

const CatalogueJson& CatalogueReader::List(const CatalogueJson& object, const char* field) {
    // The result is a reference, so an absent field needs an empty list that outlives the call.
    static const CatalogueJson empty = CatalogueJson::array();
    // `contains` is false for anything but an object, so without this check a malformed parent
    // would pass as one with an absent list.
    if (!object.is_object()) Fail("must be an object");
    if (!object.contains(field)) return empty;
    const CatalogueJson& value = object[field];
    if (!value.is_array()) Fail(std::string("field '") + field + "' must be a list");
    return value;
}

std::string CatalogueReader::Key(const CatalogueJson& object) {
    std::string key;
    Read(object, "key", key);
    if (key.empty()) Fail("missing field 'key'");
    return key;
}

void CatalogueReader::Require(const CatalogueJson& object, const char* field) {
    if (!object.contains(field)) Fail(std::string("missing field '") + field + "'");
}

void CatalogueReader::Read(const CatalogueJson& object, const char* field, std::string& out) {
    if (!object.contains(field)) return;
    if (!object[field].is_string()) Fail(std::string("field '") + field + "' must be a text");
    out = object[field].get<std::string>();
}

void CatalogueReader::Read(const CatalogueJson& object, const char* field, float& out) {
    if (object.contains(field)) out = ToFloat(object[field], field);
}

void CatalogueReader::Read(const CatalogueJson& object, const char* field, int& out) {
    if (object.contains(field)) out = ToInt(object[field], field);
}

void CatalogueReader::Read(const CatalogueJson& object, const char* field, bool& out) {
    if (!object.contains(field)) return;
    if (!object[field].is_boolean()) Fail(std::string("field '") + field + "' must be true or false");
    out = object[field].get<bool>();
}

void CatalogueReader::Read(const CatalogueJson& object, const char* field, engine::Color& out) {
    if (!object.contains(field)) return;
    const CatalogueJson& value = object[field];
    if (!value.is_array() || value.size() != 4) {
        Fail(std::string("field '") + field + "' must be a list of four numbers (r, g, b, a)");
    }
    // The size check above makes these four indexes valid, and `out` changes only once all four
    // have converted.
    out = {ToFloat(value[0], field), ToFloat(value[1], field), ToFloat(value[2], field),
           ToFloat(value[3], field)};
}

void CatalogueReader::ReadTexts(const CatalogueJson& object, const char* field,
                                std::vector<std::string>& out) {
    // Clearing first means an absent field gives an empty list, unlike the Read overloads, which
    // keep the default already in `out`.
    out.clear();
    for (const CatalogueJson& value : List(object, field)) {
        if (!value.is_string()) Fail(std::string("field '") + field + "' must hold texts");
        out.push_back(value.get<std::string>());
    }
}

void CatalogueReader::ReadSprite(const CatalogueJson& object, const char* field, SpriteId& out) {
    Read(object, field, out);
    CheckSprite(field, out);
}

void CatalogueReader::ReadSprites(const CatalogueJson& object, const char* field,
                                  std::vector<SpriteId>& out) {
    ReadTexts(object, field, out);
    for (const SpriteId& sprite : out) CheckSprite(field, sprite);
}

std::string CatalogueReader::Reference(const CatalogueJson& object, const char* field) {
    std::string key;
    Read(object, field, key);
    // An absent field and an empty text end here alike, because `key` starts out empty.
    if (key.empty()) Fail(std::string("missing reference '") + field + "'");
    return key;
}

std::vector<std::string> CatalogueReader::References(const CatalogueJson& object, const char* field) {
    std::vector<std::string> keys;
    ReadTexts(object, field, keys);
    return keys;
}

float CatalogueReader::ToFloat(const CatalogueJson& value, const char* field) const {
    if (!value.is_number()) Fail(std::string("field '") + field + "' must be a number");
    const double number = value.get<double>();
    // The check runs on the double, before narrowing: 1e39 is a valid double but exceeds the float
    // maximum of about 3.4e38. NaN needs isfinite, as it would pass the comparison.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(std::string("field '") + field + "' is out of range");
    }
    return static_cast<float>(number);
}

int32_t CatalogueReader::ToInt(const CatalogueJson& value, const char* field) const {
    // The test is on how the number is stored, so 2.0 is refused although its value is whole.
    if (!value.is_number_integer()) Fail(std::string("field '") + field + "' must be a whole number");
    // An unsigned number above the signed range would wrap when read as signed.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                  value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!inRange) Fail(std::string("field '") + field + "' is out of range");
    // The value lies in the int32_t range by now, so neither the signed read nor the cast can
    // change it: 2147483647 gets here, 2147483648 does not.
    return static_cast<int32_t>(value.get<int64_t>());
}

void CatalogueReader::CheckSprite(const char* field, const SpriteId& sprite) const {
    if (!sprite.empty() && !manifest_.contains(sprite)) {
        Fail(std::string("field '") + field + "' names sprite '" + sprite +
             "', which is not in sprite_manifest.json");
    }
}

}  // namespace game
