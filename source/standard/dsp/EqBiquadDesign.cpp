/*
 * Designs peak and shelf sections and lowers q until the poles sit far enough inside the unit
 * circle or the attempts run out. The overloads taking hertz and decibels go through
 * designSectionAt, while those taking k and a gain wrap one shared formula each in designStable,
 * which calls it again with a smaller q and nothing else changed.
 */
#include "EqBiquadDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double poleRadiusLimit = 0.999;
constexpr double redesignFactor = 0.9;
constexpr int maximumRedesigns = 6;

template <typename Design>
BiquadCoefficients designStable (double q, Design&& design) noexcept
{
    auto q0 = limitEqQ (q);
    auto c = design (q0);

    for (int redesigns = 0; redesigns < maximumRedesigns; ++redesigns)
    {
        // Without the first test a NaN radius would fail the comparison and spend the redesigns.
        if (! isFiniteBiquad (c) || largestPoleRadius (c.a1, c.a2) <= poleRadiusLimit)
            return c;

        // Six steps shrink a q of 10 to about 5.31; the 0.3 floor takes effect only for a start
        // below about 0.56.
        q0 = std::max (redesignFactor * q0, 0.3);
        c = design (q0);
    }

    return c;
}
} // namespace

double largestPoleRadius (double a1, double a2) noexcept
{
    const auto d = a1 * a1 - 4.0 * a2;

    if (d >= 0.0)
    {
        const auto s = std::sqrt (d);
        return std::max (std::abs ((-a1 - s) / 2.0), std::abs ((s - a1) / 2.0));
    }

    // Complex roots are conjugates whose product is a2, so each has modulus sqrt (a2); a negative
    // d implies a positive a2.
    return std::sqrt (a2);
}

BiquadCoefficients designStablePeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designSectionAt (designStablePeakBiquad, sampleRate, frequencyHz, gainDb, q);
}

BiquadCoefficients designStableLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designSectionAt (designStableLowShelfBiquad, sampleRate, frequencyHz, gainDb, q);
}

BiquadCoefficients designStableHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designSectionAt (designStableHighShelfBiquad, sampleRate, frequencyHz, gainDb, q);
}

BiquadCoefficients designStablePeakBiquad (double k, const SectionGain& gain, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designPeakBiquad (k, gain, qn); });
}

BiquadCoefficients designStableLowShelfBiquad (double k, const SectionGain& gain, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designSlopedLowShelfBiquad (k, gain, qn); });
}

BiquadCoefficients designStableHighShelfBiquad (double k, const SectionGain& gain, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designSlopedHighShelfBiquad (k, gain, qn); });
}

} // namespace jovra
