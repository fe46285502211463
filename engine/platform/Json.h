#pragma once

#include <string>
#include <string_view>

#include "engine/platform/JsonReader.h"
#include "engine/platform/JsonWriter.h"

namespace engine {

// Both directions for records that declare their fields once (see JsonRecord).
class Json {
public:
    // The record as compact JSON, fields in declaration order.
    template <JsonRecord T>
    static std::string Write(const T& record) {
        JsonWriter writer;
        writer.Value(record);
        return writer.text();
    }

    // Fills record from text. False, with a message in *error (when given), for text that is not a JSON
    // object or a field of the wrong type; fields read before or after a bad one still take their values.
    template <JsonRecord T>
    static bool Read(std::string_view text, T& record, std::string* error = nullptr) {
        nlohmann::json json = Parse(text, error);
        if (json.is_discarded()) return false;
        std::string ignored;
        std::string* sink = error != nullptr ? error : &ignored;
        sink->clear();
        JsonReader reader(json, "", sink);
        record.Fields(reader);
        return !reader.failed();
    }

    // Parses a JSON object; a discarded value (and a message) when the text is not one. A syntax error
    // names its line, column and reason ("not valid JSON at line 1, column 9: ..."). Text nested deeper
    // than kMaxDepth is refused before parsing: everything that walks the parsed value may then recurse.
    static nlohmann::json Parse(std::string_view text, std::string* error);

    static constexpr int kMaxDepth = 100;
};

}  // namespace engine
