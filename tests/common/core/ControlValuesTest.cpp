#include "core/ControlValues.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct ChoiceCase
{
    const char* name;
    float raw;
    int first, last, expected;
};

// Every edition's signal path and read-out turn raw choice values into indices through this
// one helper, so a NaN or a huge value must never reach the integer conversion.
const ChoiceCase choiceCases[] = {
    { "exact index", 2.0f, 0, 2, 2 },
    { "above the last", 7.0f, 0, 2, 2 },
    { "below the first", -1.0f, 0, 2, 0 },
    { "fraction truncated", 14.9f, 0, 15, 14 },
    { "huge value", 1.0e30f, 0, 15, 15 },
    { "NaN is the first", std::numeric_limits<float>::quiet_NaN(), 0, 15, 0 },
    { "infinity is the last", std::numeric_limits<float>::infinity(), 0, 3, 3 },
    { "minus infinity is the first", -std::numeric_limits<float>::infinity(), 0, 3, 0 },
    { "negative fraction truncates toward zero", -0.5f, -1, 3, 0 },
    { "a first below zero is reachable", -1.0f, -1, 3, -1 },
};

TEST (ControlValues, ChoiceIndexTruncatesAndLimits)
{
    for (const auto& c : choiceCases)
        EXPECT_EQ (jovra::choiceIndex (c.raw, c.first, c.last), c.expected) << c.name;
}

TEST (ControlValues, SwitchesAreOnAboveOneHalf)
{
    EXPECT_FALSE (jovra::isOn (0.5f));
    EXPECT_TRUE (jovra::isOn (0.5001f));
    EXPECT_TRUE (jovra::isOn (1.0f));
    EXPECT_FALSE (jovra::isOn (std::numeric_limits<float>::quiet_NaN()));
}
} // namespace
