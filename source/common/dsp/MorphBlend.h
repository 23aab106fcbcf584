#pragma once

#include "dsp/BiquadStage.h"

namespace jovra
{

/** How the morph moves filter A's first-stage coefficients towards filter B's. */
enum class MorphBlend
{
    cutoffAndQ, // one design at the blended cutoff and Q, numerators of both types blended
    poles,      // the denominator blended in the log domain, so the poles glide instead of jumping
    linear      // every coefficient blended linearly
};

/** The cutoff-and-Q morph wins over the pole morph when both switches are on; an EQ-morph type on
    either side always blends linearly, since its stored cutoff and Q do not describe its shape. */
MorphBlend chooseMorphBlend (bool cutoffAndQ, bool poles, bool eitherIsEqType) noexcept;

/** Filter A's set moved by m (0..1) towards filter B's. The cutoff-and-Q blend designs from the
    stages' stored cutoffs and Qs (block values, so LFO and smoothing do not reach it) and needs
    digital types 0..3; the other two blend the stages' working sets. */
BiquadCoefficients morphCoefficients (MorphBlend blend, const BiquadStage& a, int typeA, const BiquadStage& b,
                                      int typeB, double m) noexcept;

} // namespace jovra
