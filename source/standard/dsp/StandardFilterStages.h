#pragma once

#include "dsp/AnalogStage.h"
#include "dsp/BiquadCascade.h"
#include "dsp/BiquadStage.h"
#include "dsp/SvfCascade.h"

#include <array>

namespace jovra
{

/** A filter's four biquad stages: stage 1 holds the design, stages 2 to 4 filter with copies of
    it and keep their own states. */
using FilterStages = BiquadStages;

/** One filter's own sections: its biquad stages, and its SVF cascades and analog drive stages,
    each a left record followed by the right one. The signal path owns one per filter, the
    loudness probe a private one on the stack. */
struct FilterSections
{
    FilterStages stages {};
    std::array<SvfCascadeState, 2> svf {};
    std::array<AnalogStage, 2> analog {};
};

/** One filter's values for one sample: the block's type and flags, the ramped (or per-sample
    designed) gains, and the divisor. */
struct FilterSample
{
    int type = 0;
    bool enabled = false;
    bool isEq = false;     // enabled and an EQ-morph type (4..11)
    bool isAnalog = false; // enabled and an analog type (12..15)
    double polesSquared = 0.0;
    double wet = 1.0; // min(4 polesSquared, 1): the filter's share against its input
    double qScale = 1.0;
    double trimGain = 1.0;
    double drive = 0.0;
    double compensationGain = 1.0;
    double gainDivisor = 1.0;
    bool applyGainDivisor = false;
};

/** A sample of a filter of this type with its class flags set (an EQ or analog type counts only
    when enabled) and every value neutral. */
FilterSample filterSampleFor (int type, bool enabled) noexcept;

/** Copies stage 1's design to the stages that the cascade runs at this pole value (weight above
    0), right before it runs them: a stage that sits out reads no design (spreadFirstStageDesign
    copies it to all of them). */
void shareFirstStageDesignWhereRunning (FilterStages& stages, double polesSquared) noexcept;

/** One channel of an EQ-morph filter: the analog drive's clipped half, the section clamped to
    [-1, 1] (z1, z2 the channel's state), the trim, then the drive's saturated half. */
double processEqSlotChannel (double x, const BiquadCoefficients& section, double& z1, double& z2, double trimGain,
                             double drive, AnalogStage& analog) noexcept;

/** An EQ-morph filter on one stereo sample: each channel through its own drive stage and state. */
void processEqSlotStage (double& left, double& right, BiquadStage& stage1, double trimGain, double drive,
                         AnalogStage& analogLeft, AnalogStage& analogRight) noexcept;

/** Multiplies both channels by gain unless it is exactly 1. */
inline void applyGain (double& left, double& right, double gain) noexcept
{
    if (gain != 1.0)
    {
        left *= gain;
        right *= gain;
    }
}

// A filter on one stereo sample, in place, at three scopes, each running the one before it:
// runFilterSections (its sections alone), runFilter (sections and compensation gain) and
// processFilter (the whole filter blended with its input, as the arrangements run it).

/** The filter's own sections: the EQ slot stage, the SVF cascade at stage gain g, or the biquad
    cascade. No compensation gain and no dry blend. */
void runFilterSections (double& left, double& right, FilterSections& filter, const FilterSample& s, double g) noexcept;

/** The whole filter, its output before any dry blend: its sections, then its compensation gain. */
void runFilter (double& left, double& right, FilterSections& filter, const FilterSample& s, double g) noexcept;

/** A filter as the serial and crossfade arrangements run it: its sections, its compensation
    gain, then, for all but the EQ types (whose drive stage has no dry share), the blend with its
    input by wet. */
void processFilter (double& left, double& right, FilterSections& filter, const FilterSample& s,
                    double g) noexcept;

} // namespace jovra
