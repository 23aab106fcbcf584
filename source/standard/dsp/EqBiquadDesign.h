#pragma once

#include "eq/EqSectionDesign.h"

namespace jovra
{

/** The standard edition's EQ-morph sections: the common peak, the common shelves with their slope
    taken from q (the Garvo shelves fix it at 2), and a stability rule over all three. */

/** The larger modulus of the two roots of z^2 + a1 z + a2. */
double largestPoleRadius (double a1, double a2) noexcept;

/** The peak, redesigned with q * 0.9 (floor 0.3) while its largest pole radius exceeds 0.999, at
    most six times; a section still above the limit after the sixth redesign is used as it is.
    Low centres at high q put the poles so near the unit circle that the section rings and loses
    precision, so the Q gives way instead. */
BiquadCoefficients designStablePeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** The shelves under the same stability rule. */
BiquadCoefficients designStableLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;
BiquadCoefficients designStableHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** The three from the prewarp k and the gain computed beforehand (sectionPrewarp, sectionGain):
    the redesigns change only q, so they are computed once for all of them. */
BiquadCoefficients designStablePeakBiquad (double k, const SectionGain& gain, double q) noexcept;
BiquadCoefficients designStableLowShelfBiquad (double k, const SectionGain& gain, double q) noexcept;
BiquadCoefficients designStableHighShelfBiquad (double k, const SectionGain& gain, double q) noexcept;

} // namespace jovra
