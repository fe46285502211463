#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/platform/Text.h"

namespace game {

// The number types a statistic may count in. Any other type is rejected when the statistic is declared,
// so an unsupported statistic can never exist at run time.
template <class T>
concept StatisticNumber = std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t>;

// a + b in T's own arithmetic; 64-bit integers wrap around instead of overflowing.
template <StatisticNumber T>
constexpr T StatisticSum(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
    } else {
        return a + b;
    }
}

// The value's text in the statistics' debug forms and logs (floats in their shortest round-trip text).
template <StatisticNumber T>
std::string StatisticText(T value) {
    if constexpr (std::is_same_v<T, float>) {
        return engine::Fmt::Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return engine::Fmt::Double(value);
    } else {
        return std::to_string(value);
    }
}

}  // namespace game
