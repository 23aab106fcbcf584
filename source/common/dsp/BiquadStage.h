#pragma once

#include "BiquadCoefficients.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

/** One stereo biquad stage: the design it was built from, the coefficient sets that the
    per-sample ramp moves between, and its transposed-direct-form-II state.

    Every field starts at zero, coefficient sets included (not the identity): a filter that was
    just reset ramps from silence to its first design instead of jumping in at full level.
    Only a filter's first stage has its previous and target sets written; the other stages run
    with the first stage's working set and get copies of its cutoff, q and working set at the end
    of every block, keeping their own state. */
struct BiquadStage
{
    double cutoff = 0.0; // normalised (cycles per sample) of the last design
    double q = 0.0;
    BiquadCoefficients working { 0.0, 0.0, 0.0, 0.0, 0.0 };
    BiquadCoefficients previous { 0.0, 0.0, 0.0, 0.0, 0.0 };
    BiquadCoefficients target { 0.0, 0.0, 0.0, 0.0, 0.0 };
    double zL1 = 0.0, zL2 = 0.0;
    double zR1 = 0.0, zR2 = 0.0;
};

/** Transposed direct form II step of one channel, no clamping. */
inline double stepBiquad (const BiquadCoefficients& c, double x, double& z1, double& z2) noexcept
{
    const double y = c.b0 * x + z1;
    z1 = c.b1 * x - c.a1 * y + z2;
    z2 = c.b2 * x - c.a2 * y;
    return y;
}

/** The cascade's step: the output is clamped to [-1, 1] before it feeds back, so a stage with
    an unstable or badly scaled design stays bounded (infinities become +-1). */
inline double stepBiquadClamped (const BiquadCoefficients& c, double x, double& z1, double& z2) noexcept
{
    const double y = std::clamp (c.b0 * x + z1, -1.0, 1.0);
    z1 = c.b1 * x - c.a1 * y + z2;
    z2 = c.b2 * x - c.a2 * y;
    return y;
}

/** The single unclamped stage that an EQ-morph filter runs: the states take the raw step, the
    outputs are scaled by gain and a non-finite output is replaced by silence. */
inline void processStereoBiquad (double& left, double& right, BiquadStage& stage, double gain) noexcept
{
    left = stepBiquad (stage.working, left, stage.zL1, stage.zL2);
    right = stepBiquad (stage.working, right, stage.zR1, stage.zR2);

    if (! (gain == 1.0)) // a NaN gain multiplies too, and is then caught below
    {
        left *= gain;
        right *= gain;
    }

    if (! std::isfinite (left))  left = 0.0;
    if (! std::isfinite (right)) right = 0.0;
}

/** working = (1 - weight) * target + weight * previous; weight 0 lands on the target. */
inline void interpolateCoefficients (BiquadStage& stage, double weight) noexcept
{
    const double share = 1.0 - weight;
    const auto& t = stage.target;
    const auto& p = stage.previous;
    auto& w = stage.working;
    w.b0 = share * t.b0 + weight * p.b0;
    w.b1 = share * t.b1 + weight * p.b1;
    w.b2 = share * t.b2 + weight * p.b2;
    w.a1 = share * t.a1 + weight * p.a1;
    w.a2 = share * t.a2 + weight * p.a2;
}

inline void copyTargetToPrevious (BiquadStage& stage) noexcept
{
    stage.previous = stage.target;
}

/** Hands the first stage's design (cutoff, q, working set) to a later stage of the same filter;
    the later stage keeps its own state and its never-used previous and target sets. */
inline void copyDesignToStage (const BiquadStage& source, BiquadStage& destination) noexcept
{
    destination.cutoff = source.cutoff;
    destination.q = source.q;
    destination.working = source.working;
}

} // namespace jovra
