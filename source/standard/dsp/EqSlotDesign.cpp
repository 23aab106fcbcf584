#include "EqSlotDesign.h"

#include "CutoffMap.h"
#include "DspLimits.h"
#include "EqBiquadDesign.h"
#include "eq/EqSlotFrames.h"

#include <cmath>

namespace jovra
{

namespace
{
bool isShelf (EqFrameType type) noexcept
{
    return type == EqFrameType::LowShelf || type == EqFrameType::HighShelf;
}

// The frame design limits the scaled gain and q.
BiquadCoefficients designScaledFrame (EqFrameType type, float gainDb, float reso, double frequencyHz,
                                      double sampleRate, double qScale, double splitHz) noexcept
{
    const auto shelf = isShelf (type);
    const auto qMultiplier = std::pow (qScale, shelf ? 0.5 : 1.5);
    const auto gain = shelf ? gainDb * std::pow (qScale, 0.35) : static_cast<double> (gainDb);
    return designEqFrameBiquad (type, frequencyHz, sampleRate, gain, reso * qMultiplier, splitHz);
}
} // namespace

BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate,
                                        double gainDb, double q, double splitHz) noexcept
{
    const auto fc = clampEqFrequency (frequencyHz, sampleRate);
    // Gain and q are limited by the section designs themselves.
    const auto split = limitTo (splitHz, 200.0, 12000.0);

    switch (type)
    {
        case EqFrameType::Peak:
            return designStablePeakBiquad (sampleRate, fc, gainDb, q);

        case EqFrameType::LowPeak:
            return designStablePeakBiquad (sampleRate, lowPeakCentre (fc, sampleRate, split), gainDb, q);

        case EqFrameType::HighPeak:
            return designStablePeakBiquad (sampleRate, highPeakCentre (fc, sampleRate, split), gainDb, q);

        case EqFrameType::LowShelf:
            return designStableLowShelfBiquad (sampleRate, fc, gainDb, q);

        case EqFrameType::HighShelf:
            return designStableHighShelfBiquad (sampleRate, fc, gainDb, q);
    }

    return identityBiquad();
}

EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate,
                                 double morph, double qScale) noexcept
{
    EqSlotDesign design;
    const double trimDb = slot.bakedTrimDb;
    design.outputGain = std::isfinite (trimDb) ? std::pow (10.0, trimDb / 20.0) : 1.0;
    design.drive = limitToUnit (slot.bakedDrive);

    if (! (sampleRate > 0.0))
        return design;

    const auto f = mapCutoffHz (cutoffPosition, sampleRate);
    const auto t = limitToUnit (std::isfinite (morph) ? morph : static_cast<double> (slot.bakedMorph));
    const auto g = limitTo (qScale, 0.125, 8.0);
    const double split = slot.bakedSplitHz;

    const auto a = designScaledFrame (slot.frameA, slot.frameAGainDb, slot.frameAReso, f, sampleRate, g, split);
    const auto b = designScaledFrame (slot.frameB, slot.frameBGainDb, slot.frameBReso, f, sampleRate, g, split);

    storeSection (design, blendEqFrames (a, b, t));
    design.normalisedFrequency = f / sampleRate;
    return design;
}

} // namespace jovra
