/*
 * Turns a filter type and a frequency control into biquad coefficients, either as a new morph
 * target or as the working set. EQ bank types go through the slot designer, which also yields the
 * trim gain and drive. Other types use the digital design, and for the working set they leave
 * trimGain and drive as the caller passed them.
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

    EqSlotDesign designSlot (int type, double x, double qScale, double sampleRate) noexcept
    {
        return designEqSlotBiquad (getEqSlotForFilterType (type), x, sampleRate, slotMorph, qScale);
    }

    // The stage's q is set to 1 here, as qScale has already gone into the slot design.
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
    drive = 0.0;

    if (! isEqMorphFilterType (type))
    {
        computeMorphTargetCoefficients (type, x, sampleRate, stage, gainDivisor, applyGainDivisor, trimGain);
        return;
    }

    gainDivisor = 1.0;
    applyGainDivisor = false;
    // Has to come before the store below, which overwrites stage.target.
    copyTargetToPrevious (stage);
    storeSlotDesign (designSlot (type, x, qScale, sampleRate), stage.target, stage, trimGain, drive);
}

void computeFilterCoefficients (int type, double x, double qScale, double sampleRate, BiquadStage& stage,
                                double& trimGain, double& drive) noexcept
{
    if (isEqMorphFilterType (type))
    {
        storeSlotDesign (designSlot (type, x, qScale, sampleRate), stage.working, stage, trimGain, drive);
        return;
    }

    // Reads stage.q, so the caller must have set it beforehand; stage.cutoff is not updated on
    // this path.
    stage.working = designDigitalBiquad (type, digitalCutoff (type, x, sampleRate), stage.q);
}

} // namespace jovra
