#include "LoudnessCompensation.h"

#include "dsp/StandardFilterDesign.h"
#include "dsp/StandardFilterStages.h"
#include "dsp/DspLimits.h"

#include <cmath>

namespace jovra
{

namespace
{
    /** Moved more than the threshold; a comparison with NaN counts as unmoved. */
    bool movedBeyond (double last, double now, double threshold) noexcept
    {
        return std::abs (last - now) > threshold;
    }

    /** The probe's output for one sample. Both channels of the probe filter start from the same
        state and take the same sample, so they stay equal to the bit and the EQ and analog types
        run the left one alone; the digital cascade exists only in stereo. */
    double probeSample (double x, FilterSections& probe, const FilterSample& s, double g) noexcept
    {
        auto& stage1 = probe.stages[0];
        if (s.isEq)
            return processEqSlotChannel (x, stage1.working, stage1.zL1, stage1.zL2, s.trimGain, s.drive, probe.analog[0]);
        if (s.isAnalog)
            return processAnalogChannel (x, s.type, probe.svf[0], g, s.qScale, s.polesSquared);

        double left = x, right = x;
        runFilterSections (left, right, probe, s, g);
        return left;
    }
} // namespace

ProbeNoise::ProbeNoise (int filterType) noexcept
    : seed (0x9E3779B9u + static_cast<std::uint32_t> (filterType) * 0x85EBCA6Bu)
{
}

double ProbeNoise::next() noexcept
{
    seed = seed * 1664525u + 1013904223u;
    const double u = static_cast<double> (seed >> 1) * 0x1p-30 - 1.0;
    lowpassed = 0.06 * u + 0.94 * lowpassed;
    return limitTo (0.16 * u + 0.34 * lowpassed, -0.35, 0.35);
}

double measureCompensationGain (int type, bool enabled, double x, double qScale, double polesSquared,
                                double sampleRate) noexcept
{
    if (! enabled)
        return 1.0;

    FilterSections probe {};
    auto& stages = probe.stages;

    auto s = filterSampleFor (type, true);
    s.polesSquared = polesSquared;
    s.qScale = qScale;

    double g = 0.0;
    if (s.isAnalog)
    {
        g = svfStageGain (x, sampleRate);
    }
    else
    {
        computeMorphTargetCoefficients (type, x, qScale, sampleRate, stages[0], s.gainDivisor, s.applyGainDivisor,
                                        s.trimGain, s.drive);
        stages[0].working = stages[0].target;
        spreadFirstStageDesign (stages);
    }

    if (s.isEq)
        for (auto& a : probe.analog)
            a.prepare (sampleRate);

    ProbeNoise noise (type);
    double sumIn = 0.0, sumOut = 0.0;

    for (int i = 0; i < compensationProbeLength; ++i)
    {
        const double w = noise.next();
        const double y = probeSample (w, probe, s, g);

        if (i >= compensationSettleLength)
        {
            sumIn += w * w;
            sumOut += 0.5 * (y * y + y * y);
        }
    }

    // 60 % of the level difference in dB; the floors keep a silent probe output finite.
    const double ratio = (sumIn + 1e-12) / (sumOut + 1e-12);
    const double gain = std::pow (std::sqrt (ratio), 0.6);
    return std::isfinite (gain) ? limitTo (gain, 0.5, 2.0) : 1.0;
}

double updateCompensationGain (CompensationRecord& record, int type, bool enabled, double x, double qScale,
                               double polesSquared, double current, double sampleRate) noexcept
{
    if (type == record.lastType && enabled == record.lastEnabled && ! movedBeyond (record.lastFrequency, x, 0.01)
        && ! movedBeyond (record.lastQ, qScale, 0.02) && ! movedBeyond (record.lastPoles, polesSquared, 0.02))
        return current;

    record = { type, enabled, x, qScale, polesSquared };
    return measureCompensationGain (type, enabled, x, qScale, polesSquared, sampleRate);
}

} // namespace jovra
