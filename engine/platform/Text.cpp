/*
 * Turns values into text, either in a plain form for logs or through patterns with placeholders
 * such as "{0:N2}". FormatArgs walks the pattern and hands each valid placeholder to FormattedArg,
 * which picks a letter format, a digit pattern or DefaultText. Formatted numbers go through
 * DecimalOf to decimal digits and through RoundTo to whole and fraction strings, so rounding works
 * on the shortest decimal digits and not on the binary value. Non-finite numbers must be turned
 * aside before ShortestDecimal::Of, which LogNumber and FormattedArg both do.
 */
#include "engine/platform/Text.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/ShortestDecimal.h"

namespace engine {

namespace {

template <class T>
std::string LogNumber(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    ShortestDecimal decimal = ShortestDecimal::Of(value);
    // 150 has digits "15" and exponent 1, so leading is 2. Values from 0.0001 to just below 1E+15
    // are written out; 0.00001 has leading -5 and becomes "1E-05".
    int leading =
        static_cast<int>(decimal.digits.size()) + decimal.exponent - 1;  // exponent of the first digit
    if (decimal.digits == "0") return "0";  // negative zero reads as plain zero in a log
    if (leading > -5 && leading < 15) return decimal.Fixed();
    std::string out = decimal.negative ? "-" : "";
    out += decimal.digits[0];
    if (decimal.digits.size() > 1) out += "." + decimal.digits.substr(1);
    out += leading < 0 ? "E-" : "E+";
    int magnitude = std::abs(leading);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Bool and Text would land in the default branch, so FormattedArg filters them out first. A Float
// sits widened in d; narrowing it back gives 0.1 and not 0.10000000149011612.
ShortestDecimal DecimalOf(const FormatArg& arg) {
    switch (arg.kind) {
        case FormatArg::Kind::Float:
            return ShortestDecimal::Of(static_cast<float>(arg.d));
        case FormatArg::Kind::Double:
            return ShortestDecimal::Of(arg.d);
        case FormatArg::Kind::UInt:
            return {false, std::to_string(arg.u), 0};
        default: {
            ShortestDecimal out;
            out.negative = arg.i < 0;
            // Through uint64 so that the most negative int64 has a magnitude.
            uint64_t magnitude = arg.i < 0 ? 0 - static_cast<uint64_t>(arg.i) : static_cast<uint64_t>(arg.i);
            out.digits = std::to_string(magnitude);
            return out;
        }
    }
}

// A number rounded to a fixed count of decimals: its whole and fraction digits.
struct Rounded {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Rounded RoundTo(const ShortestDecimal& decimal, int places) {
    std::string scaled;  // the value times 10^places, rounded half away from zero
    int shift = decimal.exponent + places;
    if (shift >= 0) {
        scaled = decimal.digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        // The count of digits that survive the cut; the digit at keep decides the rounding. 2.675
        // to 2 places has digits "2675", shift -1 and keep 3, so the '5' takes "267" up to "268".
        // With keep 0, as for 0.5 to 0 places, "0" becomes "1"; below 0 the value is under a tenth
        // of the last place and rounds to zero.
        int keep = static_cast<int>(decimal.digits.size()) + shift;
        bool up = keep >= 0 && decimal.digits[static_cast<size_t>(keep)] >= '5';
        scaled = keep > 0 ? decimal.digits.substr(0, static_cast<size_t>(keep)) : "0";
        if (up) {
            // Carries through trailing nines: 9.99 to 1 place is cut to "99", turns into "00" and
            // gains a leading 1, so "100" splits into "10" and "0".
            int i = static_cast<int>(scaled.size()) - 1;
            while (i >= 0 && scaled[static_cast<size_t>(i)] == '9') scaled[static_cast<size_t>(i--)] = '0';
            if (i < 0)
                scaled.insert(scaled.begin(), '1');
            else
                ++scaled[static_cast<size_t>(i)];
        }
    }
    // Leaves at least one whole digit for the split: 0.05 to 2 places goes from "5" to "005", then
    // "0" and "05".
    if (scaled.size() < static_cast<size_t>(places) + 1)
        scaled.insert(0, static_cast<size_t>(places) + 1 - scaled.size(), '0');
    Rounded out;
    out.whole = scaled.substr(0, scaled.size() - static_cast<size_t>(places));
    out.fraction = scaled.substr(scaled.size() - static_cast<size_t>(places));
    size_t firstNonZero = out.whole.find_first_not_of('0');
    out.whole = firstNonZero == std::string::npos ? "0" : out.whole.substr(firstNonZero);
    // A zero result loses its sign: -0.001 to 2 places is "0.00".
    bool zero = out.whole == "0" && out.fraction.find_first_not_of('0') == std::string::npos;
    out.negative = decimal.negative && !zero;
    return out;
}

// Takes digits only; callers add the sign. "1234567" has 6 digits left at index 1 and 3 at index
// 4, so it becomes "1,234,567".
std::string Grouped(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

std::string DefaultText(const FormatArg& arg) {
    switch (arg.kind) {
        // An Int may carry its own text, which then stands in for the number.
        case FormatArg::Kind::Int:
            return arg.text.empty() ? std::to_string(arg.i) : arg.text;
        case FormatArg::Kind::UInt:
            return std::to_string(arg.u);
        case FormatArg::Kind::Float:
            return Fmt::Float(static_cast<float>(arg.d));
        case FormatArg::Kind::Double:
            return Fmt::Double(arg.d);
        case FormatArg::Kind::Bool:
            return Fmt::Bool(arg.i != 0);
        case FormatArg::Kind::Text:
            return arg.text;
    }
    return arg.text;
}

bool IsNumber(const FormatArg& arg) {
    return arg.kind != FormatArg::Kind::Bool && arg.kind != FormatArg::Kind::Text;
}

bool IsFiniteNumber(const FormatArg& arg) {
    return IsNumber(arg) &&
           (arg.kind == FormatArg::Kind::Int || arg.kind == FormatArg::Kind::UInt || std::isfinite(arg.d));
}

// "0.#", "00", "#,##0.00": '0' a digit always shown, '#' one shown when it is not a trailing zero.
std::string CustomText(const FormatArg& arg, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view wholePattern = pattern.substr(0, point);
    std::string_view fractionPattern = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    int minWhole = 0;
    for (char c : wholePattern) minWhole += c == '0';
    int maxFraction = 0, minFraction = 0;
    for (char c : fractionPattern) {
        // A '0' makes the places before it required as well: a fraction of "#0" gives a minimum of
        // 2.
        if (c == '0')
            minFraction = ++maxFraction;
        else if (c == '#')
            ++maxFraction;
    }
    // With "#,##0.00", 1234.5 becomes "1234" and "50", then "1,234.50". With "0.#", 2 gets the
    // fraction "0", which is trimmed away, leaving "2".
    Rounded rounded = RoundTo(DecimalOf(arg), maxFraction);
    while (static_cast<int>(rounded.fraction.size()) > minFraction && rounded.fraction.back() == '0')
        rounded.fraction.pop_back();
    // A lone zero is dropped so that "#.#" shows 0.5 as ".5"; a '0' in the whole part pads it
    // back.
    std::string whole = rounded.whole == "0" ? "" : rounded.whole;
    if (static_cast<int>(whole.size()) < minWhole)
        whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
    // Grouping follows the padding, so "0,000" shows 7 as "0,007".
    if (wholePattern.find(',') != std::string_view::npos) whole = Grouped(whole);
    std::string out = rounded.negative ? "-" : "";
    out += whole;
    if (!rounded.fraction.empty()) out += "." + rounded.fraction;
    if (whole.empty() && rounded.fraction.empty()) out = "0";
    return out;
}

std::string FormattedArg(const FormatArg& arg, std::string_view spec) {
    if (spec.empty() || !IsFiniteNumber(arg)) return DefaultText(arg);
    char letter = static_cast<char>(spec[0] & ~0x20);  // N and n alike
    std::string_view digitsText = spec.substr(1);
    // At most two precision digits are taken; "N100" is no digit pattern either and ends in
    // DefaultText.
    bool standard = (letter == 'N' || letter == 'F' || letter == 'D') && digitsText.size() <= 2 &&
                    digitsText.find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) {
        if (spec.find_first_not_of("0#,.") == std::string_view::npos) return CustomText(arg, spec);
        return DefaultText(arg);
    }
    int precision = digitsText.empty() ? -1 : std::atoi(std::string(digitsText).c_str());
    if (letter == 'D') {
        // D takes fractions too and rounds them: 2.5 gives "3". The padding does not count the
        // sign, so -7 with D3 is "-007".
        Rounded rounded = RoundTo(DecimalOf(arg), 0);
        std::string whole = rounded.whole;
        if (precision > 0 && static_cast<int>(whole.size()) < precision)
            whole.insert(0, static_cast<size_t>(precision) - whole.size(), '0');
        return (rounded.negative ? "-" : "") + whole;
    }
    Rounded rounded = RoundTo(DecimalOf(arg), precision < 0 ? 2 : precision);
    std::string out = rounded.negative ? "-" : "";
    out += letter == 'N' ? Grouped(rounded.whole) : rounded.whole;
    if (!rounded.fraction.empty()) out += "." + rounded.fraction;
    return out;
}

}  // namespace

std::string Fmt::Float(float value) {
    return LogNumber(value);
}
std::string Fmt::Double(double value) {
    return LogNumber(value);
}
std::string Fmt::Bool(bool value) {
    return value ? "True" : "False";
}

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so that "{{0}}" comes out as the text
        // "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        size_t colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? "" : inside.substr(colon + 1);
        // Fewer than six digits keep atoi in range. A bad index becomes count, which fails the
        // test below, so the placeholder is copied unchanged: "{9}" with two arguments stays
        // "{9}".
        bool valid = !indexText.empty() &&
                     indexText.find_first_not_of("0123456789") == std::string_view::npos &&
                     indexText.size() < 6;
        size_t index = valid ? static_cast<size_t>(std::atoi(std::string(indexText).c_str())) : count;
        if (index < count)
            out += FormattedArg(args[index], spec);
        else
            out.append(pattern.substr(i, close - i + 1));
        i = close + 1;
    }
    return out;
}

}  // namespace engine
