#include "VeskSignalPath.h"

#include "dsp/BiquadCascade.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/HostSamples.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
    constexpr int notchType = 3; // the last of the Vesk's four types

    /** The choice index truncated toward zero, held to lowpass..notch (anything unordered is 0). */
    int filterTypeIndex (float raw) noexcept { return choiceIndex (raw, 0, notchType); }

    double squared (float x) noexcept
    {
        return static_cast<double> (x) * static_cast<double> (x);
    }

    /** The values every sample of one block shares. */
    struct VeskBlock
    {
        double sampleRate = 44100.0;
        double frequency = 0.5; // the control, unramped
        int type = 0;
        bool freqSmooth = false;
        double gainDivisor = 1.0;
        bool applyGainDivisor = false;
        double trimGain = 1.0; // always 1 for the digital types; the Vesk applies no trim
        RampPair drive {};     // follows the stage-1 cutoff from the previous block's design to this one's
        double dcCoefficient = 0.0;
    };

    /** The control values of one sample. */
    struct VeskSample
    {
        double weight = 0.0; // the previous block's share
        double frequency = 0.5;
        double polesSquared = 0.0;
    };

    /** Designs stage 1 for the block and shifts every ramp to this block's controls. */
    VeskBlock startBlock (VeskSignalPath& p, const VeskControls& c, double frequency, double sampleRate) noexcept
    {
        VeskBlock block;
        block.sampleRate = usableSampleRate (sampleRate);
        block.frequency = frequency;
        block.type = filterTypeIndex (c.filterType);
        block.freqSmooth = isOn (c.freqSmooth);

        auto& first = p.filter.stages[0];
        const double previousCutoff = first.cutoff;
        computeMorphTargetCoefficients (block.type, frequency, block.sampleRate, first, block.gainDivisor,
                                        block.applyGainDivisor, block.trimGain);

        p.mix.shift (c.mix);
        p.inputGain.shift (inputGainFor (c.input, false));
        p.outputGain.shift (outputGainFor (c.output, false));
        p.filter.polesSquared.shift (squared (c.poles));

        designOutputChain (p.output, block.sampleRate);
        block.dcCoefficient = dcCoefficient (block.sampleRate);
        block.drive.previous = driveGain (previousCutoff);
        block.drive.current = driveGain (first.cutoff);
        return block;
    }

    VeskSample sampleAt (const VeskSignalPath& p, const VeskBlock& block, int i, int numSamples) noexcept
    {
        VeskSample s;
        s.weight = rampWeight (i, numSamples);
        s.polesSquared = p.filter.polesSquared.at (s.weight);
        s.frequency = block.freqSmooth ? p.frequency.at (s.weight) : block.frequency;
        return s;
    }

    /** Input gain and drive on one channel's guarded dry sample. */
    double driveStep (double dry, const VeskSignalPath& p, const VeskBlock& block, const VeskSample& s) noexcept
    {
        const double drive = block.freqSmooth ? block.drive.at (s.weight) : block.drive.current;
        return driveInput (dry, p.inputGain.at (s.weight), drive);
    }

    /** Stage 1's set for this sample, then the cascade: stages 2 to 4 run with stage 1's set and
        their copies are updated after the block. */
    void filterStep (double& yL, double& yR, VeskFilter& f, VeskBlock& block, const VeskSample& s) noexcept
    {
        const double divisor = block.freqSmooth ? gainDivisorFor (block.type, s.frequency) : block.gainDivisor;

        if (block.freqSmooth)
            computeFilterCoefficients (block.type, s.frequency, block.sampleRate, f.stages[0], block.trimGain);
        else
            interpolateCoefficients (f.stages[0], s.weight);

        processSharedDesignCascade (yL, yR, f.stages, divisor, block.applyGainDivisor, s.polesSquared);
    }

    /** Below S = 4 P = 1 the dry signal fills in for the missing part of the first stage; then
        the mix. */
    double dryBlendStep (double dry, double wet, double poleShare, double mix) noexcept
    {
        return blendWithDry (dry, blendWithDry (dry, wet, poleShare), mix);
    }
} // namespace

void VeskSignalPath::reset() noexcept
{
    *this = VeskSignalPath {};
    seedDither (ditherSeedL);
    seedDither (ditherSeedR);
}

void VeskSignalPath::process (float* left, float* right, int numSamples, const VeskControls& c,
                              double sampleRate) noexcept
{
    const double frequencyNow = c.frequency;
    frequency.shift (frequencyNow);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    auto block = startBlock (*this, c, frequencyNow, sampleRate);

    for (int i = 0; i < numSamples; ++i)
    {
        const double dryL = denormalGuard (finiteOrSilence (left[i]), ditherSeedL);
        const double dryR = denormalGuard (finiteOrSilence (right[i]), ditherSeedR);
        const auto s = sampleAt (*this, block, i, numSamples);

        double yL = driveStep (dryL, *this, block, s);
        double yR = driveStep (dryR, *this, block, s);
        filterStep (yL, yR, filter, block, s);
        processOutputStage (block.dcCoefficient, yL, yR, outputGain.at (s.weight), output);

        const double poleShare = 4.0 * s.polesSquared;
        const double mixNow = mix.at (s.weight);
        yL = dryBlendStep (dryL, yL, poleShare, mixNow);
        yR = dryBlendStep (dryR, yR, poleShare, mixNow);

        // Left completely, then right: each channel advances its own seed.
        left[i] = toHostSample (ditherSample (yL, ditherSeedL));
        right[i] = toHostSample (ditherSample (yR, ditherSeedR));
    }

    spreadFirstStageDesign (filter.stages);
}

} // namespace jovra
