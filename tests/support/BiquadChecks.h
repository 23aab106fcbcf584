#pragma once

#include "dsp/BiquadCoefficients.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <utility>

namespace jovra::test
{

/** |H(e^jw)| of a section at a normalised frequency (cycles per sample). */
inline double magnitudeAt (const BiquadCoefficients& c, double normalisedFrequency)
{
    const auto z1 = std::polar (1.0, -2.0 * 3.141592653589793 * normalisedFrequency);
    const auto z2 = z1 * z1;
    return std::abs ((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2));
}

/** |H| at frequencyHz for a section designed at sampleRate. */
inline double magnitudeAt (const BiquadCoefficients& c, double frequencyHz, double sampleRate)
{
    return magnitudeAt (c, frequencyHz / sampleRate);
}

/** |H| in dB at frequencyHz for a section designed at sampleRate. */
inline double magnitudeDb (const BiquadCoefficients& c, double frequencyHz, double sampleRate)
{
    return 20.0 * std::log10 (magnitudeAt (c, frequencyHz, sampleRate));
}

/** Both poles strictly inside the unit circle (the stability triangle of a second-order section). */
inline bool isStable (const BiquadCoefficients& c)
{
    return std::abs (c.a2) < 1.0 && std::abs (c.a1) < 1.0 + c.a2;
}

/** The five coefficients in member order, named for failure messages. */
inline std::array<std::pair<const char*, double>, 5> namedCoefficients (const BiquadCoefficients& c)
{
    return { { { "b0", c.b0 }, { "b1", c.b1 }, { "b2", c.b2 }, { "a1", c.a1 }, { "a2", c.a2 } } };
}

/** Bit-for-bit equality of two sections, coefficient by coefficient. */
inline void expectSameCoefficients (const BiquadCoefficients& actual, const BiquadCoefficients& expected)
{
    const auto a = namedCoefficients (actual), e = namedCoefficients (expected);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ (a[i].second, e[i].second) << a[i].first;
}

/** Equality within four units in the last place, coefficient by coefficient: for sections that
    two routes of arithmetic reach. */
inline void expectNearlySameCoefficients (const BiquadCoefficients& actual, const BiquadCoefficients& expected)
{
    const auto a = namedCoefficients (actual), e = namedCoefficients (expected);
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_DOUBLE_EQ (a[i].second, e[i].second) << a[i].first;
}

} // namespace jovra::test
