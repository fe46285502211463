/*
 * Pins the arithmetic, printed text and JSON shape of the values that make up a StatisticsData
 * record. The first tests push counters past their limits, then come the highest-value rule and
 * the running average. The last test writes a default record, so a renamed, reordered or added
 * field shows up as a different string.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/Json.h"
#include "game/foundation/save/StatisticsData.h"

namespace game {
namespace {

using engine::LogLevel;

TEST(StatisticsValues, CountedValueReportsEveryTotalAndWraps) {
    CountedValue<uint64_t> counter;
    std::vector<uint64_t> heard;
    counter.onValueChanged = [&](uint64_t total) { heard.push_back(total); };

    // The total goes from 0 to the maximum, then 1 more wraps it to 0, which the listener hears
    // like another total.
    counter.Add(std::numeric_limits<uint64_t>::max());
    counter.Add(1);

    EXPECT_EQ(heard, (std::vector<uint64_t>{std::numeric_limits<uint64_t>::max(), 0}));
    EXPECT_EQ(counter.ToString(), "Current: 0");
}

TEST(StatisticsValues, SignedCounterWrapsInsteadOfOverflowing) {
    CountedValue<int64_t> counter;
    counter.total = std::numeric_limits<int64_t>::max();
    // Signed overflow is undefined in C++, so Add has to form this sum in a way that wraps.
    counter.Add(1);
    EXPECT_EQ(counter.total, std::numeric_limits<int64_t>::min());
}

TEST(StatisticsValues, BoundedValueKeepsHighestAndLogsOnlyWithListener) {
    engine::LogCapture log;
    BoundedValue<float> cash;
    cash.Set(500);  // no listener: no log line
    EXPECT_TRUE(log.Entries().empty());

    int raised = 0;
    cash.onHighestValueChanged = [&] { ++raised; };
    cash.Set(300);
    cash.Set(500);  // equal to the highest: nothing changes
    cash.Add(250.5f);

    EXPECT_EQ(cash.current, 750.5f);
    EXPECT_EQ(cash.highest, 750.5f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"onHighestValueChanged: 750.5"});
    EXPECT_EQ(cash.ToString(), "Current: 750.5, Highest: 750.5");
}

TEST(StatisticsValues, AverageCountsFirstThenDivides) {
    AverageValue<float> satisfaction;
    // The count must rise before the division: 1.5 / 3 = 0.5, while the old count would divide the
    // first sample by 0.
    for (float sample : {1.0f, 0.0f, 0.5f}) satisfaction.Add(sample);

    EXPECT_EQ(satisfaction.count, 3);
    EXPECT_EQ(satisfaction.total, 1.5f);
    EXPECT_EQ(satisfaction.average, 0.5);
    EXPECT_EQ(satisfaction.ToString(), "Current: 1.5, Count: 3, Average: 0.5");
}

TEST(StatisticsValues, FreshRecordShape) {
    EXPECT_EQ(
        engine::Json::Write(StatisticsData{}),
        R"({"customerServed":{"total":0},"sweetServed":{"total":0},"cash":{"current":0.0,"highest":0.0},)"
        R"("tip":{"total":0.0},"sales":{"total":0.0},"satisfaction":{"total":0.0,"count":0,"average":0.0},)"
        R"("drinksSold":[],"ingredientsUsed":[],"perfectPourCount":{"total":0},"perfectHeatCount":{"total":0},)"
        R"("perfectFoamCount":{"total":0}})");
}

}  // namespace
}  // namespace game
