/*
 * Computes biquad coefficients for a bell and two shelves, scaled so the denominator's leading
 * term is 1. Each design limits its gain, turns the clamped frequency into k through
 * bilinearPrewarp, then divides both polynomials by one common term. The sign of the gain picks
 * the branch: a cut is the boost with numerator and denominator swapped. The functions keep no
 * state between calls.
 */
#include "EqBiquadDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double minimumFrequencyHz = 20.0;
constexpr double maximumFrequencyRatio = 0.45;

double limitGainDb (double gainDb) noexcept
{
    // std::clamp would hand a NaN straight back, so it is caught first; infinities clamp to the
    // limits.
    return std::isnan (gainDb) ? 0.0 : std::clamp (gainDb, -18.0, 18.0);
}

double limitQ (double q) noexcept
{
    // A NaN fails the comparison and lands on 0.3, so the later k / q never divides by zero.
    return q > 0.3 ? std::min (q, 8.0) : 0.3;
}

double linearGain (double gainDb) noexcept
{
    // The magnitude keeps v at 1 or more: +6 dB and -6 dB both give about 1.995.
    return std::pow (10.0, std::abs (gainDb) / 20.0);
}

// The shelves' terms; the sign of g picks the boost or its inverse.
struct ShelfTerms
{
    double k2, v, sqrt2k, sqrt2vk;
};

ShelfTerms shelfTerms (double sampleRate, double frequencyHz, double g) noexcept
{
    double k = 0.0, norm = 0.0;
    // The q of 1.0 only affects norm, which the shelves discard because they divide by their own
    // terms.
    const auto k2 = bilinearPrewarp (frequencyHz, sampleRate, 1.0, k, norm);
    const auto v = linearGain (g);
    return { k2, v, std::sqrt (2.0) * k, std::sqrt (2.0 * v) * k };
}
} // namespace

BiquadCoefficients identityBiquad() noexcept
{
    return { 1.0, 0.0, 0.0, 0.0, 0.0 };
}

bool isFiniteBiquad (const BiquadCoefficients& c) noexcept
{
    return std::isfinite (c.b0) && std::isfinite (c.b1) && std::isfinite (c.b2)
        && std::isfinite (c.a1) && std::isfinite (c.a2);
}

BiquadCoefficients lerpBiquad (const BiquadCoefficients& from, const BiquadCoefficients& to, double t) noexcept
{
    // Stable a1, a2 pairs form a triangle, which is convex, so blending two stable sets stays
    // stable.
    const auto w = t > 0.0 ? std::min (t, 1.0) : 0.0;
    return { from.b0 + (to.b0 - from.b0) * w,
             from.b1 + (to.b1 - from.b1) * w,
             from.b2 + (to.b2 - from.b2) * w,
             from.a1 + (to.a1 - from.a1) * w,
             from.a2 + (to.a2 - from.a2) * w };
}

double mapCutoffHz (double cutoffPosition) noexcept
{
    const auto x = cutoffPosition > 0.0 ? std::min (cutoffPosition, 1.0) : 0.0;
    // Position 0 gives 20 Hz, 0.5 about 632 Hz and 1 gives 20 kHz.
    return 20.0 * std::pow (1000.0, x);
}

double clampEqFrequency (double frequencyHz, double sampleRate) noexcept
{
    // Written as a negation so that NaN also takes this branch.
    if (! (frequencyHz >= minimumFrequencyHz))
        return minimumFrequencyHz;

    // Staying below half the rate keeps the tangent in bilinearPrewarp finite, with k at most
    // about 6.31. At 44100 Hz the ceiling is 19845 Hz.
    return std::min (frequencyHz, maximumFrequencyRatio * sampleRate);
}

double bilinearPrewarp (double frequencyHz, double sampleRate, double q, double& k, double& norm) noexcept
{
    k = std::tan (pi * clampEqFrequency (frequencyHz, sampleRate) / sampleRate);
    const auto k2 = k * k;
    norm = 1.0 / (1.0 + k / q + k2);
    return k2;
}

BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    const auto g = limitGainDb (gainDb);
    const auto qc = limitQ (q);
    double k = 0.0, norm = 0.0;
    const auto k2 = bilinearPrewarp (frequencyHz, sampleRate, qc, k, norm);
    const auto v = linearGain (g);
    const auto kq = k / qc;

    if (g >= 0.0)
    {
        // The middle terms of both polynomials are equal, so b1 serves as a1 too. With k = 1, q =
        // 1 and v = 2 the set is 4/3, 0, 0, 0, 1/3, a gain of 2 at the centre.
        const auto b1 = 2.0 * (k2 - 1.0) * norm;
        return { (1.0 + v * kq + k2) * norm, b1, (1.0 - v * kq + k2) * norm, b1, (1.0 - kq + k2) * norm };
    }

    // The cut's denominator contains v, so norm does not fit here.
    const auto d = 1.0 + v * kq + k2;
    const auto b1 = 2.0 * (k2 - 1.0) / d;
    return { (1.0 + kq + k2) / d, b1, (1.0 - kq + k2) / d, b1, (1.0 - v * kq + k2) / d };
}

BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept
{
    const auto g = limitGainDb (gainDb);
    const auto s = shelfTerms (sampleRate, frequencyHz, g);

    if (g >= 0.0)
    {
        // At 0 Hz the coefficient sums are 4 v k2 over 4 k2, which leaves v; at half the rate both
        // come to 4.
        const auto d = 1.0 + s.sqrt2k + s.k2;
        return { (1.0 + s.sqrt2vk + s.v * s.k2) / d,
                 2.0 * (s.v * s.k2 - 1.0) / d,
                 (1.0 - s.sqrt2vk + s.v * s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.sqrt2k + s.k2) / d };
    }

    const auto n = 1.0 + s.sqrt2vk + s.v * s.k2;
    return { (1.0 + s.sqrt2k + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.sqrt2k + s.k2) / n,
             2.0 * (s.v * s.k2 - 1.0) / n,
             (1.0 - s.sqrt2vk + s.v * s.k2) / n };
}

BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept
{
    const auto g = limitGainDb (gainDb);
    const auto s = shelfTerms (sampleRate, frequencyHz, g);

    if (g >= 0.0)
    {
        const auto d = 1.0 + s.sqrt2k + s.k2;
        return { (s.v + s.sqrt2vk + s.k2) / d,
                 2.0 * (s.k2 - s.v) / d,
                 (s.v - s.sqrt2vk + s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.sqrt2k + s.k2) / d };
    }

    // At half the rate this gives 4 over 4v, or 1/v, while 0 Hz stays at unity.
    const auto n = s.v + s.sqrt2vk + s.k2;
    return { (1.0 + s.sqrt2k + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.sqrt2k + s.k2) / n,
             2.0 * (s.k2 - s.v) / n,
             (s.v - s.sqrt2vk + s.k2) / n };
}

} // namespace jovra
