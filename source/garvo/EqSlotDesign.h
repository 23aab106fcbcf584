#pragma once

#include "dsp/BiquadCoefficients.h"
#include "dsp/FilterCoefficientDesign.h"
#include "eq/EqSlot.h"

namespace jovra
{

/** The Garvo edition's EQ-morph section: one biquad blended from a slot's two frames, with the
    slot's trim as a linear gain and the design frequency in cycles per sample. The default
    (identity, 1.0, 0.001) is also what a type that selects no slot gets. */
struct EqSlotDesign
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double outputGain = 1.0;
    double normalisedFrequency = 0.001;
};

/** One frame at a fixed +10 dB (peaks with Q 1.7); LowPeak and HighPeak centres stay below or
    above a fixed 2000 Hz split. A value that is no frame type gives the identity section. */
BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate) noexcept;

/** Designs a slot: both frames at 20 * 1000^x Hz held within [20 Hz, 0.45 fs], blended by
    bakedMorph, falling back to frame A and then the identity when the blend is not finite.
    Only frameA, frameB, bakedMorph and bakedTrimDb matter in this edition. A sample rate that is
    not positive and finite gives the identity with the default frequency. */
EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate) noexcept;

/** Filter types 4..11 design bank slots 0..7; any other type gives the default design. */
EqSlotDesign designEqSlotBiquad (int filterType, double cutoffPosition, double sampleRate) noexcept;

/** designEqSlotBiquad in the form the common coefficient routines take (an EqStageDesigner). */
EqStageDesign designGarvoEqStage (int filterType, double cutoffPosition, double sampleRate) noexcept;

} // namespace jovra
