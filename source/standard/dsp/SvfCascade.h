#pragma once

#include <array>

namespace jovra
{

/** Integrator states of one trapezoidal state-variable filter stage. */
struct SvfStageState
{
    double ic1 = 0.0;
    double ic2 = 0.0;
};

/** Up to four SVF stages in series, stage 1 first. */
struct SvfCascadeState
{
    std::array<SvfStageState, 4> stages {};
};

enum class SvfMode : int
{
    Lowpass = 0,
    Highpass = 1,
    Bandpass = 2,
    Notch = 3
};

/** Analog filter types 13, 14 and 15 are highpass, bandpass and notch; anything else lowpass. */
SvfMode svfModeForFilterType (int filterType) noexcept;

/** Stage gain g = tan(pi h / fs) for a 0..1 cutoff control, h from mapCutoffHz. Computed once per
    sample and shared by every stage and channel. A rate that is not positive gives 0. */
double svfStageGain (double cutoffControl, double sampleRate) noexcept;

/** One topology-preserving-transform SVF stage (g stage gain, k = 1/Q damping). The bandpass
    output is scaled by k so the centre frequency passes at unity. Non-finite or tiny states are
    flushed to 0, and a non-finite output resets the stage and yields 0. */
double processSvfStage (double x, SvfStageState& s, SvfMode mode, double g, double k) noexcept;

/** Stage 1 always runs; stages 2..4 fade in one after another as poles goes from 0.25 to 1,
    the last running stage crossfaded with its input. Stages at weight 0 keep their states. */
double processSvfCascade (double x, SvfCascadeState& s, SvfMode mode, double g, double k, double poles) noexcept;

/** One channel of an analog filter type: q held within 0.125..8 before k = 1/q. */
double processAnalogChannel (double x, int filterType, SvfCascadeState& state, double g, double q, double poles) noexcept;

/** One stereo sample of an analog filter type, in place. states points at the left cascade;
    the right one follows it. q is held within 0.125..8 before k = 1/q. A null states pointer
    leaves the samples untouched. */
void processAnalogModel (double& left, double& right, int filterType, SvfCascadeState* states,
                         double g, double q, double poles) noexcept;

} // namespace jovra
