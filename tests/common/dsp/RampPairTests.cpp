/*
 * Checks RampPair, the previous and current value that a block ramps between, against the free
 * functions that do the same on two loose doubles. Shifting takes in the next value, and a weight
 * then picks a point between the two.
 */
#include "dsp/RampPair.h"

#include <gtest/gtest.h>

#include <string>

namespace jovra
{
namespace
{

TEST (RampPair, StartsHeldAndShiftsLikeTheLoosePair)
{
    constexpr RampPair zero;
    EXPECT_EQ (zero.previous, 0.0);
    EXPECT_EQ (zero.current, 0.0);

    // One constructor argument fills both ends, so a new pair is held and does not ramp up from 0.
    constexpr RampPair held { 0.55 };
    EXPECT_EQ (held.previous, 0.55);
    EXPECT_EQ (held.current, 0.55);

    RampPair pair { 0.2 };
    double previous = 0.2, current = 0.2;
    for (const double next : { 0.7, -0.3, 0.7, 1e-300 })
    {
        pair.shift (next);
        shiftRamp (previous, current, next);
        EXPECT_EQ (pair.previous, previous) << next;
        EXPECT_EQ (pair.current, current) << next;
    }
}

TEST (RampPair, ValueAtAWeightIsTheLoosePairsToTheBit)
{
    struct Row { std::string name; double previous, current; int n; };
    // A one-sample block has to reach 2.0 on its single sample, without giving -3.0 first.
    const Row rows[] = {
        { "Rising", 0.0, 1.0, 64 },
        { "Falling", 10.0, 0.25, 7 },
        { "Held", 0.55, 0.55, 512 },
        { "OneSample", -3.0, 2.0, 1 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        RampPair pair;
        pair.previous = row.previous;
        pair.current = row.current;

        for (int i = 0; i < row.n; ++i)
        {
            const double w = rampWeight (i, row.n);
            EXPECT_EQ (pair.at (w), rampValue (row.previous, row.current, w)) << i;
        }
        // The block's last sample lands exactly on the current value.
        EXPECT_EQ (pair.at (rampWeight (row.n - 1, row.n)), row.current);
    }
}

} // namespace
} // namespace jovra
