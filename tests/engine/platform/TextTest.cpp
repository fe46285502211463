/*
 * Pins down the exact texts that Format and the Fmt helpers produce for numbers, enums, booleans
 * and strings. Each test is a table of results and expected texts: the calls run while the table
 * is built, and one loop then compares the rows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/Text.h"

namespace {

enum class Place : int32_t { Erbil = 0, Baghdad = 1 };

// Format and Fmt::Enum find this by argument-dependent lookup, so it has to stay in the namespace
// of Place.
const char* EnumMemberName(Place value) {
    switch (value) {
        case Place::Erbil:
            return "Erbil";
        case Place::Baghdad:
            return "Baghdad";
    }
    // Reached by a value that is no member, such as 9 or -3; its number is printed instead.
    return nullptr;
}

struct Case {
    std::string got;
    const char* want;
};

}  // namespace

TEST(Format, NumberFormatsWithTheInvariantCulture) {
    using engine::Format;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A result that rounds to zero
    // loses its minus sign, so -0.004 gives 0.00. D2 pads the digits without counting the sign,
    // hence -05. A placeholder without a matching argument stays as written.
    const Case cases[] = {
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", 999.5f), "1,000"},
        {Format("{0:N0}", 2.5), "3"},
        {Format("{0:N0}", -2.5), "-3"},
        {Format("{0:N0}", -0.4f), "0"},
        {Format("{0:N1}", 0.05f), "0.1"},
        {Format("{0:N2}", 1234.5f), "1,234.50"},
        {Format("{0:N2}", 2.675f), "2.68"},  // on the decimal value, not the binary expansion 2.67499...
        {Format("{0:N2}", 1.005), "1.01"},
        {Format("{0:N2}", -0.004f), "0.00"},
        {Format("{0:N2}", -0.0f), "0.00"},
        {Format("{0:N2}", 999999.995), "1,000,000.00"},
        {Format("{0:N2}", 0.1f + 0.2f), "0.30"},
        {Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:N0}", std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615"},
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", 123), "123"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:D2}", 0), "00"},
        {Format("{0:D2}", Place::Baghdad), "01"},
        {Format("{0:F1}", 1234.56f), "1234.6"},
        {Format("{0:F1}", 0.25), "0.3"},
        {Format("{0:F1}", -0.04f), "0.0"},
        {Format("{0:0.#}", 1.25f), "1.3"},
        {Format("{0:0.#}", 2.0f), "2"},
        {Format("{0:0.#}", 0.04f), "0"},
        {Format("{0:0.#}", -1.96f), "-2"},
        {Format("{0:0.#}", 1234.5f), "1234.5"},
        {Format("{0:00}", 7), "07"},
        {Format("{0:#,##0.00}", 1234.5), "1,234.50"},
        {Format("{0}", 0.3f), "0.3"},
        {Format("{0}", 500.0f), "500"},
        {Format("{0}", -0.0f), "0"},
        {Format("{0}", 42u), "42"},
        {Format("{0}", true), "True"},
        {Format("{0}", Place::Erbil), "Erbil"},
        {Format("{0}", static_cast<Place>(9)), "9"},
        {Format("{0}", std::string("text")), "text"},
        {Format("{0:N2}", "text"), "text"},
        {Format("{0:N2}", std::numeric_limits<float>::infinity()), "Infinity"},
        {Format("{1}, {0:N2} and {1} again; {{braces}}", 1.5f, "two"), "two, 1.50 and two again; {braces}"},
        {Format("missing {2} and {x} stay", 1), "missing {2} and {x} stay"},
        {Format("unclosed {0", 1), "unclosed {0"},
        {Format("no arguments"), "no arguments"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Fmt, LogTextsOfSingleValues) {
    using engine::Fmt;
    // The shortest digits that read back as the same value: 123456789 is held as the float
    // 123456792, for which 123456790 is enough. In float 0.1 + 0.2 is the same number as 0.3,
    // while in double it is a neighbour that takes 17 digits to tell apart.
    const Case cases[] = {
        {Fmt::Float(0.3f), "0.3"},
        {Fmt::Float(500.0f), "500"},
        {Fmt::Float(0.1f + 0.2f), "0.3"},
        {Fmt::Float(1.0f / 3.0f), "0.33333334"},
        {Fmt::Float(1e20f), "1E+20"},
        {Fmt::Float(123456789.0f), "123456790"},
        {Fmt::Float(0.0001f), "0.0001"},
        {Fmt::Float(0.00001f), "1E-05"},
        {Fmt::Float(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {Fmt::Double(0.1 + 0.2), "0.30000000000000004"},
        {Fmt::Double(-1.5e-300), "-1.5E-300"},
        {Fmt::Bool(true), "True"},
        {Fmt::Bool(false), "False"},
        {Fmt::Enum(Place::Baghdad), "Baghdad"},
        {Fmt::Enum(static_cast<Place>(-3)), "-3"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}
