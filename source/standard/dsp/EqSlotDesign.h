#pragma once

#include "dsp/BiquadCoefficients.h"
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

/** Designs a slot's two frames at the frequency of the 0..1 control and blends them linearly.
    Each frame takes the slot's gain and resonance; qScale (the EQ Q factor, 1 neutral, held within
    0.125..8) scales peak q by qScale^1.5, shelf slope by qScale^0.5 and shelf gain by qScale^0.35.
    A finite morph overrides the slot's bakedMorph (both held within 0..1). A blend that is not
    finite falls back to frame A, then to the identity. A sample rate that is not positive gives
    the identity section at the default frequency, with the slot's trim and drive. */
EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate,
                                 double morph, double qScale) noexcept;

/** One frame: LowPeak keeps its centre at or below the split, HighPeak at or above it (the split
    held within 200..12000 Hz and both within 0.45 fs). Every shape is stabilised. An unknown
    frame type gives the identity. */
BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate,
                                        double gainDb, double q, double splitHz) noexcept;

} // namespace jovra
