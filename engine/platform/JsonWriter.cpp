/*
 * Builds compact JSON by appending to one string. Commas hang on a single flag: Separate writes
 * one unless first_ is set, opening a container or writing a key sets it, and closing a container
 * clears it. Finite numbers are laid out from ShortestDecimal's digits and contain a decimal
 * point; NaN and the infinities become strings, which JsonReader turns back into numbers.
 */
#include "engine/platform/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/ShortestDecimal.h"

namespace engine {

namespace {

template <class T>
std::string FileNumber(T value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    ShortestDecimal decimal = ShortestDecimal::Of(value);
    // For 1.25, digits 125 with exponent -2 give 3 - 2 = 1.
    int magnitude = static_cast<int>(decimal.digits.size()) + decimal.exponent;  // digits before the point
    if (decimal.digits != "0" && (magnitude > 21 || magnitude < -6)) {
        // Scientific beyond the range where positional text stays short, as JSON allows.
        std::string out = decimal.negative ? "-" : "";
        out += decimal.digits[0];
        out += '.';
        out += decimal.digits.size() > 1 ? decimal.digits.substr(1) : "0";
        // The point now follows the first digit, so the power is one less than the magnitude:
        // digits 15 with exponent 21 have magnitude 23 and give 1.5e22.
        out += 'e' + std::to_string(magnitude - 1);
        return out;
    }
    std::string out = decimal.Fixed();
    // With the point, 3 is written as 3.0 and parsed again as a floating-point number, not an
    // integer.
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

}  // namespace

std::string JsonWriter::NumberText(float value) {
    return FileNumber(value);
}
std::string JsonWriter::NumberText(double value) {
    return FileNumber(value);
}

void JsonWriter::Separate() {
    if (!first_) text_ += ',';
    first_ = false;
}

void JsonWriter::BeginObject() {
    text_ += '{';
    first_ = true;
}

void JsonWriter::EndObject() {
    text_ += '}';
    // The closed object is itself an element of whatever surrounds it, so a sibling after it needs
    // a comma.
    first_ = false;
}

void JsonWriter::BeginArray() {
    text_ += '[';
    first_ = true;
}

void JsonWriter::EndArray() {
    text_ += ']';
    first_ = false;
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    String(key);
    text_ += ':';
    first_ = true;  // the value that follows takes no comma
}

void JsonWriter::String(std::string_view text) {
    text_ += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            case '\b':
                text_ += "\\b";
                break;
            case '\f':
                text_ += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                    text_ += buffer;
                } else {
                    text_ += c;  // UTF-8 passes through as it is
                }
        }
    }
    text_ += '"';
}

}  // namespace engine
