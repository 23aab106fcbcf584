/*
 * Runs one filter on one stereo sample in place, picking the EQ slot, the analog model or the
 * biquad cascade from the sample record's flags. Delay states live in the filter's sections and
 * move on with each call, so samples must arrive in order. Stage 1's working set has to be
 * designed before an EQ or digital filter runs.
 */
#include "StandardFilterStages.h"

#include "dsp/StandardFilterDesign.h"
#include "dsp/BiquadCascade.h"
#include "dsp/OutputStage.h"
#include "eq/EqSlotBank.h"

namespace jovra
{

FilterSample filterSampleFor (int type, bool enabled) noexcept
{
    FilterSample s;
    s.type = type;
    s.enabled = enabled;
    // A disabled filter gets neither flag, so runFilterSections, which doesn't test enabled, would
    // send it to the biquad cascade.
    s.isEq = enabled && isEqMorphFilterType (type);
    s.isAnalog = enabled && isAnalogFilterType (type);
    return s;
}

double processEqSlotChannel (double x, const BiquadCoefficients& section, double& z1, double& z2, double trimGain,
                             double drive, AnalogStage& analog) noexcept
{
    x = analog.processClipped (x, drive);
    x = stepBiquadClamped (section, x, z1, z2);
    // The trim comes before the saturated half, so it changes the level that half receives and not
    // just the output.
    if (trimGain != 1.0)
        x *= trimGain;
    return analog.processSaturated (x, drive);
}

void shareFirstStageDesignWhereRunning (FilterStages& stages, double polesSquared) noexcept
{
    const auto weights = cascadeWeights (polesSquared);
    if (weights.stage2 > 0.0)
        copyDesignToStage (stages[0], stages[1]);
    if (weights.stage3 > 0.0)
        copyDesignToStage (stages[0], stages[2]);
    if (weights.stage4 > 0.0)
        copyDesignToStage (stages[0], stages[3]);
}

void processEqSlotStage (double& left, double& right, BiquadStage& stage1, double trimGain, double drive,
                         AnalogStage& analogLeft, AnalogStage& analogRight) noexcept
{
    left = processEqSlotChannel (left, stage1.working, stage1.zL1, stage1.zL2, trimGain, drive, analogLeft);
    right = processEqSlotChannel (right, stage1.working, stage1.zR1, stage1.zR2, trimGain, drive, analogRight);
}

void runFilterSections (double& left, double& right, FilterSections& filter, const FilterSample& s, double g) noexcept
{
    if (s.isEq)
    {
        processEqSlotStage (left, right, filter.stages[0], s.trimGain, s.drive, filter.analog[0], filter.analog[1]);
        return;
    }

    if (s.isAnalog)
    {
        processAnalogModel (left, right, s.type, filter.svf.data(), g, s.qScale, s.polesSquared);
        return;
    }

    auto& st = filter.stages;
    shareFirstStageDesignWhereRunning (st, s.polesSquared);
    // Fresh zeros for each sample, so these two carry nothing over to the next one.
    double prevLeft = 0.0, prevRight = 0.0;
    processBiquadCascade (left, right, prevLeft, prevRight, st[0], st[1], st[2], st[3], s.gainDivisor,
                          s.applyGainDivisor, s.polesSquared);
}

void runFilter (double& left, double& right, FilterSections& filter, const FilterSample& s, double g) noexcept
{
    runFilterSections (left, right, filter, s, g);
    // Applied ahead of any dry blend, so only the filtered share is levelled.
    applyGain (left, right, s.compensationGain);
}

void processFilter (double& left, double& right, FilterSections& filter, const FilterSample& s,
                    double g) noexcept
{
    // The filter overwrites left and right, so the input is kept for the blend.
    const double dryLeft = left, dryRight = right;
    runFilter (left, right, filter, s, g);

    if (s.isEq)
        return;

    // With polesSquared 0.09, wet is 4 * 0.09 = 0.36, so the filter has a 36 % share; from 0.25 up
    // it has all of it.
    left = blendWithDry (dryLeft, left, s.wet);
    right = blendWithDry (dryRight, right, s.wet);
}

} // namespace jovra
