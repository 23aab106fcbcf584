#pragma once

#include "dsp/BiquadCoefficients.h"
#include "dsp/FilterCoefficientDesign.h"
#include "eq/EqSlot.h"

#include <array>
#include <cstdint>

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

/** The last design of each frame type with its frequency and rate (compared by bits): the two
    filters' slots often share a frame type at the same frequency. Whatever it holds, a design
    through it is the one designEqFrameBiquad gives. Kept in the signal path, used by the audio
    thread. */
struct EqFrameMemos
{
    struct Entry
    {
        std::uint64_t frequencyBits = 0, sampleRateBits = 0;
        BiquadCoefficients design {};
        std::uint64_t known = 0; // 0 or 1; a whole word, so the record has no padding bytes
    };

    std::array<Entry, 5> entries {}; // one per frame type, in EqFrameType order

    BiquadCoefficients design (EqFrameType type, double frequencyHz, double sampleRate) noexcept;
};

/** The same design, with frames taken through the memos. */
EqSlotDesign designEqSlotBiquad (const EqSlotBlock& block, double cutoffHz, double sampleRate,
                                 EqFrameMemos& frames) noexcept;

/** Filter types 4..11 design bank slots 0..7; any other type gives the default design. */
EqSlotDesign designEqSlotBiquad (int filterType, double cutoffPosition, double sampleRate) noexcept;

/** A slot design as the common coefficient routines take it. */
EqStageDesign toEqStageDesign (const EqSlotDesign& design) noexcept;

/** designEqSlotBiquad in the form the common coefficient routines take (an EqStageDesigner). */
EqStageDesign designGarvoEqStage (int filterType, double cutoffPosition, double sampleRate) noexcept;

} // namespace jovra
