#include "EqSlotDesign.h"

#include "CutoffMap.h"
#include "DspLimits.h"
#include "EqBiquadDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr BiquadCoefficients identity {};

bool isShelf (EqFrameType type) noexcept
{
    return type == EqFrameType::LowShelf || type == EqFrameType::HighShelf;
}

BiquadCoefficients lerp (const BiquadCoefficients& from, const BiquadCoefficients& to, double t) noexcept
{
    return { from.b0 + (to.b0 - from.b0) * t,
             from.b1 + (to.b1 - from.b1) * t,
             from.b2 + (to.b2 - from.b2) * t,
             from.a1 + (to.a1 - from.a1) * t,
             from.a2 + (to.a2 - from.a2) * t };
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
    const auto nyquistLimit = 0.45 * sampleRate;
    const auto fc = frequencyHz >= 20.0 ? std::min (frequencyHz, nyquistLimit) : 20.0;
    // Gain and q are limited by the section designs themselves.
    const auto split = limitTo (splitHz, 200.0, 12000.0);

    switch (type)
    {
        case EqFrameType::Peak:
            return designStablePeakBiquad (sampleRate, fc, gainDb, q);

        case EqFrameType::LowPeak:
            return designStablePeakBiquad (sampleRate, std::max (20.0, std::min (fc, std::min (split, nyquistLimit))), gainDb, q);

        case EqFrameType::HighPeak:
            return designStablePeakBiquad (sampleRate, std::max (std::min (nyquistLimit, split), std::min (fc, nyquistLimit)), gainDb, q);

        case EqFrameType::LowShelf:
            return designStableLowShelfBiquad (sampleRate, fc, gainDb, q);

        case EqFrameType::HighShelf:
            return designStableHighShelfBiquad (sampleRate, fc, gainDb, q);
    }

    return identity;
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

    auto c = lerp (a, b, t);
    if (! isFiniteBiquad (c))
        c = isFiniteBiquad (a) ? a : identity;

    design.b0 = c.b0;
    design.b1 = c.b1;
    design.b2 = c.b2;
    design.a1 = c.a1;
    design.a2 = c.a2;
    design.normalisedFrequency = f / sampleRate;
    return design;
}

} // namespace jovra
