#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/JsonWriter.h"

namespace engine {

// Fills a record from parsed JSON through the record's Fields. Keys the record does not declare are
// ignored; fields whose key is missing keep the value they had. A value of the wrong type (or out of the
// field's range) leaves the field as it was and records an error naming the key; reading goes on, and
// the first error is the one reported.
class JsonReader {
public:
    JsonReader(const nlohmann::json& object, std::string path, std::string* error)
        : object_(object), path_(std::move(path)), error_(error) {}

    template <class T>
    void operator()(const char* key, T& value) {
        auto found = object_.find(key);
        if (found == object_.end()) return;
        if (!Read(*found, value, path_ + key)) failed_ = true;
    }

    // Reads one value into target; false (and an error recorded) on a wrong type.
    template <class T>
    bool Read(const nlohmann::json& json, T& target, const std::string& where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Fail(where, "a bool", json);
            target = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!Read(json, raw, where)) return false;
            target = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(json, target, where);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadFloating(json, target, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return Fail(where, "a string", json);
            target = json.get<std::string>();
        } else if constexpr (requires {
                                 typename T::value_type;
                                 target.has_value();
                                 target.reset();
                             }) {
            if (json.is_null()) {
                target.reset();
                return true;
            }
            typename T::value_type value{};
            if (!Read(json, value, where)) return false;
            target = std::move(value);
        } else if constexpr (requires {
                                 typename T::value_type;
                                 target.push_back(typename T::value_type{});
                             }) {
            if (!json.is_array()) return Fail(where, "a list", json);
            T values;
            for (size_t i = 0; i < json.size(); ++i) {
                typename T::value_type element{};
                if (!Read(json[i], element, where + "[" + std::to_string(i) + "]")) return false;
                values.push_back(std::move(element));
            }
            target = std::move(values);
        } else {
            static_assert(JsonRecord<T>,
                          "a JSON field must be a number, bool, enum, string, vector, optional or record");
            if (!json.is_object()) return Fail(where, "an object", json);
            JsonReader nested(json, where + ".", error_);
            target.Fields(nested);
            return !nested.failed_;
        }
        return true;
    }

    bool failed() const { return failed_; }

    // The parser reads numbers as doubles; rounding that double again to a float is wrong when it lands
    // exactly between two floats (7.038531e-26 does), so such a tie goes to the float whose own shortest
    // text gave this double.
    static float ToFloat(double value);

private:
    template <class T>
    bool ReadInteger(const nlohmann::json& json, T& target, const std::string& where) {
        if (json.is_number_unsigned()) {
            uint64_t value = json.get<uint64_t>();
            if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return OutOfRange(where, json);
            target = static_cast<T>(value);
        } else if (json.is_number_integer()) {
            int64_t value = json.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    value > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    return OutOfRange(where, json);
            } else {
                if (value < 0) return OutOfRange(where, json);
            }
            target = static_cast<T>(value);
        } else {
            return Fail(where, "a whole number", json);
        }
        return true;
    }

    template <class T>
    bool ReadFloating(const nlohmann::json& json, T& target, const std::string& where) {
        if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            if (text == "NaN")
                target = std::numeric_limits<T>::quiet_NaN();
            else if (text == "Infinity")
                target = std::numeric_limits<T>::infinity();
            else if (text == "-Infinity")
                target = -std::numeric_limits<T>::infinity();
            else
                return Fail(where, "a number", json);
            return true;
        }
        if (!json.is_number()) return Fail(where, "a number", json);
        double value = json.get<double>();
        if (std::isfinite(value) && !std::isfinite(static_cast<T>(value))) return OutOfRange(where, json);
        if constexpr (std::is_same_v<T, float>)
            target = ToFloat(value);
        else
            target = static_cast<T>(value);
        return true;
    }

    bool Fail(const std::string& where, const char* expected, const nlohmann::json& found) {
        return Report("\"" + where + "\": expected " + expected + ", found " + found.type_name());
    }

    bool OutOfRange(const std::string& where, const nlohmann::json& found) {
        return Report("\"" + where + "\": " + found.dump() + " is out of range");
    }

    bool Report(std::string message) {
        if (!failed_ && error_ != nullptr && error_->empty()) *error_ = std::move(message);
        failed_ = true;
        return false;
    }

    const nlohmann::json& object_;
    std::string path_;
    std::string* error_;
    bool failed_ = false;
};

}  // namespace engine
