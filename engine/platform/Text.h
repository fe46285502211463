#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Texts of single values for logs: floats in their shortest round-trip text ("0.3", "500"; scientific
// as "1E+20" only beyond 15 digits digits before the point or from 0.00001 down), bools as "True"/"False",
// enum values by member name (EnumMemberName, found by argument-dependent lookup) or their number.
class Fmt {
public:
    static std::string Float(float value);
    static std::string Double(double value);
    static std::string Bool(bool value);

    template <class E>
    requires std::is_enum_v<E>
    static std::string Enum(E value) {
        if (const char* name = EnumMemberName(value)) return name;
        return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }
};

// One argument of Format, converted from the caller's value.
struct FormatArg {
    enum class Kind { Int, UInt, Float, Double, Bool, Text };
    Kind kind = Kind::Text;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string text;  // strings, and enum member names

    template <class T>
    static FormatArg From(const T& value) {
        FormatArg arg;
        if constexpr (std::is_same_v<T, bool>) {
            arg.kind = Kind::Bool;
            arg.i = value ? 1 : 0;
        } else if constexpr (std::is_enum_v<T>) {
            // Enums print by name, but a numeric format ("{0:D2}") still sees the number.
            arg.kind = Kind::Int;
            arg.i = static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value));
            arg.text = Fmt::Enum(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            arg.kind = Kind::Int;
            arg.i = value;
        } else if constexpr (std::is_integral_v<T>) {
            arg.kind = Kind::UInt;
            arg.u = value;
        } else if constexpr (std::is_same_v<T, float>) {
            arg.kind = Kind::Float;
            arg.d = value;
        } else if constexpr (std::is_floating_point_v<T>) {
            arg.kind = Kind::Double;
            arg.d = static_cast<double>(value);
        } else {
            arg.text = std::string(std::string_view(value));
        }
        return arg;
    }
};

std::string FormatArgs(std::string_view pattern, const FormatArg* args, size_t count);

// Composite formatting with the invariant culture: "{0}", "{1:N2}" and so on; "{{" and "}}" are braces.
// Formats: N<d> (groups of thousands, d decimals), F<d> (d decimals), D<d> (whole number, at least d
// digits), custom patterns of '0', '#', ',' and '.' ("0.#", "00", "#,##0.00"). Rounding works on the
// value's shortest decimal text (2.675f with N2 gives "2.68"), midpoints away from zero; a result that
// rounds to zero never carries a minus sign. A placeholder naming a missing argument is kept as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(pattern, nullptr, 0);
    } else {
        const FormatArg converted[] = {FormatArg::From(args)...};
        return FormatArgs(pattern, converted, sizeof...(Args));
    }
}

}  // namespace engine
