/*
 * Computes biquad coefficients for peak and shelf sections. The forms taking a sample rate go
 * through designSectionAt, which prewarps the frequency and limits the gain, then calls the form
 * taking k and a SectionGain, where the algebra is. Those forms limit q or slope themselves but
 * use k and the gain as given. A cut swaps the boost's numerator and denominator, so equal boosts
 * and cuts cancel.
 */
#include "EqSectionDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double pi = 3.141592653589793;

double limitGainDb (double gainDb) noexcept
{
    // clamp hands NaN back unchanged, because its comparisons are all false, so NaN is caught
    // first.
    return std::isnan (gainDb) ? 0.0 : std::clamp (gainDb, -18.0, 18.0);
}

// The shelves' terms; the sign of the gain picks the boost or its inverse.
struct ShelfTerms
{
    double k2, v, slopeK, slopeVK;
    bool boost;
};

ShelfTerms shelfTerms (double k, const SectionGain& gain, double slope) noexcept
{
    const auto s = limitEqQ (slope);
    const auto v = gain.linear;
    // A gain of 0 dB counts as a boost; v is then 1, which makes numerator and denominator equal.
    return { k * k, v, std::sqrt (s) * k, std::sqrt (s * v) * k, gain.db >= 0.0 };
}
} // namespace

SectionGain sectionGain (double gainDb) noexcept
{
    const auto g = limitGainDb (gainDb);
    // Taking |dB| keeps linear at 1 or more, so only db tells a cut from a boost: -6 dB and +6 dB
    // both give about 1.995.
    return { g, std::pow (10.0, std::abs (g) / 20.0) };
}

double sectionPrewarp (double frequencyHz, double sampleRate) noexcept
{
    return std::tan (pi * clampEqFrequency (frequencyHz, sampleRate) / sampleRate);
}

double bilinearPrewarp (double frequencyHz, double sampleRate, double q, double& k, double& norm) noexcept
{
    k = sectionPrewarp (frequencyHz, sampleRate);
    const auto k2 = k * k;
    // q is used as given here, without limitEqQ, so the caller has to keep it positive.
    norm = 1.0 / (1.0 + k / q + k2);
    return k2;
}

BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept
{
    // The parameter type SectionDesign selects the (k, gain, q) overload, so this does not call
    // itself.
    return designSectionAt (designPeakBiquad, sampleRate, frequencyHz, gainDb, q);
}

BiquadCoefficients designSlopedLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double slope) noexcept
{
    return designSectionAt (designSlopedLowShelfBiquad, sampleRate, frequencyHz, gainDb, slope);
}

BiquadCoefficients designSlopedHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double slope) noexcept
{
    return designSectionAt (designSlopedHighShelfBiquad, sampleRate, frequencyHz, gainDb, slope);
}

BiquadCoefficients designPeakBiquad (double k, const SectionGain& gain, double q) noexcept
{
    const auto g = gain.db;
    const auto qc = limitEqQ (q);
    const auto k2 = k * k;
    const auto norm = 1.0 / (1.0 + k / qc + k2);
    const auto v = gain.linear;
    const auto kq = k / qc;

    if (g >= 0.0)
    {
        // With k = 1, q = 1 and v = 2, b0 is 4/3, a2 is 1/3 and the rest are 0; at the centre z^-2
        // is -1, so the gain is (4/3) / (2/3) = 2.
        const auto b1 = 2.0 * (k2 - 1.0) * norm;
        return { (1.0 + v * kq + k2) * norm, b1, (1.0 - v * kq + k2) * norm, b1, (1.0 - kq + k2) * norm };
    }

    // The cut's denominator carries V, so the boost's norm does not apply.
    const auto d = 1.0 + v * kq + k2;
    const auto b1 = 2.0 * (k2 - 1.0) / d;
    return { (1.0 + kq + k2) / d, b1, (1.0 - kq + k2) / d, b1, (1.0 - v * kq + k2) / d };
}

BiquadCoefficients designSlopedLowShelfBiquad (double k, const SectionGain& gain, double slope) noexcept
{
    const auto s = shelfTerms (k, gain, slope);

    if (s.boost)
    {
        // At 0 Hz the coefficient sums are 4 v k2 / d over 4 k2 / d, which leaves v.
        const auto d = 1.0 + s.slopeK + s.k2;
        return { (1.0 + s.slopeVK + s.v * s.k2) / d,
                 2.0 * (s.v * s.k2 - 1.0) / d,
                 (1.0 - s.slopeVK + s.v * s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.slopeK + s.k2) / d };
    }

    const auto n = 1.0 + s.slopeVK + s.v * s.k2;
    return { (1.0 + s.slopeK + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.slopeK + s.k2) / n,
             2.0 * (s.v * s.k2 - 1.0) / n,
             (1.0 - s.slopeVK + s.v * s.k2) / n };
}

BiquadCoefficients designSlopedHighShelfBiquad (double k, const SectionGain& gain, double slope) noexcept
{
    const auto s = shelfTerms (k, gain, slope);

    if (s.boost)
    {
        // Here v scales the constant terms instead of k2, which moves the gain to half the sample
        // rate.
        const auto d = 1.0 + s.slopeK + s.k2;
        return { (s.v + s.slopeVK + s.k2) / d,
                 2.0 * (s.k2 - s.v) / d,
                 (s.v - s.slopeVK + s.k2) / d,
                 2.0 * (s.k2 - 1.0) / d,
                 (1.0 - s.slopeK + s.k2) / d };
    }

    const auto n = s.v + s.slopeVK + s.k2;
    return { (1.0 + s.slopeK + s.k2) / n,
             2.0 * (s.k2 - 1.0) / n,
             (1.0 - s.slopeK + s.k2) / n,
             2.0 * (s.k2 - s.v) / n,
             (s.v - s.slopeVK + s.k2) / n };
}

} // namespace jovra
