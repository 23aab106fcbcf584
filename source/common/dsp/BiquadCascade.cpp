#include "BiquadCascade.h"

namespace jovra
{

void processBiquadCascade (double& left, double& right, double& prevLeft, double& prevRight,
                           BiquadStage& stage1, BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4,
                           double gainDivisor, bool applyGainDivisor, double polesSquared) noexcept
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

    const auto blendStage = [&] (BiquadStage& stage, double weight)
    {
        if (! (weight > 0.0))
            return;

        divide();
        const double yL = stepBiquadClamped (stage.working, left, stage.zL1, stage.zL2);
        const double yR = stepBiquadClamped (stage.working, right, stage.zR1, stage.zR2);
        left = prevLeft = weight * yL + (1.0 - weight) * prevLeft;
        right = prevRight = weight * yR + (1.0 - weight) * prevRight;
    };

    blendStage (stage2, weights.stage2);
    blendStage (stage3, weights.stage3);
    blendStage (stage4, weights.stage4);

    divide();
}

} // namespace jovra
