#include "dsp/Dither.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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
            ASSERT_NE (seed, 0u);
        }
        EXPECT_GT (largest, 0.9 * peak); // it really spreads over the step
    }

    std::uint32_t seed = 12345;
    EXPECT_LE (std::abs (ditherSample (0.0, seed)), 5.45e-8);
}

TEST (Dither, SeedingTakesTheNegatedDrawAndNeverEndsBelowTheFloor)
{
    for (const unsigned state : { 1u, 7u, 2024u })
    {
        SCOPED_TRACE (state);
        std::srand (state);
        const auto r = static_cast<std::uint32_t> (std::rand());
        std::srand (state);

        std::uint32_t seed = 0;
        seedDither (seed);
        if (r != 0)
        {
            EXPECT_EQ (seed, 0u - r); // r * 0xFFFFFFFF wraps to 2^32 - r
        }
        EXPECT_GE (seed, 16386u);
    }
}

} // namespace
} // namespace jovra
