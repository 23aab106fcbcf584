/*
 * Designs one EQ section from a slot: the control becomes a frequency, each of two frames becomes
 * a biquad based on it, and the two are blended by the morph position. The costly terms pass
 * through memories supplied by the caller, so a call with unchanged arguments can reuse them. Trim
 * gain and drive are filled in before the sample rate is checked, which leaves them set when no
 * section can be designed.
 */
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

/** One frame from its gain, q and a prewarp of the frequency it ends up at. */
template <typename Prewarp>
BiquadCoefficients designFrame (EqFrameType type, double frequencyHz, double sampleRate, const SectionGain& gain,
                                double q, double splitHz, Prewarp&& prewarp) noexcept
{
    const auto fc = clampEqFrequency (frequencyHz, sampleRate);
    // Gain and q are limited by the section designs themselves.
    const auto split = limitTo (splitHz, 200.0, 12000.0);

    // The low and high peaks may move the centre away from fc, so the prewarp is taken of the
    // final centre inside each case.
    switch (type)
    {
        case EqFrameType::Peak:
            return designStablePeakBiquad (prewarp (fc), gain, q);

        case EqFrameType::LowPeak:
            return designStablePeakBiquad (prewarp (lowPeakCentre (fc, sampleRate, split)), gain, q);

        case EqFrameType::HighPeak:
            return designStablePeakBiquad (prewarp (highPeakCentre (fc, sampleRate, split)), gain, q);

        case EqFrameType::LowShelf:
            return designStableLowShelfBiquad (prewarp (fc), gain, q);

        case EqFrameType::HighShelf:
            return designStableHighShelfBiquad (prewarp (fc), gain, q);
    }

    // Reached by a value outside the enumerators; the switch has no default.
    return identityBiquad();
}

double power (double x, double exponent) noexcept { return std::pow (x, exponent); }

// The frame design limits the scaled gain and q.
BiquadCoefficients designScaledFrame (EqFrameType type, float gainDb, float reso, double frequencyHz,
                                      double sampleRate, double qScale, double splitHz,
                                      RememberedResult<SectionGain>& frameGain,
                                      const RememberedEqTerms& remembered) noexcept
{
    auto& slot = remembered.slot;
    const auto shelf = isShelf (type);
    // At qScale 4 a peak's reso is multiplied by 8, a shelf's only by 2, while a 6 dB shelf gain
    // grows to about 9.7 dB.
    const auto qMultiplier = shelf ? slot.shelfSlopeScale.get ([] (double g) { return power (g, 0.5); }, qScale)
                                   : slot.peakQScale.get ([] (double g) { return power (g, 1.5); }, qScale);
    const auto gain = shelf ? gainDb * slot.shelfGainScale.get ([] (double g) { return power (g, 0.35); }, qScale)
                            : static_cast<double> (gainDb);
    const auto prewarp = [&] (double f) { return remembered.frequency.prewarp.get (sectionPrewarp, f, sampleRate); };
    return designFrame (type, frequencyHz, sampleRate, frameGain.get (sectionGain, gain), reso * qMultiplier, splitHz,
                        prewarp);
}
} // namespace

BiquadCoefficients designEqFrameBiquad (EqFrameType type, double frequencyHz, double sampleRate,
                                        double gainDb, double q, double splitHz) noexcept
{
    return designFrame (type, frequencyHz, sampleRate, sectionGain (gainDb), q, splitHz,
                        [sampleRate] (double f) { return sectionPrewarp (f, sampleRate); });
}

EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate,
                                 double morph, double qScale) noexcept
{
    // Fresh memories hold nothing from an earlier call, so this overload computes its terms anew
    // while running the same code path as the remembering one.
    RememberedEqSlotTerms slotTerms;
    RememberedEqFrequencyTerms frequencyTerms;
    return designEqSlotBiquad (slot, cutoffPosition, sampleRate, morph, qScale, { slotTerms, frequencyTerms });
}

EqSlotDesign designEqSlotBiquad (const EqSlot& slot, double cutoffPosition, double sampleRate, double morph,
                                 double qScale, const RememberedEqTerms& remembered) noexcept
{
    EqSlotDesign design;
    const double trimDb = slot.bakedTrimDb;
    design.outputGain = std::isfinite (trimDb)
                            ? remembered.slot.trimGain.get ([] (double t) { return std::pow (10.0, t / 20.0); }, trimDb)
                            : 1.0;
    design.drive = limitToUnit (slot.bakedDrive);

    // Written as a negation so that a NaN rate leaves here too.
    if (! (sampleRate > 0.0))
        return design;

    const auto f = remembered.frequency.cutoffHz.get (mapCutoffHz, cutoffPosition, sampleRate);
    const auto t = limitToUnit (std::isfinite (morph) ? morph : static_cast<double> (slot.bakedMorph));
    // A NaN factor becomes 0.125, the low limit, because limitTo returns low when its first
    // comparison fails.
    const auto g = limitTo (qScale, 0.125, 8.0);
    const double split = slot.bakedSplitHz;

    // Each frame has its own gain memory: in a shared one, two different gains would replace each
    // other on each call.
    const auto a = designScaledFrame (slot.frameA, slot.frameAGainDb, slot.frameAReso, f, sampleRate, g, split,
                                      remembered.slot.frameAGain, remembered);
    const auto b = designScaledFrame (slot.frameB, slot.frameBGainDb, slot.frameBReso, f, sampleRate, g, split,
                                      remembered.slot.frameBGain, remembered);

    storeSection (design, blendEqFrames (a, b, t));
    // This is the slot's mapped frequency, even when a low or high peak was designed at another
    // centre.
    design.normalisedFrequency = f / sampleRate;
    return design;
}

} // namespace jovra
