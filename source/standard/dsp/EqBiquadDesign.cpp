#include "EqBiquadDesign.h"

#include "DspLimits.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double minimumFrequencyHz = 20.0;
constexpr double maximumFrequencyRatio = 0.45;
constexpr double poleRadiusLimit = 0.999;
constexpr double redesignFactor = 0.9;
constexpr int maximumRedesigns = 6;

double limitGainDb (double gainDb) noexcept
{
    return std::isnan (gainDb) ? 0.0 : limitTo (gainDb, -18.0, 18.0);
}

double limitQ (double q) noexcept { return limitTo (q, 0.3, 8.0); }

// The floor first, then the ceiling, which wins at rates too low for both.
double limitFrequency (double frequencyHz, double sampleRate) noexcept
{
    if (! (frequencyHz >= minimumFrequencyHz))
        return minimumFrequencyHz;

    return std::min (frequencyHz, maximumFrequencyRatio * sampleRate);
}

double prewarp (double frequencyHz, double sampleRate) noexcept
{
    return std::tan (pi * limitFrequency (frequencyHz, sampleRate) / sampleRate);
}

// The shelves' terms; the sign of the gain picks the boost or its inverse.
struct ShelfTerms
{
    double k2, v, sqrtQK, sqrtQVK;
    bool boost;
};

ShelfTerms shelfTerms (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    const auto g = limitGainDb (gainDb);
    const auto slope = limitQ (q);
    const auto k = prewarp (frequencyHz, sampleRate);
    const auto v = std::pow (10.0, std::abs (g) / 20.0);
    return { k * k, v, std::sqrt (slope) * k, std::sqrt (slope * v) * k, g >= 0.0 };
}

template <typename Design>
BiquadCoefficients designStable (double q, Design&& design) noexcept
{
    auto q0 = limitQ (q);
    auto c = design (q0);

    for (int redesigns = 0; redesigns < maximumRedesigns; ++redesigns)
    {
        if (! isFiniteBiquad (c) || largestPoleRadius (c.a1, c.a2) <= poleRadiusLimit)
            return c;

        q0 = std::max (redesignFactor * q0, 0.3);
        c = design (q0);
    }

    return c;
}
} // namespace

bool isFiniteBiquad (const BiquadCoefficients& c) noexcept
{
    return std::isfinite (c.b0) && std::isfinite (c.b1) && std::isfinite (c.b2)
        && std::isfinite (c.a1) && std::isfinite (c.a2);
}

double largestPoleRadius (double a1, double a2) noexcept
{
    const auto d = a1 * a1 - 4.0 * a2;

    if (d >= 0.0)
    {
        const auto s = std::sqrt (d);
        return std::max (std::abs ((-a1 - s) / 2.0), std::abs ((s - a1) / 2.0));
    }

    return std::sqrt (a2);
}

BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    const auto g = limitGainDb (gainDb);
    const auto qc = limitQ (q);
    const auto k = prewarp (frequencyHz, sampleRate);
    const auto k2 = k * k;
    const auto v = std::pow (10.0, std::abs (g) / 20.0);
    const auto kq = k / qc;

    if (g >= 0.0)
    {
        const auto d = 1.0 + kq + k2;
        const auto b1 = 2.0 * (k2 - 1.0) / d;
        return { (1.0 + v * kq + k2) / d, b1, (1.0 - v * kq + k2) / d, b1, (1.0 - kq + k2) / d };
    }

    const auto d = 1.0 + v * kq + k2;
    const auto b1 = 2.0 * (k2 - 1.0) / d;
    return { (1.0 + kq + k2) / d, b1, (1.0 - kq + k2) / d, b1, (1.0 - v * kq + k2) / d };
}

BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    const auto s = shelfTerms (sampleRate, frequencyHz, gainDb, q);

    if (s.boost)
    {
        const auto d = 1.0 + s.sqrtQK + s.k2;
        return { (1.0 + s.sqrtQVK + s.v * s.k2) / d,
                 2.0 * (s.v * s.k2 - 1.0) / d,
                 (1.0 - s.sqrtQVK + s.v * s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.sqrtQK + s.k2) / d };
    }

    const auto n = 1.0 + s.sqrtQVK + s.v * s.k2;
    return { (1.0 + s.sqrtQK + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.sqrtQK + s.k2) / n,
             2.0 * (s.v * s.k2 - 1.0) / n,
             (1.0 - s.sqrtQVK + s.v * s.k2) / n };
}

BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    const auto s = shelfTerms (sampleRate, frequencyHz, gainDb, q);

    if (s.boost)
    {
        const auto d = 1.0 + s.sqrtQK + s.k2;
        return { (s.v + s.sqrtQVK + s.k2) / d,
                 2.0 * (s.k2 - s.v) / d,
                 (s.v - s.sqrtQVK + s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.sqrtQK + s.k2) / d };
    }

    const auto n = s.v + s.sqrtQVK + s.k2;
    return { (1.0 + s.sqrtQK + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.sqrtQK + s.k2) / n,
             2.0 * (s.k2 - s.v) / n,
             (s.v - s.sqrtQVK + s.k2) / n };
}

BiquadCoefficients designStablePeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designPeakBiquad (sampleRate, frequencyHz, gainDb, qn); });
}

BiquadCoefficients designStableLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designLowShelfBiquad (sampleRate, frequencyHz, gainDb, qn); });
}

BiquadCoefficients designStableHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    return designStable (q, [&] (double qn) { return designHighShelfBiquad (sampleRate, frequencyHz, gainDb, qn); });
}

} // namespace jovra
