/*
 * Writes small records to JSON text, reads them back and checks the exact text, the exact values
 * and the exact error messages. A record lists its keys and members once in a Fields template, and
 * that one list serves both directions, so key order in the text follows the order of the calls
 * there. Read fills an existing record: keys absent from the text leave its members as they were,
 * and a bad value is reported by its key path. Parse works one level lower and yields a discarded
 * value when the text is refused.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace {

// The gap between the values shows that the number is stored, not the position in the list. The
// fixed underlying type also lets a number without an enumerator be held.
enum class Drink : int32_t { Tea = 0, Coffee = 7 };

struct Clock {
    // The defaults matter to the tests: a Clock created while reading keeps day 1 or hour 7 when
    // the text leaves that key out.
    int32_t day = 1;
    int32_t hour = 7;
    template <class V>
    void Fields(V& v) {
        v("day", day);
        v("hour", hour);
    }
};

struct Header {
    uint32_t saveVersion = 0;
    std::string gameVersion;
    int64_t savedAtUTC = 0;
    template <class V>
    void Fields(V& v) {
        v("saveVersion", saveVersion);
        v("gameVersion", gameVersion);
        v("savedAtUTC", savedAtUTC);
    }
};

struct Save : Header {
    std::vector<Clock> clocks;
    float cash = 0;
    double ratio = 0;
    Drink drink = Drink::Tea;
    std::vector<Drink> drinks;
    bool flag = false;
    std::optional<Clock> extra;
    uint64_t big = 0;
    template <class V>
    void Fields(V& v) {
        // Save's own Fields hides the one it inherits, so the base must be called by name or its
        // three keys would be lost. Calling it first puts them at the front of the text.
        Header::Fields(v);
        v("clocks", clocks);
        v("cash", cash);
        v("ratio", ratio);
        v("drink", drink);
        v("drinks", drinks);
        v("flag", flag);
        v("extra", extra);
        v("big", big);
    }
};

struct OneFloat {
    float f = 0;
    template <class V>
    void Fields(V& v) {
        v("f", f);
    }
};

struct OneDouble {
    double d = 0;
    template <class V>
    void Fields(V& v) {
        v("d", d);
    }
};

}  // namespace

TEST(Json, WritesBaseFieldsFirstInDeclarationOrderCompact) {
    Save save;
    save.saveVersion = 5;
    save.gameVersion = "1.2 \"beta\"\n";
    save.savedAtUTC = 639000000000000001;
    save.clocks = {{1, 7}, {15, 23}};
    save.cash = 500;
    save.ratio = 0.1;
    save.drink = Drink::Coffee;
    // 42 has no enumerator, yet it must survive the round trip, as a value from a newer save
    // would.
    save.drinks = {Drink::Tea, static_cast<Drink>(42)};
    save.flag = true;
    save.big = std::numeric_limits<uint64_t>::max();
    EXPECT_EQ(engine::Json::Write(save),
              R"({"saveVersion":5,"gameVersion":"1.2 \"beta\"\n","savedAtUTC":639000000000000001,)"
              R"("clocks":[{"day":1,"hour":7},{"day":15,"hour":23}],"cash":500.0,"ratio":0.1,"drink":7,)"
              R"("drinks":[0,42],"flag":true,"extra":null,"big":18446744073709551615})");

    Save back;
    std::string error;
    ASSERT_TRUE(engine::Json::Read(engine::Json::Write(save), back, &error)) << error;
    // The records have no equality operator, so their written texts are compared instead.
    EXPECT_EQ(engine::Json::Write(back), engine::Json::Write(save));
    EXPECT_EQ(back.drinks[1], static_cast<Drink>(42));
}

TEST(Json, FloatsAreShortestRoundTripTextAndReadBackBitExact) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {500.0f, "500.0"},
        {0.3f, "0.3"},
        {-2.5f, "-2.5"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {1e-7f, "0.0000001"},
        {1e-8f, "1.0e-8"},
        {16777216.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e38"},
        {std::numeric_limits<float>::denorm_min(), "1.0e-45"},
        {std::nextafter(1.0f, 2.0f), "1.0000001"},
        {7.038531e-26f, "7.038531e-26"},  // its text reads as a double exactly between two floats
    };
    for (const Case& c : cases) {
        OneFloat record{c.value};
        std::string text = engine::Json::Write(record);
        EXPECT_EQ(text, std::string(R"({"f":)") + c.text + "}");
        // Starts from a value no case uses, so a Read that stored nothing would be noticed.
        OneFloat back{123.0f};
        ASSERT_TRUE(engine::Json::Read(text, back)) << text;
        // Compares bits because -0.0f == 0.0f is true, and a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(back.f), std::bit_cast<uint32_t>(c.value)) << text;
    }
}

TEST(Json, DoublesAndSixtyFourBitIntegersAreExact) {
    // The last literal is 2^53 + 1, which a double cannot hold; it is already rounded to
    // 9007199254740992 here, and that is the value to get back. 5e-324 is the smallest positive
    // double.
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, -123456789.125, 5e-324, 9007199254740993.0};
    for (double value : doubles) {
        OneDouble record{value};
        OneDouble back;
        ASSERT_TRUE(engine::Json::Read(engine::Json::Write(record), back));
        EXPECT_EQ(std::bit_cast<uint64_t>(back.d), std::bit_cast<uint64_t>(value))
            << engine::Json::Write(record);
    }
    EXPECT_EQ(engine::Json::Write(OneDouble{0.1}), R"({"d":0.1})");

    Save save;
    // Integers this large lose their low digits if they pass through a double, and the unsigned
    // one does not fit int64_t either.
    save.savedAtUTC = std::numeric_limits<int64_t>::min();
    save.big = std::numeric_limits<uint64_t>::max() - 1;
    Save back;
    ASSERT_TRUE(engine::Json::Read(engine::Json::Write(save), back));
    EXPECT_EQ(back.savedAtUTC, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(back.big, std::numeric_limits<uint64_t>::max() - 1);
}

// Non-finite values are written as strings so the file stays valid JSON, and come back as they were.
TEST(Json, NonFiniteFloatsSurviveAsStrings) {
    const float values[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float value : values) {
        std::string text = engine::Json::Write(OneFloat{value});
        OneFloat back;
        ASSERT_TRUE(engine::Json::Read(text, back)) << text;
        // NaN is unequal to everything, itself included, so it needs its own test.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(back.f));
        else
            EXPECT_EQ(back.f, value);
    }
}

TEST(Json, ReadIgnoresUnknownKeysAndKeepsDefaultsForMissingOnes) {
    Save save;
    // Set beforehand to tell overwritten from untouched: the text holds cash, which becomes 12,
    // but not clocks, which must stay.
    save.cash = 42;
    save.clocks = {{3, 9}};
    std::string error;
    ASSERT_TRUE(engine::Json::Read(
        R"({"unknown":{"deep":[1,2]},"saveVersion":4,"cash":12,"extra":{"day":2}})", save, &error))
        << error;
    EXPECT_EQ(save.saveVersion, 4u);
    EXPECT_EQ(save.cash, 12.0f);
    ASSERT_EQ(save.clocks.size(), 1u);  // missing: untouched
    EXPECT_EQ(save.clocks[0].day, 3);
    ASSERT_TRUE(save.extra.has_value());
    EXPECT_EQ(save.extra->day, 2);
    // The optional was empty, so reading created a new Clock; the text gave only the day, and the
    // hour is the default 7.
    EXPECT_EQ(save.extra->hour, 7);

    // A record of one field reads just that field out of a whole save.
    Header peek;
    ASSERT_TRUE(engine::Json::Read(engine::Json::Write(save), peek));
    EXPECT_EQ(peek.saveVersion, 4u);
}

TEST(Json, WrongTypesAreReportedWithTheKeyAndDoNotThrow) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // Several cases are numbers of the right kind but out of range: 4294967296 is 2^32 and would
    // wrap to 0, a valid Drink, if merely cut to 32 bits; 1e39 lies above the largest float, about
    // 3.4e38. The clocks case shows that the path includes the list index.
    const Case cases[] = {
        {R"({"cash":"lots"})", "\"cash\": expected a number, found string"},
        {R"({"clocks":[{"day":1},{"day":"two"}]})", "\"clocks[1].day\""},
        {R"({"saveVersion":-1})", "\"saveVersion\": -1 is out of range"},
        {R"({"savedAtUTC":1.5})", "\"savedAtUTC\": expected a whole number"},
        {R"({"drink":4294967296})", "\"drink\""},
        {R"({"cash":1e39})", "\"cash\": 1e+39 is out of range"},
        {R"({"flag":1})", "\"flag\": expected a bool"},
        {R"({"clocks":{}})", "\"clocks\": expected a list"},
        {R"({"extra":[1]})", "\"extra\": expected an object"},
        {R"({"gameVersion":null})", "\"gameVersion\": expected a string, found null"},
        {R"({"cash":)", "not valid JSON"},
        {R"([1,2])", "expected a JSON object, found array"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        Save save;
        std::string error;
        EXPECT_FALSE(engine::Json::Read(c.text, save, &error)) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << " gave: " << error;
    }

    // The bad field keeps its value; the good fields around it are still read.
    Save save;
    save.cash = 7;
    // One bad key makes the whole Read return false, although the record has been partly filled by
    // then. A caller that needs all or nothing must read into a copy.
    EXPECT_FALSE(engine::Json::Read(R"({"saveVersion":5,"cash":"x","flag":true})", save));
    EXPECT_EQ(save.saveVersion, 5u);
    EXPECT_EQ(save.cash, 7.0f);
    EXPECT_TRUE(save.flag);
}

// A refused text says where and why, briefly: never the rest of the file after an unclosed string.
TEST(Json, ParseErrorsNameLineColumnAndReason) {
    // The object is level 1, so 100 brackets make 101 levels, one too many. The prefix takes 5
    // columns, which puts the hundredth bracket at column 105; with 99 brackets the text is
    // accepted.
    const std::string deep = "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}";
    // Expects the same position as the shorter text, so the refusal comes at the first level too
    // many, however long the rest is.
    const std::string tooDeep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    struct Case {
        std::string text;
        const char* error;  // nullptr: the text is accepted
    };
    // Columns count from 1 and name where parsing stopped. The unclosed string has 6 characters
    // before its 100000 x's, so its end is reported at column 100007.
    const Case cases[] = {
        {"{\"a\":1,\n \"b\":x}",
         "not valid JSON at line 2, column 6: syntax error while parsing value - invalid literal"},
        {"{\"cash\":1e400}", "not valid JSON at line 1, column 13: number overflow parsing '1e400'"},
        {"",
         "not valid JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"{\"a\":\"" + std::string(100000, 'x'),
         "not valid JSON at line 1, column 100007: syntax error while "
         "parsing value - invalid string: missing closing quote"},
        // Brackets inside strings do not count.
        {"{\"a\":" + std::string(99, '[') + "\"[[{\\\"[\"" + std::string(99, ']') + "}", nullptr},
        {deep, "not valid JSON at line 1, column 105: nested deeper than 100 levels"},
        {tooDeep, "not valid JSON at line 1, column 105: nested deeper than 100 levels"},
        {std::string("{\"a\":") + std::string(99, '[') + std::string(99, ']') + "}", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        const nlohmann::json json = engine::Json::Parse(c.text, &error);
        // The text is cut to 40 characters in the message because some inputs are over 100000
        // long.
        EXPECT_EQ(json.is_discarded(), c.error != nullptr) << c.text.substr(0, 40);
        if (c.error != nullptr) {
            EXPECT_EQ(error, c.error) << c.text.substr(0, 40);
        }
    }
}
