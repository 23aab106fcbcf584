#pragma once

#include "dsp/BiquadCoefficients.h"

namespace jovra
{

/** Zölzer's second-order peak and shelving sections for the standard edition's EQ-morph frames
    (bilinear transform, K = tan(pi fc / fs)). Every design holds its frequency within
    [20 Hz, 0.45 fs], its gain within -18..18 dB and its q within 0.3..8; a NaN frequency reads as
    20 Hz, a NaN gain as 0 dB and a NaN q as 0.3. Unlike the Garvo shelves, whose slope is fixed
    at 2, these shelves take their slope from q (sqrt(2) becomes sqrt(q), sqrt(2V) sqrt(qV)). */

/** True when none of the five coefficients is NaN or infinite. */
bool isFiniteBiquad (const BiquadCoefficients& c) noexcept;

/** The larger modulus of the two roots of z^2 + a1 z + a2. */
double largestPoleRadius (double a1, double a2) noexcept;

/** Bell with exactly gainDb at its centre, whatever q; a cut is the inverse of the boost. */
BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** Shelf of gainDb at 0 Hz, unity at half the sample rate, slope q. */
BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** Unity at 0 Hz, gainDb at half the sample rate, slope q. */
BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** The peak, redesigned with q * 0.9 (floor 0.3) while its largest pole radius exceeds 0.999, at
    most six times; a section still above the limit after the sixth redesign is used as it is.
    Low centres at high q put the poles so near the unit circle that the section rings and loses
    precision, so the Q gives way instead. */
BiquadCoefficients designStablePeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** The shelves under the same stability rule. */
BiquadCoefficients designStableLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;
BiquadCoefficients designStableHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

} // namespace jovra
