#include "StandardSignalPath.h"

#include "StandardParameters.h"
#include "dsp/ControlMappings.h"
#include "dsp/ControlModulation.h"
#include "dsp/CutoffMap.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/FilterRouting.h"
#include "dsp/HostSamples.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"
#include "dsp/RampPair.h"
#include "dsp/StandardFilterDesign.h"
#include "dsp/TempoSync.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
    /** An EQ-morph filter runs one stage whatever the resonance control says. */
    constexpr double eqPolesSquared = 0.25;

    /** The sample record a filter starts each block from: its type and switch from the raw
        controls, every other value neutral until the block design and the ramps set it. */
    FilterSample filterSampleOf (float typeRaw, float enabledRaw) noexcept
    {
        return filterSampleFor (choiceIndex (typeRaw, 0, numFilterTypes - 1), isOn (enabledRaw));
    }

    /** Biquad stages are designed for the digital and EQ types only. */
    bool designsStages (const FilterSample& f) noexcept
    {
        return f.enabled && ! f.isAnalog;
    }

    /** The pole value: 0 for a filter that is off, one stage for an EQ type, else resonance^2. */
    double poleValue (const FilterSample& f, float resonance) noexcept
    {
        if (! f.enabled)
            return 0.0;
        if (f.isEq)
            return eqPolesSquared;
        return static_cast<double> (resonance) * static_cast<double> (resonance);
    }

    /** What the drive gain follows: the first enabled filter's stored cutoff, or for an analog
        filter (which stores none) the mapped frequency control. */
    double driveBase (const StandardFilter& a, const StandardFilter& b, double analogCutoff) noexcept
    {
        if (a.block.enabled)
            return a.block.isAnalog ? analogCutoff : a.sections.stages[0].cutoff;
        if (b.block.enabled)
            return b.block.isAnalog ? analogCutoff : b.sections.stages[0].cutoff;
        return 0.0;
    }

    /** The block design of stage 1, which also sets the block's divisor, flag, trim and drive. */
    void designBlock (StandardFilter& f, double frequency, double qScale, double fs,
                      RememberedEqFrequencyTerms& shared) noexcept
    {
        auto& block = f.block;
        if (designsStages (block))
            computeMorphTargetCoefficients (block.type, frequency, qScale, fs, f.sections.stages[0],
                                            block.gainDivisor, block.applyGainDivisor, block.trimGain, block.drive,
                                            { f.rememberedEqTerms, shared });
    }

    /** The filter's ramps move on to this block's pole value, Q factor, trim and drive. */
    void shiftFilterRamps (StandardFilter& f, float resonance, double qScale) noexcept
    {
        f.polesSquared.shift (poleValue (f.block, resonance));
        f.qScale.shift (qScale);
        f.trimGain.shift (f.block.trimGain);
        f.drive.shift (f.block.drive);
    }

    /** Re-measures the filter's loudness compensation if its setting moved, and ramps to it. */
    void updateCompensation (StandardFilter& f, double frequency, double qScale, double fs) noexcept
    {
        f.compensationGain.shift (updateCompensationGain (f.compensation, f.block.type, f.block.enabled, frequency,
                                                          qScale, f.polesSquared.current, f.compensationGain.current,
                                                          fs));
    }

    /** How a sample comes by stage 1's coefficients. */
    enum class SampleDesignMode
    {
        slide,     // from the previous block's design to this one's
        redesign,  // at a cutoff that moves every sample
        smoothed   // at the smoothed frequency alone, which stands still once it has arrived
    };

    /** Stage 1's coefficients for this sample. An EQ type's design replaces the sample's trim and
        drive. Stages 2 to 4 take the design when they run (and at the block's end). */
    void designSample (StandardFilter& f, FilterSample& s, SampleDesignMode mode, double cutoff, double fs,
                       double w, RememberedEqFrequencyTerms& shared) noexcept
    {
        const auto& block = f.block;
        if (! designsStages (block))
            return;

        auto& stage = f.sections.stages[0];
        switch (mode)
        {
            case SampleDesignMode::slide:
                interpolateCoefficients (stage, w);
                break;
            case SampleDesignMode::redesign:
                computeFilterCoefficients (block.type, cutoff, s.qScale, fs, stage, s.trimGain, s.drive,
                                           { f.rememberedEqTerms, shared });
                break;
            case SampleDesignMode::smoothed:
                computeFilterCoefficients (block.type, cutoff, s.qScale, fs, stage, s.trimGain, s.drive,
                                           { f.rememberedEqTerms, shared }, f.rememberedSampleDesign);
                break;
        }
    }

    /** Brings a filter's sample record (which starts each block as the block's values) to this
        sample's ramps; the divisor follows the smoothed frequency. Every value a sample may
        change is set here again, so the record carries nothing from one sample to the next.
        Values nothing reads keep the block's: all of them for a filter that is off (it is only
        asked whether it is on), the Q factor of a digital type (only the EQ design and the SVF
        take it), the trim and drive of a digital or analog type outside the coefficient morph
        (only the EQ stage and the morph apply them). */
    void rampFilterSample (FilterSample& s, const StandardFilter& f, double w, bool freqSmooth, double frequency,
                           bool morphActive) noexcept
    {
        if (! s.enabled)
            return;

        s.polesSquared = f.polesSquared.at (w);
        s.wet = std::min (4.0 * s.polesSquared, 1.0);
        if (s.isEq || s.isAnalog)
            s.qScale = f.qScale.at (w);
        if (s.isEq || morphActive)
        {
            s.trimGain = f.trimGain.at (w);
            s.drive = f.drive.at (w);
        }
        s.compensationGain = f.compensationGain.at (w);
        if (freqSmooth)
            s.gainDivisor = gainDivisorFor (s.type, frequency);
    }

    /** The drive gain on the clipped input that goes to the filters; bright settings of an
        EQ-morph filter are driven less and lowered by up to 8 dB. */
    void applyDrive (double& inL, double& inR, double drive, double cutoff, bool eqAny) noexcept
    {
        if (eqAny)
        {
            const double h = highCutoffWeight (cutoff);
            if (h > 0.0)
            {
                drive = std::min (1.35 - 0.35 * h, drive);
                applyGain (inL, inR, std::pow (10.0, -8.0 * h / 20.0));
            }
        }

        inL *= drive;
        inR *= drive;
    }

    /** What every sample of a block reads: its switches and the values derived once from its controls. */
    struct BlockValues
    {
        double fs = 0.0;
        double frequency = 0.0; // this block's control
        bool freqSmooth = false, morphActive = false, eqAny = false, anyFilter = false, analogAny = false;
        double dcCoefficient = 0.0;
        RampPair drive {};      // the drive gain, from the previous block's drive base to this one's
        double lfoIncrement = 0.0;
        double lfoDepth = 0.0;
        int lfoTarget = 0;
        EnvelopeMode envMode {};
    };

    /** Every ramp moves on to this block's value. */
    void shiftBlockRamps (StandardSignalPath& p, const StandardControls& c, double qScaleA, double qScaleB) noexcept
    {
        const bool outputStage = isOn (c.jOutputStage);
        p.mix.shift (c.mix);
        p.inputGain.shift (inputGainFor (c.input, outputStage));
        p.outputGain.shift (outputGainFor (c.output, outputStage));
        p.envelopeRamps.amount.shift (c.envAmount);
        p.envelopeRamps.attack.shift (c.envAttack);
        p.envelopeRamps.release.shift (c.envRelease);
        p.envelopeRamps.sensitivity.shift (c.envSensitivity);
        p.envelopeRamps.shape.shift (c.envShape);
        shiftFilterRamps (p.filterA, c.resonance, qScaleA);
        shiftFilterRamps (p.filterB, c.resonance, qScaleB);
    }

    /** Once per processed block, before its first sample: the drive bases either side of the
        block design, the ramps, the output chain's design, the LFO rate and the loudness
        compensation, and the switches every sample reads. */
    BlockValues beginBlock (StandardSignalPath& p, const StandardControls& c, double sampleRate,
                            juce::AudioPlayHead* playHead, bool morphActive) noexcept
    {
        BlockValues block;
        block.fs = usableSampleRate (sampleRate);
        block.frequency = c.frequency;
        const double cutoffOld = mapCutoffHz (p.frequency.previous, block.fs) / block.fs;
        const double cutoffNew = mapCutoffHz (block.frequency, block.fs) / block.fs;
        const double driveBaseOld = driveBase (p.filterA, p.filterB, cutoffOld);

        const double qScaleA = eqQFromControl (c.eqQA);
        const double qScaleB = eqQFromControl (c.eqQB);
        designBlock (p.filterA, block.frequency, qScaleA, block.fs, p.rememberedEqFrequency);
        designBlock (p.filterB, block.frequency, qScaleB, block.fs, p.rememberedEqFrequency);
        shiftBlockRamps (p, c, qScaleA, qScaleB);

        const double driveBaseNew = driveBase (p.filterA, p.filterB, cutoffNew);
        block.dcCoefficient = dcCoefficient (block.fs);
        designOutputChain (p.output, block.fs);

        const auto& a = p.filterA.block;
        const auto& b = p.filterB.block;
        block.anyFilter = a.enabled || b.enabled;
        block.drive.previous = block.anyFilter ? driveGain (driveBaseOld) : 1.0;
        block.drive.current = block.anyFilter ? driveGain (driveBaseNew) : 1.0;
        block.lfoIncrement = lfoRateHz (c.lfoSpeed, isOn (c.lfoSync), playHead) / block.fs;

        updateCompensation (p.filterA, block.frequency, qScaleA, block.fs);
        updateCompensation (p.filterB, block.frequency, qScaleB, block.fs);

        block.freqSmooth = isOn (c.freqSmooth);
        block.morphActive = morphActive;
        block.eqAny = a.isEq || b.isEq;
        block.analogAny = a.isAnalog || b.isAnalog;
        block.lfoDepth = static_cast<double> (c.lfoDepth);
        // Not a choice the parameter can produce beyond 2; anything else modulates nothing.
        block.lfoTarget = choiceIndex (c.lfoTarget, -1, 3);
        block.envMode = static_cast<EnvelopeMode> (choiceIndex (c.envMode, 0, 3));
        return block;
    }

    /** The envelope and the LFO advance on the clipped input and move the cutoff and the morph. */
    ModulatedControls modulate (StandardSignalPath& p, double inL, double inR, double frequencyNow, double w,
                            const ModulationControls& modulation, const BlockValues& block) noexcept
    {
        const bool shapesEnvelope = envelopeModulates (modulation);
        const EnvelopeControls controls { p.envelopeRamps.attack.at (w), p.envelopeRamps.release.at (w),
                                          p.envelopeRamps.sensitivity.at (w),
                                          shapesEnvelope ? p.envelopeRamps.shape.at (w) : 0.5 };

        // The follower sees the clipped input before the drive.
        advanceEnvelope (p.follower, inL, inR, block.envMode, controls, block.fs);
        const double envelope = shapesEnvelope ? applyEnvelopeShape (p.follower.envelope, controls.shape) : 0.0;
        const double lfo = lfoModulates (modulation) ? lfoValue (p.lfoPhase) : 0.0;
        stepLfoPhase (p.lfoPhase, block.lfoIncrement);
        // Without the morph its position is never read.
        const double morphNow = block.morphActive ? p.morph.at (w) : 0.0;
        return modulateControls (frequencyNow, morphNow, lfo, envelope, modulation);
    }

    /** Stage 1 of each filter, A then B, takes this sample's coefficients. */
    void designSamples (StandardSignalPath& p, RoutingSample& routing, double cutoff, double w,
                        const ModulationControls& modulation, const BlockValues& block) noexcept
    {
        // A cutoff that moves every sample would only miss the remembered last design.
        const auto mode = modulatesCutoff (modulation) ? SampleDesignMode::redesign
                          : block.freqSmooth           ? SampleDesignMode::smoothed
                                                       : SampleDesignMode::slide;
        designSample (p.filterA, routing.a, mode, cutoff, block.fs, w, p.rememberedEqFrequency);
        designSample (p.filterB, routing.b, mode, cutoff, block.fs, w, p.rememberedEqFrequency);
    }

    /** From the routed sample to the host's: the output chain (only with a filter on), the lone
        filter's blend with the dry input, the mix, the dither. */
    void finishSample (StandardSignalPath& p, float& left, float& right, double dryL, double dryR,
                       const RoutedSample& routed, double w, const BlockValues& block) noexcept
    {
        double yL = routed.left, yR = routed.right;

        if (block.anyFilter)
            processOutputStage (block.dcCoefficient, yL, yR, p.outputGain.at (w), p.output);

        if (routed.applyFinalBlend)
        {
            yL = blendWithDry (dryL, yL, routed.finalWet);
            yR = blendWithDry (dryR, yR, routed.finalWet);
        }

        const double mixNow = p.mix.at (w);
        yL = blendWithDry (dryL, yL, mixNow);
        yR = blendWithDry (dryR, yR, mixNow);

        // Left completely, then right: each channel advances its own seed.
        left = toHostSample (ditherSample (yL, p.ditherSeedL));
        right = toHostSample (ditherSample (yR, p.ditherSeedR));
    }

    /** One stereo sample through the whole path, in place: guard the input, ramp the controls,
        gain and clip, modulate, design, drive, route the filters, then finish. */
    void processSample (StandardSignalPath& p, float& left, float& right, RoutingSample& routing,
                        const BlockValues& block, double w) noexcept
    {
        const double dryL = denormalGuard (finiteOrSilence (left), p.ditherSeedL);
        const double dryR = denormalGuard (finiteOrSilence (right), p.ditherSeedR);

        const double frequencyNow = block.freqSmooth ? p.frequency.at (w) : block.frequency;
        rampFilterSample (routing.a, p.filterA, w, block.freqSmooth, frequencyNow, block.morphActive);
        rampFilterSample (routing.b, p.filterB, w, block.freqSmooth, frequencyNow, block.morphActive);
        const ModulationControls modulation { block.lfoDepth, block.lfoTarget, p.envelopeRamps.amount.at (w),
                                              block.morphActive };

        double inL = dryL, inR = dryR;
        applyGain (inL, inR, p.inputGain.at (w));
        inL = std::clamp (inL, -1.0, 1.0);
        inR = std::clamp (inR, -1.0, 1.0);

        const auto modulated = modulate (p, inL, inR, frequencyNow, w, modulation, block);
        const double cutoff = modulated.cutoff;
        designSamples (p, routing, cutoff, w, modulation, block);

        applyDrive (inL, inR, block.freqSmooth ? block.drive.at (w) : block.drive.current, cutoff, block.eqAny);
        routing.inLeft = inL;
        routing.inRight = inR;
        routing.dryLeft = dryL;
        routing.dryRight = dryR;
        routing.morph = modulated.morph;
        routing.stageGain = block.analogAny ? svfStageGain (cutoff, block.fs) : 0.0;

        const FilterPair filters { p.filterA.sections, p.filterB.sections, p.morphDrive.data() };
        finishSample (p, left, right, dryL, dryR, routeFilters (routing, filters), w, block);
    }
} // namespace

void StandardSignalPath::reset (double sampleRate) noexcept
{
    // prepare() keeps each analog stage's noise seed; everything else starts over.
    const auto analogA = filterA.sections.analog, analogB = filterB.sections.analog, analogMorph = morphDrive;
    *this = StandardSignalPath {};
    filterA.sections.analog = analogA;
    filterB.sections.analog = analogB;
    morphDrive = analogMorph;

    inputGain = RampPair { 1.0 };
    envelopeRamps.attack = RampPair { 0.2 };
    envelopeRamps.release = RampPair { 0.35 };
    envelopeRamps.sensitivity = RampPair { 0.55 };

    const double fs = usableSampleRate (sampleRate);
    for (auto* pair : { &filterA.sections.analog, &filterB.sections.analog, &morphDrive })
        for (auto& stage : *pair)
            stage.prepare (fs);

    seedDither (ditherSeedL);
    seedDither (ditherSeedR);
}

void StandardSignalPath::process (float* left, float* right, int numSamples, const StandardControls& c,
                                  double sampleRate, juce::AudioPlayHead* playHead) noexcept
{
    const auto sampleA = filterSampleOf (c.filterTypeA, c.filterAEnabled);
    const auto sampleB = filterSampleOf (c.filterTypeB, c.filterBEnabled);
    const bool morphActive = isOn (c.morphEnabled) && sampleA.enabled && sampleB.enabled;

    morph.shift (morphActive ? static_cast<double> (c.morph) : 0.0);
    frequency.shift (c.frequency);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    filterA.block = sampleA;
    filterB.block = sampleB;
    const auto block = beginBlock (*this, c, sampleRate, playHead, morphActive);

    // The filters' sample records start from the block's values; every other field is set in each sample.
    RoutingSample routing;
    routing.a = filterA.block;
    routing.b = filterB.block;
    routing.morphActive = morphActive;
    routing.blend = chooseMorphBlend (isOn (c.morphSmooth2), isOn (c.morphSmooth3), block.eqAny);

    for (int i = 0; i < numSamples; ++i)
        processSample (*this, left[i], right[i], routing, block, rampWeight (i, numSamples));

    // Every stage leaves the block with the design of the block's last sample, whether it ran or not.
    for (auto* f : { &filterA, &filterB })
        if (designsStages (f->block))
            spreadFirstStageDesign (f->sections.stages);
}

} // namespace jovra
