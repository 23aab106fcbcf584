/*
 * Chooses a filter stage's coefficient design by type: an EQ-morph type takes the slot design,
 * which yields section, frequency, trim and drive together, and the other types take the digital
 * routines. The block-rate form fills the stage's target set, the per-sample forms its working
 * set. The forms without remembered terms start from empty ones and forward to the full forms, and
 * the last form keeps the previous per-sample result for reuse.
 */
#include "StandardFilterDesign.h"

#include "dsp/EqSlotDesign.h"
#include "dsp/FilterCoefficientDesign.h"
#include "eq/EqSlotBank.h"

#include <limits>

namespace jovra
{

namespace
{
    /** NaN: no morph override, so the slot's own blend applies. */
    constexpr double slotMorph = std::numeric_limits<double>::quiet_NaN();

    // x goes to the slot design as it is, while the digital path maps it through digitalCutoff
    // first.
    EqSlotDesign designSlot (int type, double x, double qScale, double sampleRate,
                             const RememberedEqTerms& remembered) noexcept
    {
        return designEqSlotBiquad (getEqSlotForFilterType (type), x, sampleRate, slotMorph, qScale, remembered);
    }

    /** Nothing remembered yet: the terms of a single design. */
    struct OwnRememberedTerms
    {
        RememberedEqSlotTerms slot;
        RememberedEqFrequencyTerms frequency;

        RememberedEqTerms refs() noexcept { return { slot, frequency }; }
    };

    // set is the target or the working set of the same stage, so the caller decides which one the
    // design replaces; cutoff and q are overwritten either way.
    void storeSlotDesign (const EqSlotDesign& d, BiquadCoefficients& set, BiquadStage& stage, double& trimGain,
                          double& drive) noexcept
    {
        set = d.coefficients();
        stage.cutoff = d.normalisedFrequency;
        stage.q = 1.0;
        trimGain = d.outputGain;
        drive = d.drive;
    }
} // namespace

bool isAnalogFilterType (int type) noexcept
{
    return type >= 12 && type <= 15;
}

void computeMorphTargetCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain,
                                     double& drive) noexcept
{
    // Lives only for this call, so no terms carry over from one design to the next.
    OwnRememberedTerms remembered;
    computeMorphTargetCoefficients (type, x, qScale, sampleRate, stage, gainDivisor, applyGainDivisor, trimGain, drive,
                                    remembered.refs());
}

void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive) noexcept
{
    OwnRememberedTerms remembered;
    computeFilterCoefficients (type, x, qScale, sampleRate, stage, trimGain, drive, remembered.refs());
}

void computeMorphTargetCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain, double& drive,
                                     const RememberedEqTerms& remembered) noexcept
{
    // The digital routine below takes no drive, so without this a filter switched from an EQ type
    // to type 0 would keep its old drive.
    drive = 0.0;

    if (! isEqMorphFilterType (type))
    {
        computeMorphTargetCoefficients (type, x, sampleRate, stage, gainDivisor, applyGainDivisor, trimGain);
        return;
    }

    gainDivisor = 1.0;
    applyGainDivisor = false;
    // Must come before the store, which overwrites target: afterwards previous would equal the new
    // target and the slide between blocks would have no distance to cover.
    copyTargetToPrevious (stage);
    storeSlotDesign (designSlot (type, x, qScale, sampleRate, remembered), stage.target, stage, trimGain, drive);
}

void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive, const RememberedEqTerms& remembered) noexcept
{
    if (isEqMorphFilterType (type))
    {
        storeSlotDesign (designSlot (type, x, qScale, sampleRate, remembered), stage.working, stage, trimGain, drive);
        return;
    }

    stage.working = designDigitalBiquad (type, digitalCutoff (type, x, sampleRate), stage.q);
}

void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive, const RememberedEqTerms& remembered,
                                RememberedSampleDesign& rememberedDesign) noexcept
{
    // The five arguments go unused because the captures hold the same values. Whatever the design
    // depends on must also be in the key passed to get, or a stale result would come back.
    const auto design = [&] (double, double, double, double, double)
    {
        // A digital design reads only the stage's q; the rest of the stage is the design's output.
        BiquadStage designed;
        designed.q = stage.q;
        SampleDesign d;
        computeFilterCoefficients (type, x, qScale, sampleRate, designed, d.trimGain, d.drive, remembered);
        d.working = designed.working;
        d.cutoff = designed.cutoff;
        d.q = designed.q;
        return d;
    };
    const auto& d = rememberedDesign.get (design, static_cast<double> (type), x, qScale, sampleRate, stage.q);

    stage.working = d.working;
    // For a digital type the cutoff in d is only the fresh stage's default, and its trim and drive
    // are the neutral 1 and 0. Copying them would wipe the stored cutoff that the drive follows
    // and the caller's ramped values.
    if (isEqMorphFilterType (type))
    {
        stage.cutoff = d.cutoff;
        stage.q = d.q;
        trimGain = d.trimGain;
        drive = d.drive;
    }
}

} // namespace jovra
