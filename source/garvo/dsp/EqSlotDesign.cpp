/*
 * Designs the single biquad of an EQ-morph filter. The overloads taking a slot or a filter type
 * first reduce it to an EqSlotBlock and map the control to hertz, then all meet in the block
 * overload, which designs both frames at one frequency and blends them. A caller that designs per
 * sample can prepare the block once and call that overload directly.
 */
#include "EqSlotDesign.h"

#include "EqBiquadDesign.h"
#include "eq/EqSlotBank.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

namespace jovra
{

namespace
{
constexpr double frameGainDb = 10.0;
constexpr double peakQ = 1.7;
constexpr double splitHz = 2000.0;
} // namespace

BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate) noexcept
{
    // The slot design has already limited its frequency, but this function can also be called on
    // its own.
    const auto f = clampEqFrequency (frequencyHz, sampleRate);

    switch (type)
    {
        case EqFrameType::Peak:
            return designPeakBiquad (sampleRate, f, frameGainDb, peakQ);

        case EqFrameType::LowPeak:
            return designPeakBiquad (sampleRate, lowPeakCentre (f, sampleRate, splitHz), frameGainDb, peakQ);

        case EqFrameType::HighPeak:
            return designPeakBiquad (sampleRate, highPeakCentre (f, sampleRate, splitHz), frameGainDb, peakQ);

        case EqFrameType::LowShelf:
            return designLowShelfBiquad (sampleRate, f, frameGainDb);

        case EqFrameType::HighShelf:
            return designHighShelfBiquad (sampleRate, f, frameGainDb);
    }

    return identityBiquad();
}

namespace
{
double trimGainOf (const EqSlot& slot) noexcept
{
    // A trim of -6 dB becomes a factor of about 0.5, and 0 dB becomes exactly 1.
    return juce::Decibels::decibelsToGain (static_cast<double> (slot.bakedTrimDb));
}
} // namespace

EqSlotDesign designEqSlotBiquad (const EqSlotBlock& block, double cutoffHz, double sampleRate) noexcept
{
    if (block.slot == nullptr)
        return {};

    const auto& slot = *block.slot;
    EqSlotDesign design;
    // Set before the rate check, so a slot keeps its trim even when the section stays the
    // identity.
    design.outputGain = block.outputGain;

    // A zero, negative or non-finite rate would make every frequency ratio meaningless.
    if (! (sampleRate > 0.0 && std::isfinite (sampleRate)))
        return design;

    const auto f = clampEqFrequency (cutoffHz, sampleRate);
    storeSection (design, blendEqFrames (designEqFrameBiquad (slot.frameA, f, sampleRate),
                                         designEqFrameBiquad (slot.frameB, f, sampleRate),
                                         static_cast<double> (slot.bakedMorph)));
    // Taken from the limited frequency, not the requested one: 1000 Hz at 48000 Hz gives about
    // 0.0208.
    design.normalisedFrequency = f / sampleRate;
    return design;
}

EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate) noexcept
{
    return designEqSlotBiquad (EqSlotBlock { &slot, trimGainOf (slot) }, mapCutoffHz (cutoffPosition), sampleRate);
}

EqSlotBlock eqSlotBlockFor (int filterType) noexcept
{
    // This test has to come before the bank lookup, which is meant for EQ-morph types only.
    if (! isEqMorphFilterType (filterType))
        return {};

    const auto& slot = getEqSlotForFilterType (filterType);
    // The block points to the slot instead of copying it, so the slot must outlive the block.
    return { &slot, trimGainOf (slot) };
}

EqSlotDesign designEqSlotBiquad (int filterType, double cutoffPosition, double sampleRate) noexcept
{
    return designEqSlotBiquad (eqSlotBlockFor (filterType), mapCutoffHz (cutoffPosition), sampleRate);
}

EqStageDesign toEqStageDesign (const EqSlotDesign& d) noexcept
{
    return { { d.b0, d.b1, d.b2, d.a1, d.a2 }, d.outputGain, d.normalisedFrequency };
}

EqStageDesign designGarvoEqStage (int filterType, double cutoffPosition, double sampleRate) noexcept
{
    return toEqStageDesign (designEqSlotBiquad (filterType, cutoffPosition, sampleRate));
}

} // namespace jovra
