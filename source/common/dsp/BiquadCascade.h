#pragma once

#include "BiquadStage.h"

#include <array>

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

/** The cascade below with stages 2 to 4 running with the sets c2 to c4 (their own or stage 1's);
    inline, so the per-sample callers keep the samples in registers. */
inline void runBiquadCascade (double& left, double& right, double& prevLeft, double& prevRight, BiquadStage& stage1,
                              BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4,
                              const BiquadCoefficients& c2, const BiquadCoefficients& c3,
                              const BiquadCoefficients& c4, double gainDivisor, bool applyGainDivisor,
                              double polesSquared) noexcept
{
    const auto weights = cascadeWeights (polesSquared);

    const auto divide = [&]
    {
        if (applyGainDivisor)
        {
            left /= gainDivisor;
            right /= gainDivisor;
        }
    };

    divide();
    left = stepBiquadClamped (stage1.working, left, stage1.zL1, stage1.zL2);
    right = stepBiquadClamped (stage1.working, right, stage1.zR1, stage1.zR2);
    prevLeft = left;
    prevRight = right;

    const auto blendStage = [&] (BiquadStage& stage, const BiquadCoefficients& c, double weight)
    {
        if (! (weight > 0.0))
            return;

        divide();
        const double yL = stepBiquadClamped (c, left, stage.zL1, stage.zL2);
        const double yR = stepBiquadClamped (c, right, stage.zR1, stage.zR2);
        left = prevLeft = weight * yL + (1.0 - weight) * prevLeft;
        right = prevRight = weight * yR + (1.0 - weight) * prevRight;
    };

    blendStage (stage2, c2, weights.stage2);
    blendStage (stage3, c3, weights.stage3);
    blendStage (stage4, c4, weights.stage4);

    divide();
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

/** A filter's four stages; stage 1 holds the design, the others run with it. */
using BiquadStages = std::array<BiquadStage, 4>;

/** processBiquadCascade for a filter whose later stages all run with the first stage's working
    set: the set is read from stage 1, so it need not be copied into stages 2 to 4 every sample.
    Their stored copies are brought up to date once per block by spreadFirstStageDesign. */
inline void processSharedDesignCascade (double& left, double& right, BiquadStages& stages, double gainDivisor,
                                        bool applyGainDivisor, double polesSquared) noexcept
{
    // A copy, so the compiler need not reload it after every state update.
    const BiquadCoefficients design = stages[0].working;
    double prevLeft = 0.0, prevRight = 0.0;
    runBiquadCascade (left, right, prevLeft, prevRight, stages[0], stages[1], stages[2], stages[3], design, design,
                      design, gainDivisor, applyGainDivisor, polesSquared);
}

/** Hands stage 1's design (cutoff, q, working set) to stages 2 to 4, which keep their own states. */
inline void spreadFirstStageDesign (BiquadStages& stages) noexcept
{
    for (size_t k = 1; k < stages.size(); ++k)
        copyDesignToStage (stages[0], stages[k]);
}

} // namespace jovra
