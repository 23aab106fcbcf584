#pragma once

#include "BiquadStage.h"
#include "MaximumDesignedCutoff.h"

namespace jovra
{

/** Types 0..3 (lowpass, highpass, bandpass, notch) are designed here in every edition; from this
    index on the types are edition EQ shapes that an EqStageDesigner handles. */
inline constexpr int firstEqFilterType = 4;

/** What the coefficient routines need from an edition's EQ design. */
struct EqStageDesign
{
    BiquadCoefficients coefficients;
    double outputGain = 1.0;          // linear trim applied by the signal path
    double normalisedFrequency = 0.0; // cycles per sample, stored as the stage's cutoff
};

/** Makes an EQ design the stage's working set, with its frequency as the stored cutoff and q 1.0,
    and its gain as the trim: what the per-sample design does for an EQ type. */
inline void applyEqStageDesign (BiquadStage& stage, const EqStageDesign& design, double& trimGain) noexcept
{
    stage.working = design.coefficients;
    stage.cutoff = design.normalisedFrequency;
    stage.q = 1.0;
    trimGain = design.outputGain;
}

/** Designs filter types >= 4; editions without EQ shapes pass none. */
using EqStageDesigner = EqStageDesign (*) (int filterType, double cutoffPosition, double sampleRate);

/** Normalised cutoff (cycles per sample) of a digital type for the 0..1 frequency control.
    The offsets are normalised, so the bottom of each range moves with the sample rate; there is
    no upper limit here: the stage stores, and the divisors and the drive follow, the value as
    mapped, and only the design (bilinearTerms) holds it to maximumDesignedCutoff. */
double digitalCutoff (int type, double x, double sampleRate) noexcept;

/** Fixed Q of a digital type (0.7071, 1.0, 0.314, 0.618). */
double digitalQ (int type) noexcept;

/** Level-compensation divisor of a digital type at control x; 1.0 for the highpass and for any
    EQ type. The signal path re-evaluates it per sample when the frequency is smoothed. */
double gainDivisorFor (int type, double x) noexcept;

/** Whether the cascade divides by the divisor (lowpass, bandpass, notch). */
bool appliesGainDivisor (int type) noexcept;

/** The bilinear-transform terms shared by the numerators of all four digital types. */
struct BilinearTerms
{
    double kSquared = 0.0;
    double kOverQ = 0.0;
    double norm = 0.0;
};

/** K = tan(pi min(f, maximumDesignedCutoff)), KQ = K / Q, n = 1 / (KQ + 1 + K^2), from a
    normalised cutoff f and Q. */
BilinearTerms bilinearTerms (double normalisedCutoff, double q) noexcept;

/** A digital type's biquad from precomputed terms, so a caller that blends two types' numerators
    over one denominator pays for a single tan. Types outside 1..3 give the lowpass. */
BiquadCoefficients designDigitalBiquad (int type, const BilinearTerms& terms) noexcept;

/** A digital type's biquad from (f, Q). */
BiquadCoefficients designDigitalBiquad (int type, double normalisedCutoff, double q) noexcept;

/** Block-level design of a filter's first stage: moves the target set to the previous set,
    designs the new target set and stores its cutoff and q, and reports the filter's divisor,
    divisor flag and trim gain. Types >= 4 go to eqDesigner; with none (or a negative type) the
    lowpass is designed. Leaves the filter state alone. */
void computeMorphTargetCoefficients (int type, double x, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain,
                                     EqStageDesigner eqDesigner = nullptr) noexcept;

/** Per-sample design of a first stage's working set only. For the digital types it uses the
    stage's stored q and leaves its stored cutoff (which the drive follows) untouched; an EQ type
    stores its design's frequency and q 1.0, as the block-level design does. */
void computeFilterCoefficients (int type, double x, double sampleRate, BiquadStage& stage, double& trimGain,
                                EqStageDesigner eqDesigner = nullptr) noexcept;

} // namespace jovra
