#include "BiquadCascade.h"

namespace jovra
{

namespace
{
    /** The cascade with stages 2 to 4 running with the sets c2 to c4 (their own or stage 1's). */
    void runCascade (double& left, double& right, double& prevLeft, double& prevRight, BiquadStage& stage1,
                     BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4, const BiquadCoefficients& c2,
                     const BiquadCoefficients& c3, const BiquadCoefficients& c4, double gainDivisor,
                     bool applyGainDivisor, double polesSquared) noexcept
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
} // namespace

void processBiquadCascade (double& left, double& right, double& prevLeft, double& prevRight,
                           BiquadStage& stage1, BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4,
                           double gainDivisor, bool applyGainDivisor, double polesSquared) noexcept
{
    runCascade (left, right, prevLeft, prevRight, stage1, stage2, stage3, stage4, stage2.working, stage3.working,
                stage4.working, gainDivisor, applyGainDivisor, polesSquared);
}

void processSharedDesignCascade (double& left, double& right, BiquadStages& stages, double gainDivisor,
                                 bool applyGainDivisor, double polesSquared) noexcept
{
    // A copy, so the compiler need not reload it after every state update.
    const BiquadCoefficients design = stages[0].working;
    double prevLeft = 0.0, prevRight = 0.0;
    runCascade (left, right, prevLeft, prevRight, stages[0], stages[1], stages[2], stages[3], design, design, design,
                gainDivisor, applyGainDivisor, polesSquared);
}

} // namespace jovra
