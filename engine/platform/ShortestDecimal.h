#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The shortest decimal digits that read back to the same binary float or double: the one source of
// number text for logs, files and the number formats, so that all three agree on what a value "is".
// Holds the sign, the significant digits ("15") and the decimal exponent (15e-2 for 0.15).
struct ShortestDecimal {
    bool negative = false;
    std::string digits;  // no leading zeros; "0" for zero
    int exponent = 0;    // value = digits * 10^exponent

    // Decomposes a finite value; callers handle NaN and infinities themselves.
    static ShortestDecimal Of(float value);
    static ShortestDecimal Of(double value);

    // Plain positional text ("0.001", "500", "-2.5", "-0"), never scientific.
    std::string Fixed() const;
};

}  // namespace engine
