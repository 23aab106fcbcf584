/*
 * Maps the frequency control to hertz and gives both shelves their common slope before the shared
 * designs take over.
 */
#include "EqBiquadDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double shelfSlope = 2.0;
} // namespace

double mapCutoffHz (double cutoffPosition) noexcept
{
    // NaN fails the comparison and so becomes 0. A position of 0.5 gives about 632 Hz.
    const auto x = cutoffPosition > 0.0 ? std::min (cutoffPosition, 1.0) : 0.0;
    return 20.0 * std::pow (1000.0, x);
}

BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept
{
    return designSlopedLowShelfBiquad (sampleRate, frequencyHz, gainDb, shelfSlope);
}

BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept
{
    return designSlopedHighShelfBiquad (sampleRate, frequencyHz, gainDb, shelfSlope);
}

} // namespace jovra
