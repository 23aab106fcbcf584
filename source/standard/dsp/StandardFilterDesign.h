#pragma once

#include "dsp/BiquadStage.h"
#include "dsp/EqSlotDesign.h"

namespace jovra
{

// The standard edition's forms of the coefficient routines. Types 0..3 are designed as in every
// edition; the EQ-morph types 4..11 use the standard slot design, which also takes the filter's
// EQ Q factor and reports the slot's drive. The analog types 12..15 are SVF cascades with no
// biquad design: callers skip them and leave their stages alone.

/** Types 12..15 ("Analog LP", "Analog HP", "Analog BP", "Analog Notch"). */
bool isAnalogFilterType (int type) noexcept;

/** Block-rate design of a filter's first stage: previous := target, then the new target with its
    cutoff and q. Reports the divisor and its flag (digital types), the trim gain and the drive
    (EQ types; 1 and 0 otherwise). */
void computeMorphTargetCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain,
                                     double& drive) noexcept;

/** Per-sample design of the working set only. A digital type keeps the stage's stored cutoff
    and q (the block's: the drive follows that cutoff) and leaves trimGain and drive as passed;
    an EQ type stores its design's frequency and q 1 and replaces both. */
void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive) noexcept;

/** Both designs as above, with the EQ types' slot design reading and refreshing the remembered
    terms. */
void computeMorphTargetCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain, double& drive,
                                     const RememberedEqTerms& remembered) noexcept;
void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive, const RememberedEqTerms& remembered) noexcept;

/** What a per-sample design leaves behind: the working set and, for an EQ type, the stored
    frequency, q, trim gain and drive. */
struct SampleDesign
{
    BiquadCoefficients working;
    double cutoff = 0.0, q = 0.0, trimGain = 1.0, drive = 0.0;
};

/** A filter's last per-sample design, keyed by its type, x, qScale, rate and the stage's q. */
using RememberedSampleDesign = RememberedResult<SampleDesign, 5>;

/** computeFilterCoefficients as above, handing back the previous result when the type, x, qScale,
    the rate and the stage's stored q all equal those of the previous design: a smoothed frequency
    that has arrived designs the same set every sample. */
void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive, const RememberedEqTerms& remembered,
                                RememberedSampleDesign& rememberedDesign) noexcept;

} // namespace jovra
