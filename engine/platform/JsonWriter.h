#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class JsonWriter;

// A record declares its fields once, in order: template <class V> void Fields(V& v) { v("key", field); }
template <class T>
concept JsonRecord = requires(T& record, JsonWriter& writer) {
    record.Fields(writer);
};

// Writes records as compact JSON: keys in declaration order (a base's Fields first when the derived
// record calls it first), enums as integers, 64-bit integers exact, floats and doubles in their shortest
// round-trip text with ".0" for whole values. Non-finite floats are written as the strings "NaN",
// "Infinity" and "-Infinity", which the reader takes back, so the file stays valid JSON.
class JsonWriter {
public:
    // The visitor call a record's Fields makes for each field.
    template <class T>
    void operator()(const char* key, const T& value) {
        Key(key);
        Value(value);
    }

    template <class T>
    void Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            text_ += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            text_ += std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        } else if constexpr (std::is_integral_v<T>) {
            text_ += std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            text_ += NumberText(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            String(value);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 value.has_value();
                             }) {
            if (value.has_value())
                Value(*value);
            else
                text_ += "null";
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                                 typename T::value_type;
                             }) {
            BeginArray();
            for (const typename T::value_type& element : value) {
                Separate();
                Value(element);
            }
            EndArray();
        } else {
            static_assert(JsonRecord<T>,
                          "a JSON field must be a number, bool, enum, string, vector, optional or record");
            BeginObject();
            const_cast<T&>(value).Fields(*this);  // Fields only reads through a writer
            EndObject();
        }
        first_ = false;
    }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view text);

    const std::string& text() const { return text_; }

    // File text of a number: shortest round trip, ".0" on whole values, strings for non-finite ones.
    static std::string NumberText(float value);
    static std::string NumberText(double value);

private:
    void Separate();

    std::string text_;
    bool first_ = true;
};

}  // namespace engine
