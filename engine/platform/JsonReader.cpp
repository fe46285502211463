/*
 * Narrows a parsed double to a float, and settles exact ties between two neighbouring floats by
 * printing each and reading it back.
 */
#include "engine/platform/JsonReader.h"

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

bool ShortestTextReadsAs(float candidate, double value) {
    char buffer[64];
    // One byte is held back because to_chars writes no terminator and strtod needs one.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, candidate);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr) == value;
}

}  // namespace

float JsonReader::ToFloat(double value) {
    float rounded = static_cast<float>(value);
    // Exact values such as 0.5, and results that are not finite, leave nothing to choose.
    if (!std::isfinite(rounded) || static_cast<double>(rounded) == value) return rounded;
    float other = std::nextafter(rounded, value > rounded ? std::numeric_limits<float>::infinity()
                                                          : -std::numeric_limits<float>::infinity());
    bool tie = (static_cast<double>(rounded) + static_cast<double>(other)) / 2 == value;
    if (tie && !ShortestTextReadsAs(rounded, value) && ShortestTextReadsAs(other, value)) return other;
    return rounded;
}

}  // namespace engine
