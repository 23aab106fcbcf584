#pragma once

#include "BiquadStage.h"

namespace jovra
{

/** How much of stages 2, 3 and 4 a pole setting runs. The last running stage is blended with
    the one before it, so the slope grows smoothly from 12 to 48 dB per octave. */
struct CascadeWeights
{
    double stage2 = 0.0, stage3 = 0.0, stage4 = 0.0;
};

/** Weights for S = 4 * polesSquared: below 1 the first stage alone (the dry blend for S < 1
    happens later, in the output chain), then one more stage per unit of S. */
inline CascadeWeights cascadeWeights (double polesSquared) noexcept
{
    const double s = 4.0 * polesSquared;

    if (s < 1.0) return {};
    if (s < 2.0) return { s - 1.0, 0.0, 0.0 };
    if (s < 3.0) return { 1.0, s - 2.0, 0.0 };
    return { 1.0, 1.0, s - 3.0 };
}

/** One stereo sample through a filter of up to four clamped stages.

    With applyGainDivisor the signal is divided by gainDivisor before every stage that runs and
    once after the last (m stages: m + 1 divisions), which levels out the loudness of the
    resonant types. Each blended stage mixes with the undivided output of the stage before it.
    A stage with weight 0 is skipped and its state is kept for when it runs again.
    prevLeft and prevRight are scratch: on return they hold the undivided last output. */
void processBiquadCascade (double& left, double& right, double& prevLeft, double& prevRight,
                           BiquadStage& stage1, BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4,
                           double gainDivisor, bool applyGainDivisor, double polesSquared) noexcept;

} // namespace jovra
