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

#include <algorithm>
#include <array>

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

    /** The values every sample of one block shares, beside the two filters' own. */
    struct GarvoBlock
    {
        double sampleRate = 44100.0;
        double frequency = 0.5; // the control, unramped
        bool morphEnabled = false;
        bool link = false;
        bool freqSmooth = false;
        bool parallel = false;
        MorphBlend blend {};
        double morphLfoDepth = 0.0;
        double incrementA = 0.0, incrementB = 0.0, incrementMorph = 0.0;
        RampPair drive {}; // follows filter A's stage-1 cutoff from the previous block's design to this one's
        double dcCoefficient = 0.0;
    };

    /** The control values of one sample. */
    struct GarvoSample
    {
        double weight = 0.0; // the previous block's share
        double inputGain = 1.0;
        double frequency = 0.5;
        double morph = 0.0;
        FilterSample a {}, b {};
    };

    /** Both filters' block values and first-stage designs, their trim ramps, and the drive,
        which follows filter A's stage-1 cutoff from the previous block's design to this one's.
        With morphing on but the amount at 0, both filters run as routed whatever their switches. */
    void designBlockFilters (GarvoSignalPath& p, const GarvoControls& c, GarvoBlock& block, FilterBlock& a,
                             FilterBlock& b) noexcept
    {
        a = filterBlockOf (c.filterTypeA, c.lfoADepth, isOn (c.filterAEnabled) || block.morphEnabled);
        b = filterBlockOf (c.filterTypeB, block.link ? c.lfoADepth : c.lfoBDepth,
                           isOn (c.filterBEnabled) || block.morphEnabled);

        const double cutoffAOld = p.filterA.stages[0].cutoff;

        double trimA = 1.0, trimB = 1.0;
        computeMorphTargetCoefficients (a.type, block.frequency, block.sampleRate, p.filterA.stages[0], a.gainDivisor,
                                        a.applyGainDivisor, trimA, &designGarvoEqStage);
        computeMorphTargetCoefficients (b.type, block.frequency, block.sampleRate, p.filterB.stages[0], b.gainDivisor,
                                        b.applyGainDivisor, trimB, &designGarvoEqStage);
        p.filterA.trimGain.shift (trimA);
        p.filterB.trimGain.shift (trimB);

        block.drive.previous = driveGain (cutoffAOld);
        block.drive.current = driveGain (p.filterA.stages[0].cutoff);
    }

    /** The block's values: the filters' designs, every ramp shifted to this block's controls,
        the output chain designed for the rate, and the LFO increments. */
    GarvoBlock startBlock (GarvoSignalPath& p, const GarvoControls& c, FilterBlock& a, FilterBlock& b,
                           double frequency, double sampleRate, juce::AudioPlayHead* playHead) noexcept
    {
        GarvoBlock block;
        block.sampleRate = usableSampleRate (sampleRate);
        block.frequency = frequency;
        block.morphEnabled = isOn (c.morphEnabled);
        block.link = isOn (c.lfoLink);
        designBlockFilters (p, c, block, a, b);

        const bool outputStage = isOn (c.jOutputStage);
        p.mix.shift (c.mix);
        p.inputGain.shift (inputGainFor (c.input, outputStage));
        p.outputGain.shift (outputGainFor (c.output, outputStage));
        p.filterA.polesSquared.shift (static_cast<double> (c.polesA) * static_cast<double> (c.polesA));
        p.filterB.polesSquared.shift (static_cast<double> (c.polesB) * static_cast<double> (c.polesB));

        const double fs = block.sampleRate;
        block.dcCoefficient = dcCoefficient (fs);
        designOutputChain (p.output, fs);

        block.incrementA = lfoRateHz (c.lfoASpeed, isOn (c.lfoASync), playHead) / fs;
        block.incrementB = (block.link ? lfoRateHz (c.lfoASpeed, isOn (c.lfoASync), playHead)
                                       : lfoRateHz (c.lfoBSpeed, isOn (c.lfoBSync), playHead)) / fs;
        block.incrementMorph = lfoRateHz (c.morphLfoSpeed, isOn (c.morphLfoSync), playHead) / fs;

        block.freqSmooth = isOn (c.freqSmooth);
        block.morphLfoDepth = c.morphLfoDepth;
        block.parallel = isOn (c.routingMode);
        block.blend = chooseMorphBlend (isOn (c.morphSmooth2), isOn (c.morphSmooth3), a.isEq || b.isEq);
        return block;
    }

    /** A filter's ramped values at this sample; a filter that does not run keeps the defaults,
        but for its pole value when the caller needs that anyway. */
    FilterSample filterSampleAt (const GarvoFilter& filter, const FilterBlock& f, double w, double fc,
                                 bool freqSmooth, bool readPoles) noexcept
    {
        FilterSample s;
        if (f.runs || readPoles)
            s.polesSquared = f.isEq ? eqPolesSquared : filter.polesSquared.at (w);
        if (f.runs)
        {
            s.trim = filter.trimGain.at (w);
            s.divisor = freqSmooth ? gainDivisorFor (f.type, fc) : f.gainDivisor;
        }
        return s;
    }

    /** Ramps, frequency and divisors of sample i. Filter A's pole control sets the dry share in
        every routing, also with filter A off, so its pole value is read whether it runs or not. */
    GarvoSample sampleAt (const GarvoSignalPath& p, const GarvoBlock& block, const FilterBlock& a, const FilterBlock& b,
                          int i, int numSamples) noexcept
    {
        GarvoSample s;
        s.weight = rampWeight (i, numSamples);
        s.inputGain = p.inputGain.at (s.weight);
        s.frequency = block.freqSmooth ? p.frequency.at (s.weight) : block.frequency;
        s.a = filterSampleAt (p.filterA, a, s.weight, s.frequency, block.freqSmooth, true);
        s.b = filterSampleAt (p.filterB, b, s.weight, s.frequency, block.freqSmooth, false);
        s.morph = block.morphEnabled ? p.morph.at (s.weight) : 0.0;
        return s;
    }

    /** Input gain and drive on one channel's guarded dry sample. */
    double inputStep (double dry, const GarvoBlock& block, const GarvoSample& s) noexcept
    {
        const double drive = block.freqSmooth ? block.drive.at (s.weight) : block.drive.current;
        return driveInput (dry, s.inputGain, drive);
    }

    /** The first stage's coefficients for this sample: an LFO with depth designs from the
        block's unramped frequency, smoothing designs from the ramped one, and otherwise the
        working set slides from the previous block's design to this one's. The later stages run
        with the first stage's set; their copies are updated once, at the end of the block. */
    void designFirstStage (Stages& stages, const FilterBlock& f, double lfoPhase, const GarvoBlock& block,
                           const GarvoSample& s, double& trim,
                           GarvoSignalPath::RememberedDesignTerms& remembered) noexcept
    {
        if (! (f.lfoDepth > 0.0 || block.freqSmooth))
        {
            interpolateCoefficients (stages[0], s.weight);
            return;
        }

        // Both filters often design at the same point (linked or equal LFOs, smoothing alone).
        const double x = f.lfoDepth > 0.0
                           ? applyLfoDepth (block.frequency, f.lfoDepth, remembered.lfoValue.get (lfoValueAt, lfoPhase))
                           : s.frequency;

        if (f.isEq)
        {
            const double cutoffHz = remembered.cutoffHz.get (mapCutoffHz, x);
            applyEqStageDesign (stages[0], toEqStageDesign (designEqSlotBiquad (f.eqSlot, cutoffHz, block.sampleRate)),
                                trim);
        }
        else
            computeFilterCoefficients (f.type, x, block.sampleRate, stages[0], trim);
    }

    /** The three LFOs advance; the morph LFO moves the morph amount, and each filter's first
        stage takes this sample's design. A filter that does not run designs only its last
        sample, where its state is read next. */
    void modulationStep (GarvoSignalPath& p, const GarvoBlock& block, const FilterBlock& a, const FilterBlock& b,
                         GarvoSample& s, bool lastSample) noexcept
    {
        const auto lfoPhases = advanceLfoPair (p.lfoPhaseA, p.lfoPhaseB, block.incrementA, block.incrementB,
                                               block.link);
        const double morphLfoPhaseNow = advanceLfoPhase (p.morphLfoPhase, block.incrementMorph);

        if (block.morphEnabled)
            s.morph = applyLfoDepthAt (s.morph, block.morphLfoDepth, morphLfoPhaseNow);

        if (a.runs || lastSample)
            designFirstStage (p.filterA.stages, a, lfoPhases.a, block, s, s.a.trim, p.rememberedDesign);
        if (b.runs || lastSample)
            designFirstStage (p.filterB.stages, b, lfoPhases.b, block, s, s.b.trim, p.rememberedDesign);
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

    /** The morph path: one cascade on filter A's stages with the blended set, divisor, pole value
        and trim; filter B's stages hold still. */
    void morphSection (double& yL, double& yR, GarvoSignalPath& p, const GarvoBlock& block, const FilterBlock& a,
                       const FilterBlock& b, const GarvoSample& s) noexcept
    {
        const double m = s.morph;
        auto& stagesA = p.filterA.stages;
        stagesA[0].working = morphCoefficients (block.blend, stagesA[0], a.type, p.filterB.stages[0], b.type, m);
        processSharedDesignCascade (yL, yR, stagesA, (1.0 - m) * s.a.divisor + m * s.b.divisor,
                                    a.applyGainDivisor || b.applyGainDivisor,
                                    (1.0 - m) * s.a.polesSquared + m * s.b.polesSquared);

        const double trim = (1.0 - m) * s.a.trim + m * s.b.trim;
        if (trim != 1.0)
        {
            yL *= trim;
            yR *= trim;
        }
    }

    /** The routing path: both running filters in parallel (averaged), or each running one in turn. */
    void routingSection (double& yL, double& yR, GarvoSignalPath& p, const GarvoBlock& block, const FilterBlock& a,
                         const FilterBlock& b, const GarvoSample& s) noexcept
    {
        if (a.runs && b.runs && block.parallel)
        {
            double aL = yL, aR = yR;
            runFilter (aL, aR, p.filterA.stages, a, s.a);
            runFilter (yL, yR, p.filterB.stages, b, s.b);
            yL = 0.5 * (aL + yL);
            yR = 0.5 * (aR + yR);
            return;
        }

        if (a.runs)
            runFilter (yL, yR, p.filterA.stages, a, s.a);
        if (b.runs)
            runFilter (yL, yR, p.filterB.stages, b, s.b);
    }

    void filterSection (double& yL, double& yR, GarvoSignalPath& p, const GarvoBlock& block, const FilterBlock& a,
                        const FilterBlock& b, const GarvoSample& s) noexcept
    {
        if (block.morphEnabled && s.morph > 0.0)
            morphSection (yL, yR, p, block, a, b, s);
        else
            routingSection (yL, yR, p, block, a, b, s);
    }

    /** The block runs in chunks, each in two passes: filters, then output chain and dither. The
        shorter loops let the processor overlap more samples; every sample sees the same
        arithmetic in the same order. */
    constexpr int chunkLength = 32;

    /** What the filter pass hands the output pass, per sample of a chunk. */
    struct FilteredChunk
    {
        std::array<double, chunkLength> left {}, right {}, dryLeft {}, dryRight {}, poleBlend {};
    };

    /** Output chain, pole blend, mix and dither of sample i, written to the host's buffers. */
    void outputStep (GarvoSignalPath& p, const GarvoBlock& block, const FilteredChunk& chunk, size_t j, int i,
                     int numSamples, float* left, float* right) noexcept
    {
        const double dryL = chunk.dryLeft[j], dryR = chunk.dryRight[j];
        double yL = chunk.left[j], yR = chunk.right[j];
        const double w = rampWeight (i, numSamples);
        processOutputStage (block.dcCoefficient, yL, yR, p.outputGain.at (w), p.output);

        yL = blendWithDry (dryL, yL, chunk.poleBlend[j]);
        yR = blendWithDry (dryR, yR, chunk.poleBlend[j]);

        const double mixNow = p.mix.at (w);
        yL = blendWithDry (dryL, yL, mixNow);
        yR = blendWithDry (dryR, yR, mixNow);

        yL = ditherSample (yL, p.ditherSeedL);
        yR = ditherSample (yR, p.ditherSeedR);
        left[i] = toHostSample (yL);
        right[i] = toHostSample (yR);
    }
} // namespace

void GarvoSignalPath::reset() noexcept
{
    *this = GarvoSignalPath {};
    inputGain = RampPair { 1.0 };
    seedDither (ditherSeedL);
    seedDither (ditherSeedR);
}

void GarvoSignalPath::process (float* left, float* right, int numSamples, const GarvoControls& c,
                               double sampleRate, juce::AudioPlayHead* playHead) noexcept
{
    const double frequencyNow = c.frequency;
    morph.shift (isOn (c.morphEnabled) ? static_cast<double> (c.morph) : 0.0);
    frequency.shift (frequencyNow);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    FilterBlock a, b;
    const auto block = startBlock (*this, c, a, b, frequencyNow, sampleRate, playHead);
    FilteredChunk chunk;

    for (int chunkStart = 0; chunkStart < numSamples; chunkStart += chunkLength)
    {
        const int chunkEnd = std::min (numSamples, chunkStart + chunkLength);
        // The input guard reads the seeds the dither will have reached by then, which depend on
        // nothing but the seeds.
        std::uint32_t guardSeedL = ditherSeedL, guardSeedR = ditherSeedR;

        for (int i = chunkStart; i < chunkEnd; ++i)
        {
            const double dryL = denormalGuard (finiteOrSilence (left[i]), guardSeedL);
            const double dryR = denormalGuard (finiteOrSilence (right[i]), guardSeedR);
            guardSeedL = xorshift32 (guardSeedL);
            guardSeedR = xorshift32 (guardSeedR);

            auto s = sampleAt (*this, block, a, b, i, numSamples);
            double yL = inputStep (dryL, block, s);
            double yR = inputStep (dryR, block, s);
            modulationStep (*this, block, a, b, s, i == numSamples - 1);
            filterSection (yL, yR, *this, block, a, b, s);

            const auto j = static_cast<size_t> (i - chunkStart);
            chunk.left[j] = yL;
            chunk.right[j] = yR;
            chunk.dryLeft[j] = dryL;
            chunk.dryRight[j] = dryR;
            chunk.poleBlend[j] = 4.0 * s.a.polesSquared;
        }

        for (int i = chunkStart; i < chunkEnd; ++i)
            outputStep (*this, block, chunk, static_cast<size_t> (i - chunkStart), i, numSamples, left, right);
    }

    spreadFirstStageDesign (filterA.stages);
    spreadFirstStageDesign (filterB.stages);
}

} // namespace jovra
