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

/** What a slot's design takes from the slot alone, worked out once per block: the slot a filter
    type selects (none for a type that selects no slot) and its trim as a linear gain. */
struct EqSlotBlock
{
    const EqSlot* slot = nullptr;
    double outputGain = 1.0;
};

EqSlotBlock eqSlotBlockFor (int filterType) noexcept;

/** designEqSlotBiquad from the block's slot values and a cutoff already mapped by mapCutoffHz:
    the same design, without the slot's per-call power of ten. No slot gives the default design. */
EqSlotDesign designEqSlotBiquad (const EqSlotBlock& block, double cutoffHz, double sampleRate) noexcept;

/** Filter types 4..11 design bank slots 0..7; any other type gives the default design. */
EqSlotDesign designEqSlotBiquad (int filterType, double cutoffPosition, double sampleRate) noexcept;

/** A slot design as the common coefficient routines take it. */
EqStageDesign toEqStageDesign (const EqSlotDesign& design) noexcept;

/** designEqSlotBiquad in the form the common coefficient routines take (an EqStageDesigner). */
EqStageDesign designGarvoEqStage (int filterType, double cutoffPosition, double sampleRate) noexcept;

} // namespace jovra
