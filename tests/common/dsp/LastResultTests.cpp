#include "dsp/LastResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jovra
{
namespace
{

// The record must hand back exactly what the function gives for this argument: it tells 0 from
// -0 and one NaN from another number, and only a repeat of the same bits is answered from memory.
TEST (LastResult, AnswersOnlyTheSameBitsFromMemory)
{
    int calls = 0;
    const auto reciprocal = [&calls] (double x)
    {
        ++calls;
        return 1.0 / x;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();

    struct Step
    {
        double argument;
        bool fromMemory;
    };
    const Step steps[] = {
        { 2.0, false }, { 2.0, true }, { 0.0, false }, { -0.0, false }, { -0.0, true },
        { nan, false }, { nan, true }, { 4.0, false }, { 2.0, false },
    };

    LastResult last;
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.argument);
        const int before = calls;
        const double result = last (step.argument, reciprocal);
        EXPECT_EQ (calls == before, step.fromMemory);
        const double expected = 1.0 / step.argument;
        if (std::isnan (expected))
            EXPECT_TRUE (std::isnan (result));
        else
            EXPECT_EQ (bitsOfDouble (result), bitsOfDouble (expected));
    }
}

} // namespace
} // namespace jovra
