/*
 * Blends two biquad sections coefficient by coefficient, with fallbacks for a result that is not
 * finite.
 */
#include "EqSlotFrames.h"

#include "EqSectionDesign.h"

#include <algorithm>

namespace jovra
{

BiquadCoefficients lerpBiquad (const BiquadCoefficients& from, const BiquadCoefficients& to, double t) noexcept
{
    const auto w = t > 0.0 ? std::min (t, 1.0) : 0.0;
    return { from.b0 + (to.b0 - from.b0) * w,
             from.b1 + (to.b1 - from.b1) * w,
             from.b2 + (to.b2 - from.b2) * w,
             from.a1 + (to.a1 - from.a1) * w,
             from.a2 + (to.a2 - from.a2) * w };
}

BiquadCoefficients blendEqFrames (const BiquadCoefficients& frameA, const BiquadCoefficients& frameB, double t) noexcept
{
    const auto c = lerpBiquad (frameA, frameB, t);

    // Even at t = 0 an infinite coefficient in frame B spoils the blend, since infinity times 0 is
    // NaN; frame A is therefore tested on its own.
    if (isFiniteBiquad (c))
        return c;

    return isFiniteBiquad (frameA) ? frameA : identityBiquad();
}

} // namespace jovra
