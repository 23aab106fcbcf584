#include "StandardSignalPath.h"

#include "dsp/FilterRouting.h"
#include "dsp/StandardFilterDesign.h"
#include "StandardParameters.h"
#include "dsp/ControlMappings.h"
#include "dsp/ControlModulation.h"
#include "dsp/CutoffMap.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/HostSamples.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"
#include "dsp/RampPair.h"
#include "dsp/TempoSync.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
    /** An EQ-morph filter runs one stage whatever the resonance control says. */
    constexpr double eqPolesSquared = 0.25;

    /** A filter's block values (type, switch, class flags, and from the block design its divisor,
        flag, trim and drive) are a FilterSample that each sample copies and ramps. */
    using FilterBlock = FilterSample;

    FilterBlock filterBlockOf (float typeRaw, float enabledRaw) noexcept
    {
        return filterSampleFor (choiceIndex (typeRaw, 0, numFilterTypes - 1), isOn (enabledRaw));
    }

    /** Biquad stages are designed for the digital and EQ types only. */
    bool designsStages (const FilterBlock& f) noexcept
    {
        return f.enabled && ! f.isAnalog;
    }

    /** The pole value: 0 for a filter that is off, one stage for an EQ type, else resonance^2. */
    double poleValue (const FilterBlock& f, float resonance) noexcept
    {
        if (! f.enabled)
            return 0.0;
        if (f.isEq)
            return eqPolesSquared;
        return static_cast<double> (resonance) * static_cast<double> (resonance);
    }

    /** What the drive gain follows: the first enabled filter's stored cutoff, or for an analog
        filter (which stores none) the mapped frequency control. */
    double driveBase (const FilterBlock& a, const FilterBlock& b, const FilterStages& stagesA,
                      const FilterStages& stagesB, double analogCutoff) noexcept
    {
        if (a.enabled)
            return a.isAnalog ? analogCutoff : stagesA[0].cutoff;
        if (b.enabled)
            return b.isAnalog ? analogCutoff : stagesB[0].cutoff;
        return 0.0;
    }

    void designBlock (FilterBlock& f, double frequency, double qScale, double fs, FilterStages& stages,
                      const EqDesignCaches& caches) noexcept
    {
        if (designsStages (f))
            computeMorphTargetCoefficients (f.type, frequency, qScale, fs, stages[0], f.gainDivisor,
                                            f.applyGainDivisor, f.trimGain, f.drive, caches);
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
    void designSample (const FilterBlock& f, FilterSample& s, FilterStages& stages, SampleDesignMode mode,
                       double cutoff, double fs, double w, const EqDesignCaches& caches,
                       SampleDesignCache& last) noexcept
    {
        if (! designsStages (f))
            return;

        switch (mode)
        {
            case SampleDesignMode::slide:
                interpolateCoefficients (stages[0], w);
                break;
            case SampleDesignMode::redesign:
                computeFilterCoefficients (f.type, cutoff, s.qScale, fs, stages[0], s.trimGain, s.drive, caches);
                break;
            case SampleDesignMode::smoothed:
                computeFilterCoefficients (f.type, cutoff, s.qScale, fs, stages[0], s.trimGain, s.drive, caches, last);
                break;
        }
    }

    /** A ramp pair read in place, so one filter's pairs can be handed around together. */
    struct RampRef
    {
        const double& previous;
        const double& current;

        double at (double w) const noexcept { return rampValue (previous, current, w); }
    };

    struct FilterRamps
    {
        RampRef polesSquared, qScale, trimGain, drive, compensationGain;
    };

    /** Brings a filter's sample record (which starts each block as the block's values) to this
        sample's ramps; the divisor follows the smoothed frequency. Every value a sample may
        change is set here again, so the record carries nothing from one sample to the next.
        Values nothing reads keep the block's: all of them for a filter that is off (it is only
        asked whether it is on), the Q factor of a digital type (only the EQ design and the SVF
        take it), the trim and drive of a digital or analog type outside the coefficient morph
        (only the EQ stage and the morph apply them). */
    void rampFilterSample (FilterSample& s, const FilterRamps& ramps, double w, bool freqSmooth,
                           double frequency, bool morphActive) noexcept
    {
        if (! s.enabled)
            return;

        s.polesSquared = ramps.polesSquared.at (w);
        s.wet = std::min (4.0 * s.polesSquared, 1.0);
        if (s.isEq || s.isAnalog)
            s.qScale = ramps.qScale.at (w);
        if (s.isEq || morphActive)
        {
            s.trimGain = ramps.trimGain.at (w);
            s.drive = ramps.drive.at (w);
        }
        s.compensationGain = ramps.compensationGain.at (w);
        if (freqSmooth)
            s.gainDivisor = gainDivisorFor (s.type, frequency);
    }
} // namespace

void StandardSignalPath::reset (double sampleRate) noexcept
{
    // prepare() keeps each analog stage's noise seed; everything else starts over.
    const auto analog = analogStages;
    *this = StandardSignalPath {};
    analogStages = analog;

    inputGainPrev = inputGainCur = 1.0;
    envAttackPrev = envAttackCur = 0.2;
    envReleasePrev = envReleaseCur = 0.35;
    envSensitivityPrev = envSensitivityCur = 0.55;

    const double fs = usableSampleRate (sampleRate);
    for (auto& stage : analogStages)
        stage.prepare (fs);

    seedDither (ditherSeedL);
    seedDither (ditherSeedR);
}

void StandardSignalPath::process (float* left, float* right, int numSamples, const StandardControls& c,
                                  double sampleRate, juce::AudioPlayHead* playHead) noexcept
{
    FilterBlock a = filterBlockOf (c.filterTypeA, c.filterAEnabled);
    FilterBlock b = filterBlockOf (c.filterTypeB, c.filterBEnabled);
    const bool morphActive = isOn (c.morphEnabled) && a.enabled && b.enabled;
    const double qScaleA = eqQFromControl (c.eqQA);
    const double qScaleB = eqQFromControl (c.eqQB);
    const double frequency = c.frequency;

    shiftRamp (morphPrev, morphCur, morphActive ? static_cast<double> (c.morph) : 0.0);
    shiftRamp (frequencyPrev, frequencyCur, frequency);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    const double fs = usableSampleRate (sampleRate);
    const double cutoffOld = mapCutoffHz (frequencyPrev, fs) / fs;
    const double cutoffNew = mapCutoffHz (frequency, fs) / fs;
    const double driveBaseOld = driveBase (a, b, stagesA, stagesB, cutoffOld);

    const EqDesignCaches eqCachesA { eqDesignA, eqFrequency };
    const EqDesignCaches eqCachesB { eqDesignB, eqFrequency };
    designBlock (a, frequency, qScaleA, fs, stagesA, eqCachesA);
    designBlock (b, frequency, qScaleB, fs, stagesB, eqCachesB);

    const bool outputStage = isOn (c.jOutputStage);
    shiftRamp (mixPrev, mixCur, c.mix);
    shiftRamp (inputGainPrev, inputGainCur, inputGainFor (c.input, outputStage));
    shiftRamp (outputGainPrev, outputGainCur, outputGainFor (c.output, outputStage));
    shiftRamp (polesSquaredAPrev, polesSquaredACur, poleValue (a, c.resonance));
    shiftRamp (polesSquaredBPrev, polesSquaredBCur, poleValue (b, c.resonance));
    shiftRamp (envAmountPrev, envAmountCur, c.envAmount);
    shiftRamp (envAttackPrev, envAttackCur, c.envAttack);
    shiftRamp (envReleasePrev, envReleaseCur, c.envRelease);
    shiftRamp (envSensitivityPrev, envSensitivityCur, c.envSensitivity);
    shiftRamp (envShapePrev, envShapeCur, c.envShape);
    shiftRamp (qScaleAPrev, qScaleACur, qScaleA);
    shiftRamp (qScaleBPrev, qScaleBCur, qScaleB);
    shiftRamp (trimGainAPrev, trimGainACur, a.trimGain);
    shiftRamp (trimGainBPrev, trimGainBCur, b.trimGain);
    shiftRamp (driveAPrev, driveACur, a.drive);
    shiftRamp (driveBPrev, driveBCur, b.drive);

    const double driveBaseNew = driveBase (a, b, stagesA, stagesB, cutoffNew);

    const double dcR = dcCoefficient (fs);
    designOutputLowpass (outputLowpass1, fs);
    designOutputLowpass (outputLowpass2, fs);

    const bool anyFilter = a.enabled || b.enabled;
    const double drivePrev = anyFilter ? driveGain (driveBaseOld) : 1.0;
    const double driveCur = anyFilter ? driveGain (driveBaseNew) : 1.0;

    const double lfoIncrement = lfoRateHz (c.lfoSpeed, isOn (c.lfoSync), playHead) / fs;

    shiftRamp (compensationGainAPrev, compensationGainACur,
               updateCompensationGain (compensationRecordA, a.type, a.enabled, frequency, qScaleA, polesSquaredACur,
                                       compensationGainACur, fs));
    shiftRamp (compensationGainBPrev, compensationGainBCur,
               updateCompensationGain (compensationRecordB, b.type, b.enabled, frequency, qScaleB, polesSquaredBCur,
                                       compensationGainBCur, fs));

    const bool freqSmooth = isOn (c.freqSmooth);
    const bool eqAny = a.isEq || b.isEq;
    const auto envMode = static_cast<EnvelopeMode> (choiceIndex (c.envMode, 0, 3));
    // Not a choice the parameter can produce beyond 2; anything else modulates nothing.
    const int lfoTarget = choiceIndex (c.lfoTarget, -1, 3);
    const auto blend = chooseMorphBlend (isOn (c.morphSmooth2), isOn (c.morphSmooth3), eqAny);
    const FilterPair filters { { stagesA, &svfStates[0], &analogStages[0] },
                               { stagesB, &svfStates[2], &analogStages[2] },
                               &analogStages[4] };

    const FilterRamps rampsA { { polesSquaredAPrev, polesSquaredACur }, { qScaleAPrev, qScaleACur },
                               { trimGainAPrev, trimGainACur }, { driveAPrev, driveACur },
                               { compensationGainAPrev, compensationGainACur } };
    const FilterRamps rampsB { { polesSquaredBPrev, polesSquaredBCur }, { qScaleBPrev, qScaleBCur },
                               { trimGainBPrev, trimGainBCur }, { driveBPrev, driveBCur },
                               { compensationGainBPrev, compensationGainBCur } };

    // The filters' records start from the block's values; every other field is set in each sample.
    RoutingSample routing;
    routing.a = a;
    routing.b = b;

    for (int i = 0; i < numSamples; ++i)
    {
        const double dryL = denormalGuard (finiteOrSilence (left[i]), ditherSeedL);
        const double dryR = denormalGuard (finiteOrSilence (right[i]), ditherSeedR);

        const double w = rampWeight (i, numSamples);
        const double inGain = rampValue (inputGainPrev, inputGainCur, w);
        const double outGain = rampValue (outputGainPrev, outputGainCur, w);
        const double F = freqSmooth ? rampValue (frequencyPrev, frequencyCur, w) : frequency;

        rampFilterSample (routing.a, rampsA, w, freqSmooth, F, morphActive);
        rampFilterSample (routing.b, rampsB, w, freqSmooth, F, morphActive);

        const ModulationControls modulation { static_cast<double> (c.lfoDepth), lfoTarget,
                                              rampValue (envAmountPrev, envAmountCur, w), morphActive };
        const bool shapesEnvelope = envelopeModulates (modulation);
        const EnvelopeControls envelopeControls { rampValue (envAttackPrev, envAttackCur, w),
                                                  rampValue (envReleasePrev, envReleaseCur, w),
                                                  rampValue (envSensitivityPrev, envSensitivityCur, w),
                                                  shapesEnvelope ? rampValue (envShapePrev, envShapeCur, w) : 0.5 };

        double inL = dryL, inR = dryR;
        applyGain (inL, inR, inGain);
        inL = std::clamp (inL, -1.0, 1.0);
        inR = std::clamp (inR, -1.0, 1.0);

        // The follower sees the clipped input before the drive.
        advanceEnvelope (follower, inL, inR, envMode, envelopeControls, fs);
        const double envelope = shapesEnvelope ? applyEnvelopeShape (follower.envelope, envelopeControls.shape) : 0.0;
        const double lfo = lfoModulates (modulation) ? lfoValue (lfoPhase) : 0.0;
        stepLfoPhase (lfoPhase, lfoIncrement);
        // Without the morph its position is never read.
        const double morphNow = morphActive ? rampValue (morphPrev, morphCur, w) : 0.0;
        const auto modulated = modulateControls (F, morphNow, lfo, envelope, modulation);
        const double fc = modulated.cutoff;

        // A cutoff that moves every sample would only miss the last design's cache.
        const auto designMode = modulatesCutoff (modulation) ? SampleDesignMode::redesign
                                : freqSmooth                 ? SampleDesignMode::smoothed
                                                             : SampleDesignMode::slide;
        designSample (a, routing.a, stagesA, designMode, fc, fs, w, eqCachesA, sampleDesignA);
        designSample (b, routing.b, stagesB, designMode, fc, fs, w, eqCachesB, sampleDesignB);

        double drive = freqSmooth ? rampValue (drivePrev, driveCur, w) : driveCur;

        // Bright settings of an EQ-morph filter are driven less and lowered by up to 8 dB.
        if (eqAny)
        {
            const double h = highCutoffWeight (fc);
            if (h > 0.0)
            {
                drive = std::min (1.35 - 0.35 * h, drive);
                applyGain (inL, inR, std::pow (10.0, -8.0 * h / 20.0));
            }
        }

        routing.inLeft = inL * drive;
        routing.inRight = inR * drive;
        routing.dryLeft = dryL;
        routing.dryRight = dryR;
        routing.morphActive = morphActive;
        routing.morph = modulated.morph;
        routing.stageGain = a.isAnalog || b.isAnalog ? svfStageGain (fc, fs) : 0.0;
        routing.blend = blend;

        const auto routed = routeFilters (routing, filters);
        double yL = routed.left, yR = routed.right;

        if (anyFilter)
            processOutputStage (dcR, yL, yR, outGain, dcStateL, dcStateR, outputLowpass1, outputLowpass2);

        if (routed.applyFinalBlend)
        {
            yL = blendWithDry (dryL, yL, routed.finalWet);
            yR = blendWithDry (dryR, yR, routed.finalWet);
        }

        const double mixNow = rampValue (mixPrev, mixCur, w);
        yL = blendWithDry (dryL, yL, mixNow);
        yR = blendWithDry (dryR, yR, mixNow);

        // Left completely, then right: each channel advances its own seed.
        left[i] = toHostSample (ditherSample (yL, ditherSeedL));
        right[i] = toHostSample (ditherSample (yR, ditherSeedR));
    }

    // Every stage leaves the block with the design of the block's last sample, whether it ran or not.
    if (designsStages (a))
        shareFirstStageDesign (stagesA);
    if (designsStages (b))
        shareFirstStageDesign (stagesB);
}

} // namespace jovra
