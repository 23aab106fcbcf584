#pragma once

#include "dsp/BiquadCoefficients.h"
#include "dsp/MaximumDesignedCutoff.h"

#include <algorithm>

namespace jovra
{

/** What both editions' slot designs do with a slot's two frames: keep the LowPeak and HighPeak
    centres on their side of the split, blend the two sections, and hand the result over. */

/** A LowPeak centre: f held within [20 Hz, the smaller of splitHz and 0.45 fs]. */
inline double lowPeakCentre (double frequencyHz, double sampleRate, double splitHz) noexcept
{
    return std::max (20.0, std::min (frequencyHz, std::min (splitHz, maximumDesignedCutoff * sampleRate)));
}

/** A HighPeak centre: f held within [the smaller of splitHz and 0.45 fs, 0.45 fs]. */
inline double highPeakCentre (double frequencyHz, double sampleRate, double splitHz) noexcept
{
    const auto ceiling = maximumDesignedCutoff * sampleRate;
    return std::max (std::min (ceiling, splitHz), std::min (frequencyHz, ceiling));
}

/** from + (to - from) t per coefficient, t limited to 0..1 (NaN reads as 0). */
BiquadCoefficients lerpBiquad (const BiquadCoefficients& from, const BiquadCoefficients& to, double t) noexcept;

/** The blend of frame A to frame B by t; frame A when the blend is not finite, and the identity
    when frame A is not finite either, so a slot design never hands on NaN or infinity. */
BiquadCoefficients blendEqFrames (const BiquadCoefficients& frameA, const BiquadCoefficients& frameB, double t) noexcept;

/** Copies a section into an edition's design record, which spells its coefficients out as
    members b0..a2. */
template <typename Design>
void storeSection (Design& design, const BiquadCoefficients& c) noexcept
{
    design.b0 = c.b0;
    design.b1 = c.b1;
    design.b2 = c.b2;
    design.a1 = c.a1;
    design.a2 = c.a2;
}

} // namespace jovra
