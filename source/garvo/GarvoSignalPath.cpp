#include "GarvoSignalPath.h"

#include "EqBiquadDesign.h"
#include "EqSlotDesign.h"
#include "dsp/BiquadCascade.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/HostSamples.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"
#include "dsp/Lfo.h"
#include "dsp/MorphBlend.h"
#include "dsp/RampPair.h"
#include "dsp/TempoSync.h"

namespace jovra
{

namespace
{
    using Stages = BiquadStages;

    /** An EQ-morph filter runs one stage whatever its pole control says. */
    constexpr double eqPolesSquared = 0.25;

    /** One filter's values for the whole block. */
    struct FilterBlock
    {
        int type = 0;
        bool isEq = false;
        double gainDivisor = 1.0;
        bool applyGainDivisor = false;
        double lfoDepth = 0.0;
        bool runs = false; // in the routing or the morph; otherwise only its state is kept up
        EqSlotBlock eqSlot {};
    };

    FilterBlock filterBlockOf (float typeRaw, float lfoDepth, bool runs) noexcept
    {
        FilterBlock f;
        f.type = filterTypeIndex (typeRaw);
        f.isEq = f.type >= firstEqFilterType;
        f.lfoDepth = lfoDepth;
        f.runs = runs;
        if (f.isEq)
            f.eqSlot = eqSlotBlockFor (f.type);
        return f;
    }

    /** One filter's values for one sample. */
    struct FilterSample
    {
        double divisor = 1.0;
        double polesSquared = 0.0;
        double trim = 1.0;
    };

    /** The first stage's coefficients for this sample: an LFO with depth designs from the
        block's unramped frequency, smoothing designs from the ramped one, and otherwise the
        working set slides from the previous block's design to this one's. The later stages run
        with the first stage's set; their copies are updated once, at the end of the block. */
    void designFirstStage (Stages& stages, const FilterBlock& f, double lfoPhase, double frequency,
                           double smoothedFrequency, bool freqSmooth, double w, double sampleRate, double& trim,
                           GarvoSignalPath::DesignMemos& memos) noexcept
    {
        if (! (f.lfoDepth > 0.0 || freqSmooth))
        {
            interpolateCoefficients (stages[0], w);
            return;
        }

        // Both filters often design at the same point (linked or equal LFOs, smoothing alone).
        const double x = f.lfoDepth > 0.0
                           ? applyLfoDepth (frequency, f.lfoDepth, memos.lfoValue (lfoPhase, lfoValueAt))
                           : smoothedFrequency;

        if (f.isEq)
            applyEqStageDesign (stages[0],
                                toEqStageDesign (designEqSlotBiquad (f.eqSlot, memos.cutoffHz (x, mapCutoffHz), sampleRate)),
                                trim);
        else
            computeFilterCoefficients (f.type, x, sampleRate, stages[0], trim);
    }

    /** One filter on a stereo sample: an EQ-morph type as one unclamped stage with its trim, a
        digital type as the clamped pole cascade. */
    void runFilter (double& left, double& right, Stages& stages, const FilterBlock& f, const FilterSample& s) noexcept
    {
        if (f.isEq)
        {
            processStereoBiquad (left, right, stages[0], s.trim);
            return;
        }

        processSharedDesignCascade (left, right, stages, s.divisor, f.applyGainDivisor, s.polesSquared);
    }
} // namespace

void GarvoSignalPath::reset() noexcept
{
    *this = GarvoSignalPath {};
    inputGainPrev = inputGainCur = 1.0;
    seedDither (ditherSeedL);
    seedDither (ditherSeedR);
}

void GarvoSignalPath::process (float* left, float* right, int numSamples, const GarvoControls& c,
                               double sampleRate, juce::AudioPlayHead* playHead) noexcept
{
    const bool morphEnabled = isOn (c.morphEnabled);
    const double frequency = c.frequency;

    shiftRamp (morphPrev, morphCur, morphEnabled ? static_cast<double> (c.morph) : 0.0);
    shiftRamp (frequencyPrev, frequencyCur, frequency);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    const double fs = usableSampleRate (sampleRate);
    const bool link = isOn (c.lfoLink);
    // With morphing on but the amount at 0, both filters run as routed whatever their switches.
    FilterBlock a = filterBlockOf (c.filterTypeA, c.lfoADepth, isOn (c.filterAEnabled) || morphEnabled);
    FilterBlock b = filterBlockOf (c.filterTypeB, link ? c.lfoADepth : c.lfoBDepth,
                                   isOn (c.filterBEnabled) || morphEnabled);

    const double cutoffAOld = stagesA[0].cutoff;

    double trimA = 1.0, trimB = 1.0;
    computeMorphTargetCoefficients (a.type, frequency, fs, stagesA[0], a.gainDivisor, a.applyGainDivisor, trimA,
                                    &designGarvoEqStage);
    computeMorphTargetCoefficients (b.type, frequency, fs, stagesB[0], b.gainDivisor, b.applyGainDivisor, trimB,
                                    &designGarvoEqStage);
    shiftRamp (trimGainAPrev, trimGainACur, trimA);
    shiftRamp (trimGainBPrev, trimGainBCur, trimB);

    const bool outputStage = isOn (c.jOutputStage);
    shiftRamp (mixPrev, mixCur, c.mix);
    shiftRamp (inputGainPrev, inputGainCur, inputGainFor (c.input, outputStage));
    shiftRamp (outputGainPrev, outputGainCur, outputGainFor (c.output, outputStage));
    shiftRamp (polesSquaredAPrev, polesSquaredACur, static_cast<double> (c.polesA) * static_cast<double> (c.polesA));
    shiftRamp (polesSquaredBPrev, polesSquaredBCur, static_cast<double> (c.polesB) * static_cast<double> (c.polesB));

    const double dcR = dcCoefficient (fs);
    designOutputLowpass (outputLowpass1, fs);
    designOutputLowpass (outputLowpass2, fs);

    const double drivePrev = driveGain (cutoffAOld);
    const double driveCur = driveGain (stagesA[0].cutoff);

    const double incA = lfoRateHz (c.lfoASpeed, isOn (c.lfoASync), playHead) / fs;
    const double incB = (link ? lfoRateHz (c.lfoASpeed, isOn (c.lfoASync), playHead)
                              : lfoRateHz (c.lfoBSpeed, isOn (c.lfoBSync), playHead)) / fs;
    const double incM = lfoRateHz (c.morphLfoSpeed, isOn (c.morphLfoSync), playHead) / fs;

    const bool freqSmooth = isOn (c.freqSmooth);
    const double morphLfoDepth = c.morphLfoDepth;
    const bool parallel = isOn (c.routingMode);
    const auto blend = chooseMorphBlend (isOn (c.morphSmooth2), isOn (c.morphSmooth3), a.isEq || b.isEq);

    // The block runs in chunks, each in two passes: filters, then output chain and dither. The
    // shorter loops let the processor overlap more samples; every sample sees the same
    // arithmetic in the same order. The input guard reads the seeds the dither will have
    // reached by then, which depend on nothing but the seeds.
    constexpr int chunkLength = 32;
    std::array<double, chunkLength> filteredL {}, filteredR {}, dryLs {}, dryRs {}, poleBlends {};

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += chunkLength)
    {
        const int chunkEnd = std::min (numSamples, chunkStart + chunkLength);
        std::uint32_t guardSeedL = ditherSeedL, guardSeedR = ditherSeedR;

        for (int i = chunkStart; i < chunkEnd; ++i)
        {
            const double dryL = denormalGuard (finiteOrSilence (left[i]), guardSeedL);
            const double dryR = denormalGuard (finiteOrSilence (right[i]), guardSeedR);
            guardSeedL = xorshift32 (guardSeedL);
            guardSeedR = xorshift32 (guardSeedR);

            const double w = rampWeight (i, numSamples);
            const double inGain = rampValue (inputGainPrev, inputGainCur, w);
            const double fc = freqSmooth ? rampValue (frequencyPrev, frequencyCur, w) : frequency;

            // Filter A's pole control sets the dry share in every routing, also with filter A off; the
            // rest of a filter's sample values only matter while it runs.
            FilterSample sa, sb;
            sa.polesSquared = a.isEq ? eqPolesSquared : rampValue (polesSquaredAPrev, polesSquaredACur, w);
            if (a.runs)
            {
                sa.trim = rampValue (trimGainAPrev, trimGainACur, w);
                sa.divisor = freqSmooth ? gainDivisorFor (a.type, fc) : a.gainDivisor;
            }
            if (b.runs)
            {
                sb.polesSquared = b.isEq ? eqPolesSquared : rampValue (polesSquaredBPrev, polesSquaredBCur, w);
                sb.trim = rampValue (trimGainBPrev, trimGainBCur, w);
                sb.divisor = freqSmooth ? gainDivisorFor (b.type, fc) : b.gainDivisor;
            }
            double m = morphEnabled ? rampValue (morphPrev, morphCur, w) : 0.0;

            const double drive = freqSmooth ? rampValue (drivePrev, driveCur, w) : driveCur;
            double yL = driveInput (dryL, inGain, drive);
            double yR = driveInput (dryR, inGain, drive);

            const auto lfoPhases = advanceLfoPair (lfoPhaseA, lfoPhaseB, incA, incB, link);
            const double morphLfoPhaseNow = advanceLfoPhase (morphLfoPhase, incM);

            if (morphEnabled)
                m = applyLfoDepthAt (m, morphLfoDepth, morphLfoPhaseNow);

            // A filter that does not run designs only its last sample, where its state is read next.
            const bool lastSample = i == numSamples - 1;
            if (a.runs || lastSample)
                designFirstStage (stagesA, a, lfoPhases.a, frequency, fc, freqSmooth, w, fs, sa.trim, designMemos);
            if (b.runs || lastSample)
                designFirstStage (stagesB, b, lfoPhases.b, frequency, fc, freqSmooth, w, fs, sb.trim, designMemos);

            const double poleBlend = 4.0 * sa.polesSquared;

            if (morphEnabled && m > 0.0)
            {
                // One cascade on filter A's stages; filter B's stages hold still.
                stagesA[0].working = morphCoefficients (blend, stagesA[0], a.type, stagesB[0], b.type, m);
                processSharedDesignCascade (yL, yR, stagesA, (1.0 - m) * sa.divisor + m * sb.divisor,
                                            a.applyGainDivisor || b.applyGainDivisor,
                                            (1.0 - m) * sa.polesSquared + m * sb.polesSquared);

                const double trim = (1.0 - m) * sa.trim + m * sb.trim;
                if (trim != 1.0)
                {
                    yL *= trim;
                    yR *= trim;
                }
            }
            else if (a.runs && b.runs && parallel)
            {
                double aL = yL, aR = yR;
                runFilter (aL, aR, stagesA, a, sa);
                runFilter (yL, yR, stagesB, b, sb);
                yL = 0.5 * (aL + yL);
                yR = 0.5 * (aR + yR);
            }
            else
            {
                if (a.runs)
                    runFilter (yL, yR, stagesA, a, sa);
                if (b.runs)
                    runFilter (yL, yR, stagesB, b, sb);
            }

            const auto k = static_cast<size_t> (i - chunkStart);
            filteredL[k] = yL;
            filteredR[k] = yR;
            dryLs[k] = dryL;
            dryRs[k] = dryR;
            poleBlends[k] = poleBlend;
        }

        for (int i = chunkStart; i < chunkEnd; ++i)
        {
            const auto k = static_cast<size_t> (i - chunkStart);
            const double dryL = dryLs[k], dryR = dryRs[k];
            double yL = filteredL[k], yR = filteredR[k];
            const double w = rampWeight (i, numSamples);
            const double outGain = rampValue (outputGainPrev, outputGainCur, w);
            processOutputStage (dcR, yL, yR, outGain, dcStateL, dcStateR, outputLowpass1, outputLowpass2);

            yL = blendWithDry (dryL, yL, poleBlends[k]);
            yR = blendWithDry (dryR, yR, poleBlends[k]);

            const double mixNow = rampValue (mixPrev, mixCur, w);
            yL = blendWithDry (dryL, yL, mixNow);
            yR = blendWithDry (dryR, yR, mixNow);

            yL = ditherSample (yL, ditherSeedL);
            yR = ditherSample (yR, ditherSeedR);
            left[i] = toHostSample (yL);
            right[i] = toHostSample (yR);
        }
    }

    spreadFirstStageDesign (stagesA);
    spreadFirstStageDesign (stagesB);
}

} // namespace jovra
