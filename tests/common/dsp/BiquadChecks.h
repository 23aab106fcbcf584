#pragma once

#include "dsp/BiquadCoefficients.h"

#include <gtest/gtest.h>

#include <complex>

namespace jovra::test
{

/** |H(e^jw)| of a section at a normalised frequency (cycles per sample). */
inline double magnitudeAt (const BiquadCoefficients& c, double normalisedFrequency)
{
    const auto z1 = std::polar (1.0, -2.0 * 3.141592653589793 * normalisedFrequency);
    const auto z2 = z1 * z1;
    return std::abs ((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2));
}

/** Both poles strictly inside the unit circle (the stability triangle of a second-order section). */
inline bool isStable (const BiquadCoefficients& c)
{
    return std::abs (c.a2) < 1.0 && std::abs (c.a1) < 1.0 + c.a2;
}

/** Bit-for-bit equality of two sections, coefficient by coefficient. */
inline void expectSameCoefficients (const BiquadCoefficients& actual, const BiquadCoefficients& expected)
{
    EXPECT_EQ (actual.b0, expected.b0);
    EXPECT_EQ (actual.b1, expected.b1);
    EXPECT_EQ (actual.b2, expected.b2);
    EXPECT_EQ (actual.a1, expected.a1);
    EXPECT_EQ (actual.a2, expected.a2);
}

} // namespace jovra::test
