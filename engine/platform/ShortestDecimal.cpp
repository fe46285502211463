/*
 * Splits a float or double into sign, digits and a power of ten by parsing the text of
 * std::to_chars, and lays those parts out again as positional text. Of fills the three fields, and
 * Fixed works from them alone, without the binary value.
 */
#include "engine/platform/ShortestDecimal.h"

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

// std::to_chars in scientific form gives the shortest round-trip digits, e.g. "-1.5e+02".
template <class T>
ShortestDecimal Decompose(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    ShortestDecimal out;
    size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        out.negative = true;
        pos = 1;
    }
    size_t ePos = text.find('e');
    std::string mantissa = text.substr(pos, ePos - pos);
    int exp10 = std::atoi(text.c_str() + ePos + 1);
    std::string digits;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        digits += c;
        if (afterPoint) ++fractionDigits;
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        if (fractionDigits > 0)
            --fractionDigits;
        else
            ++exp10;
    }
    out.digits = digits;
    // The digits are read as a whole number, so places after the point come off the exponent: 0.15
    // prints as 1.5e-01, giving "15" and -1 - 1 = -2.
    out.exponent = exp10 - fractionDigits;
    if (out.digits == "0") out.exponent = 0;  // the sign stays: -0.0 must read back as itself
    return out;
}

}  // namespace

// Stays in float: widened to double, 0.1f would need the digits 10000000149011612.
ShortestDecimal ShortestDecimal::Of(float value) {
    return Decompose(value);
}
ShortestDecimal ShortestDecimal::Of(double value) {
    return Decompose(value);
}

std::string ShortestDecimal::Fixed() const {
    std::string out = negative ? "-" : "";
    int count = static_cast<int>(digits.size());
    // The three cases by example: "5" with exponent 2 gives "500", "1" with -3 gives "0.001", "25"
    // with -1 gives "2.5".
    if (exponent >= 0) {
        out += digits;
        out.append(static_cast<size_t>(exponent), '0');
    } else if (-exponent >= count) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - count), '0');
        out += digits;
    } else {
        out += digits.substr(0, static_cast<size_t>(count + exponent));
        out += '.';
        out += digits.substr(static_cast<size_t>(count + exponent));
    }
    return out;
}

}  // namespace engine
