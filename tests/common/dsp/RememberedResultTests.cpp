#include "dsp/RememberedResult.h"

#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jovra
{
namespace
{
std::uint64_t bitsOf (double x)
{
    std::uint64_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

// The record must hand back exactly what the function gives for this argument: it tells 0 from
// -0 and one NaN from another number, and only a repeat of the same bits is answered from memory.
TEST (RememberedResult, AnswersOnlyTheSameBitsFromMemory)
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

    RememberedResult<double> last;
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.argument);
        const int before = calls;
        const double result = last.get (reciprocal, step.argument);
        EXPECT_EQ (calls == before, step.fromMemory);
        const double expected = 1.0 / step.argument;
        if (std::isnan (expected))
            EXPECT_TRUE (std::isnan (result));
        else
            EXPECT_EQ (bitsOf (result), bitsOf (expected));
    }
}

// With two arguments a change in either one computes afresh.
TEST (RememberedResult, AnyArgumentThatChangesComputesAfresh)
{
    int calls = 0;
    const auto quotient = [&calls] (double a, double b)
    {
        ++calls;
        return a / b;
    };
    RememberedResult<double, 2> last;
    EXPECT_EQ (last.get (quotient, 1.0, 4.0), 0.25);
    EXPECT_EQ (last.get (quotient, 1.0, 4.0), 0.25);
    EXPECT_EQ (calls, 1);
    EXPECT_EQ (last.get (quotient, 2.0, 4.0), 0.5);
    EXPECT_EQ (last.get (quotient, 2.0, 8.0), 0.25);
    EXPECT_EQ (calls, 3);
}

} // namespace
} // namespace jovra
