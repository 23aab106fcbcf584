/*
 * Wraps the inline cascade in an ordinary function, with each stage filtering through its own
 * working set.
 */
#include "BiquadCascade.h"

namespace jovra
{

void processBiquadCascade (double& left, double& right, double& prevLeft, double& prevRight,
                           BiquadStage& stage1, BiquadStage& stage2, BiquadStage& stage3, BiquadStage& stage4,
                           double gainDivisor, bool applyGainDivisor, double polesSquared) noexcept
{
    // A later stage still holding its initial all-zero set would pull the blend towards silence.
    runBiquadCascade (left, right, prevLeft, prevRight, stage1, stage2, stage3, stage4, stage2.working,
                      stage3.working, stage4.working, gainDivisor, applyGainDivisor, polesSquared);
}

} // namespace jovra
