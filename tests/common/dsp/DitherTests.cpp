/*
 * These tests pin down a dither that adds noise scaled to the float exponent of the sample. Each
 * call first advances a 32-bit xorshift seed, then centres it around zero and multiplies it by a
 * power of two taken from the sample, so the caller must keep the seed between calls. One group
 * checks exact values and the noise range, another compares the scale with the standard library
 * bit for bit, and the last checks how the seed is drawn.
 */
#include "dsp/Dither.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace jovra
{
namespace
{

TEST (Dither, OneStepFromSeedOne)
{
    EXPECT_EQ (xorshift32 (1u), 270369u);

    std::uint32_t seed = 1;
    const double y = ditherSample (0.5, seed);
    EXPECT_EQ (seed, 270369u);
    // The seed is advanced before it is used, so the noise comes from 270369 and not from 1. The
    // exponent of 0.5 is 0, which makes the scale 2^62.
    EXPECT_EQ (y, 0.5 + std::ldexp (1.0, 62) * (270369.0 - 2147483647.0) * 5.5e-36);
    EXPECT_NEAR (y - 0.5, -5.446e-8, 1e-11);
}

TEST (Dither, NoiseStaysBelowOneFloatStepAtTheSamplesExponent)
{
    struct Row
    {
        const char* name;
        double x;
        int exponent; // frexp of the sample as a float
    };
    const Row rows[] = {
        { "silence (exponent 0)", 0.0, 0 },
        { "0.75", 0.75, 0 },
        { "-0.3", -0.3, -1 },
        { "8.0 after the output gain", 8.0, 4 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // The centred seed runs up to 4294967295 - 2147483647 = 2^31, the largest noise in either
        // direction. The exponent cancels in the ratio to the float step, leaving 2^117 * 5.5e-36
        // = 0.914 for every row.
        const double peak = std::ldexp (1.0, row.exponent + 62) * 2147483648.0 * 5.5e-36;
        const double floatStep = std::ldexp (1.0, row.exponent - 24);
        EXPECT_NEAR (peak / floatStep, 0.914, 0.001);

        std::uint32_t seed = 0x9E3779B9u;
        double largest = 0.0;
        for (int n = 0; n < 20000; ++n)
        {
            const double noise = ditherSample (row.x, seed) - row.x;
            EXPECT_LE (std::abs (noise), peak);
            largest = std::max (largest, std::abs (noise));
            // Zero is a fixed point of xorshift: once reached, the seed would never change again
            // and the noise would become a constant offset.
            ASSERT_NE (seed, 0u);
        }
        EXPECT_GT (largest, 0.9 * peak); // it really spreads over the step
    }

    std::uint32_t seed = 12345;
    EXPECT_LE (std::abs (ditherSample (0.0, seed)), 5.45e-8);
}

// Comparing bits instead of values also tells -0.0 from 0.0 and allows no rounding tolerance.
std::uint64_t bitsOf (double x)
{
    std::uint64_t bits = 0;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

/** The scale as the library computes it: frexp of the float, then ldexp. */
double libraryDitherScale (double x)
{
    int exponent = 0;
    // The cast must come first because rounding can raise the exponent: 0.999999999 becomes 1.0f,
    // with exponent 1 instead of 0, which doubles the scale.
    std::frexp (static_cast<float> (x), &exponent);
    return std::ldexp (1.0, exponent + 62);
}

TEST (Dither, ScaleFromTheExponentBitsEqualsTheLibraryCalls)
{
    using floatLimits = std::numeric_limits<float>;
    using doubleLimits = std::numeric_limits<double>;
    const double largestFloat = floatLimits::max();
    std::vector<double> values {
        0.0, -0.0,
        floatLimits::denorm_min(), -floatLimits::denorm_min(),
        0.5 * floatLimits::min(), floatLimits::min() - floatLimits::denorm_min(), // subnormal floats
        floatLimits::min(), -floatLimits::min(),
        0.99999 * floatLimits::min(), // rounds to a subnormal or to the smallest normal
        doubleLimits::denorm_min(), doubleLimits::min(), 1e-300,  // all zero as floats
        largestFloat, -largestFloat,
        std::nextafter (largestFloat, 0.0), 3.4028235677973366e38, // rounds to the largest float
        3.40282357e38, 1e39, -1e300, doubleLimits::max(),       // past it: infinity as a float
        doubleLimits::infinity(), -doubleLimits::infinity(),
        doubleLimits::quiet_NaN(), -doubleLimits::quiet_NaN(), doubleLimits::signaling_NaN(),
        1.0, -1.0, 0.5, 0.75, 0.999999999, 1.0 - 1e-9, 2.0, 8.0, 10000.0,
    };

    std::mt19937_64 random (0x0d17e5);
    std::uniform_real_distribution<double> mantissa (-1.0, 1.0);
    // The range reaches past both ends of float, so some draws become zero or subnormal as floats
    // and others become infinity.
    std::uniform_int_distribution<int> exponent (-160, 140);
    for (int n = 0; n < 20000; ++n)
        values.push_back (std::ldexp (mantissa (random), exponent (random)));

    for (const double x : values)
    {
        SCOPED_TRACE (x);
        EXPECT_EQ (bitsOf (ditherScale (x)), bitsOf (libraryDitherScale (x)));

        std::uint32_t seed = 0x9E3779B9u, librarySeed = seed;
        const double dithered = ditherSample (x, seed);
        librarySeed = xorshift32 (librarySeed);
        const double expected = x + libraryDitherScale (x) * (static_cast<double> (librarySeed) - 2147483647.0) * 5.5e-36;
        EXPECT_EQ (seed, librarySeed);
        if (std::isnan (x))
            EXPECT_TRUE (std::isnan (dithered));
        else
            EXPECT_EQ (bitsOf (dithered), bitsOf (expected));
    }
}

TEST (Dither, SeedingTakesTheNegatedDrawAndNeverEndsBelowTheFloor)
{
    for (const unsigned state : { 1u, 7u, 2024u })
    {
        SCOPED_TRACE (state);
        std::srand (state);
        const auto r = static_cast<std::uint32_t> (std::rand());
        // Seeding again replays the sequence, so seedDither gets the same draw that was just
        // stored in r.
        std::srand (state);

        std::uint32_t seed = 0;
        seedDither (seed);
        // A draw of 0 negates to 0, so there only the floor applies. Any other draw is at most
        // 2^31 - 1 and gives at least 2^31 + 1, far above it.
        if (r != 0)
        {
            EXPECT_EQ (seed, 0u - r); // r * 0xFFFFFFFF wraps to 2^32 - r
        }
        EXPECT_GE (seed, 16386u);
    }
}

} // namespace
} // namespace jovra
