#pragma once

#include "dsp/RememberedResult.h"
#include "dsp/BiquadCoefficients.h"
#include "eq/EqSectionDesign.h"
#include "eq/EqSlot.h"

namespace jovra
{

/** One EQ-morph section of the standard edition, with the trim and drive the signal path applies
    around it. */
struct EqSlotDesign
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double outputGain = 1.0;           // linear, from the slot's trim
    double drive = 0.0;                // analog-stage amount, 0..1
    double normalisedFrequency = 0.001; // design frequency / sample rate

    BiquadCoefficients coefficients() const noexcept { return { b0, b1, b2, a1, a2 }; }
};

/** What one filter's slot designs remember between calls, each for the last argument it was
    computed from: the trim's linear gain, the powers of the Q factor and each frame's gain. */
struct RememberedEqSlotTerms
{
    RememberedResult<double> trimGain;        // 10^(trim / 20)
    RememberedResult<double> peakQScale;      // qScale^1.5
    RememberedResult<double> shelfSlopeScale; // qScale^0.5
    RememberedResult<double> shelfGainScale;  // qScale^0.35
    RememberedResult<SectionGain> frameAGain, frameBGain;
};

/** What every slot design at the same cutoff shares: the mapped frequency and the prewarp. One
    serves both filters, which design at the same cutoff. */
struct RememberedEqFrequencyTerms
{
    RememberedResult<double, 2> cutoffHz; // mapCutoffHz (x, fs)
    RememberedResult<double, 2> prewarp;  // sectionPrewarp (f, fs)
};

/** The remembered terms a slot design reads and refreshes. */
struct RememberedEqTerms
{
    RememberedEqSlotTerms& slot;
    RememberedEqFrequencyTerms& frequency;
};

/** Designs a slot's two frames at the frequency of the 0..1 control and blends them linearly.
    Each frame takes the slot's gain and resonance; qScale (the EQ Q factor, 1 neutral, held within
    0.125..8) scales peak q by qScale^1.5, shelf slope by qScale^0.5 and shelf gain by qScale^0.35.
    A finite morph overrides the slot's bakedMorph (both held within 0..1). A blend that is not
    finite falls back to frame A, then to the identity. A sample rate that is not positive gives
    the identity section at the default frequency, with the slot's trim and drive. */
EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate,
                                 double morph, double qScale) noexcept;

/** The same design, taking every term whose argument has not changed from what is remembered. */
EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate, double morph,
                                 double qScale, const RememberedEqTerms& remembered) noexcept;

/** One frame: LowPeak keeps its centre at or below the split, HighPeak at or above it (the split
    held within 200..12000 Hz and both within 0.45 fs). Every shape is stabilised. An unknown
    frame type gives the identity. */
BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate,
                                        double gainDb, double q, double splitHz) noexcept;

} // namespace jovra
