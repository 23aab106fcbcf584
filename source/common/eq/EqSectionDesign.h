#pragma once

#include "dsp/BiquadCoefficients.h"
#include "dsp/MaximumDesignedCutoff.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

// The small helpers are defined here so that the per-sample designs inline them.

/** Zölzer's second-order peak and shelving sections (bilinear transform, K = tan(pi fc / fs)),
    which both editions' EQ-morph designs build their frames from. Every section holds its
    frequency within [20 Hz, 0.45 fs], its gain within -18..18 dB and its q or shelf slope within
    0.3..8; a NaN frequency reads as 20 Hz, a NaN gain as 0 dB and a NaN q as 0.3. */

inline BiquadCoefficients identityBiquad() noexcept
{
    return { 1.0, 0.0, 0.0, 0.0, 0.0 };
}

/** True when none of the five coefficients is NaN or infinite. */
inline bool isFiniteBiquad (const BiquadCoefficients& c) noexcept
{
    return std::isfinite (c.b0) && std::isfinite (c.b1) && std::isfinite (c.b2)
        && std::isfinite (c.a1) && std::isfinite (c.a2);
}

/** q held within 0.3..8, NaN reading as 0.3: the range every section design accepts. */
inline double limitEqQ (double q) noexcept
{
    return q > 0.3 ? std::min (q, 8.0) : 0.3;
}

/** 20 Hz below 20 Hz (or NaN), otherwise the smaller of f and 0.45 fs; so the ceiling wins at
    rates too low for both. */
inline double clampEqFrequency (double frequencyHz, double sampleRate) noexcept
{
    if (! (frequencyHz >= 20.0))
        return 20.0;

    return std::min (frequencyHz, maximumDesignedCutoff * sampleRate);
}

/** Sets k = tan(pi fc / fs) for the clamped frequency and norm = 1 / (1 + k/q + k^2); returns k^2. */
double bilinearPrewarp (double frequencyHz, double sampleRate, double q, double& k, double& norm) noexcept;

/** A section's gain as the designs take it: held within -18..18 dB (NaN reading as 0 dB), and its
    linear magnitude 10^(|dB| / 20). */
struct SectionGain
{
    double db = 0.0;
    double linear = 1.0;
};

SectionGain sectionGain (double gainDb) noexcept;

/** k = tan(pi fc / fs) of the clamped frequency: the prewarp every section design starts from. */
double sectionPrewarp (double frequencyHz, double sampleRate) noexcept;

/** Bell with exactly gainDb at its centre, whatever q; a cut is the inverse of the boost. */
BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** Shelf of gainDb at 0 Hz, unity at half the sample rate. The slope takes the place of the 2
    under the square roots of the textbook form (sqrt(slope) K, sqrt(slope V) K), so slope 2 is
    the classic shelf; a cut is the inverse of the boost. */
BiquadCoefficients designSlopedLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double slope) noexcept;

/** Unity at 0 Hz, gainDb at half the sample rate, with the slope as for the low shelf. */
BiquadCoefficients designSlopedHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double slope) noexcept;

/** The three designs from the prewarp and gain computed beforehand (the forms above compute them
    and then do exactly this), for a caller that remembers them between designs. */
BiquadCoefficients designPeakBiquad (double k, const SectionGain& gain, double q) noexcept;
BiquadCoefficients designSlopedLowShelfBiquad (double k, const SectionGain& gain, double slope) noexcept;
BiquadCoefficients designSlopedHighShelfBiquad (double k, const SectionGain& gain, double slope) noexcept;

/** A section design from its prewarp, gain and q (or slope), as the forms above take them. */
using SectionDesign = BiquadCoefficients (*) (double k, const SectionGain& gain, double q) noexcept;

/** A section design at a frequency and a gain in dB: the prewarp of the frequency and the gain
    as the designs take them, then the design. What every (sampleRate, frequencyHz, gainDb, q)
    form of a section design does. */
inline BiquadCoefficients designSectionAt (SectionDesign design, double sampleRate, double frequencyHz, double gainDb,
                                           double q) noexcept
{
    return design (sectionPrewarp (frequencyHz, sampleRate), sectionGain (gainDb), q);
}

} // namespace jovra
