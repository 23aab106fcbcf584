#include "VeskSignalPath.h"

#include "dsp/BiquadCascade.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/HostSamples.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"
#include "dsp/RampPair.h"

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
    const double frequency = c.frequency;
    shiftRamp (frequencyPrev, frequencyCur, frequency);

    if (isOn (c.bypass) || numSamples <= 0 || left == nullptr || right == nullptr)
        return;

    const double fs = usableSampleRate (sampleRate);
    const int type = filterTypeIndex (c.filterType);
    const bool freqSmooth = isOn (c.freqSmooth);
    auto& first = stages[0];

    // The drive follows the stage-1 cutoff from the previous block's design to this one's.
    const double previousCutoff = first.cutoff;
    double gainDivisor = 1.0;
    bool applyGainDivisor = false;
    double trimGain = 1.0; // always 1 for the digital types; the Vesk applies no trim
    computeMorphTargetCoefficients (type, frequency, fs, first, gainDivisor, applyGainDivisor, trimGain);

    shiftRamp (mixPrev, mixCur, c.mix);
    shiftRamp (inputGainPrev, inputGainCur, inputGainFor (c.input, false));
    shiftRamp (outputGainPrev, outputGainCur, outputGainFor (c.output, false));
    shiftRamp (polesSquaredPrev, polesSquaredCur, squared (c.poles));

    designOutputLowpass (outputLowpass1, fs);
    designOutputLowpass (outputLowpass2, fs);
    const double dcR = dcCoefficient (fs);
    const double previousDrive = driveGain (previousCutoff);
    const double newDrive = driveGain (first.cutoff);

    for (int i = 0; i < numSamples; ++i)
    {
        const double dryL = denormalGuard (finiteOrSilence (left[i]), ditherSeedL);
        const double dryR = denormalGuard (finiteOrSilence (right[i]), ditherSeedR);

        const double w = rampWeight (i, numSamples);
        const double outGain = rampValue (outputGainPrev, outputGainCur, w);
        const double polesSquared = rampValue (polesSquaredPrev, polesSquaredCur, w);
        const double f = freqSmooth ? rampValue (frequencyPrev, frequencyCur, w) : frequency;
        const double divisor = freqSmooth ? gainDivisorFor (type, f) : gainDivisor;

        const double inGain = rampValue (inputGainPrev, inputGainCur, w);
        const double drive = freqSmooth ? rampValue (previousDrive, newDrive, w) : newDrive;
        double yL = driveInput (dryL, inGain, drive);
        double yR = driveInput (dryR, inGain, drive);

        if (freqSmooth)
            computeFilterCoefficients (type, f, fs, first, trimGain);
        else
            interpolateCoefficients (first, w);

        // Stages 2 to 4 run with stage 1's set; their copies are updated after the block.
        processSharedDesignCascade (yL, yR, stages, divisor, applyGainDivisor, polesSquared);
        processOutputStage (dcR, yL, yR, outGain, dcStateL, dcStateR, outputLowpass1, outputLowpass2);

        // Below S = 4 P = 1 the dry signal fills in for the missing part of the first stage.
        const double poleShare = 4.0 * polesSquared;
        const double mix = rampValue (mixPrev, mixCur, w);
        yL = blendWithDry (dryL, blendWithDry (dryL, yL, poleShare), mix);
        yR = blendWithDry (dryR, blendWithDry (dryR, yR, poleShare), mix);

        // Left completely, then right: each channel advances its own seed.
        left[i] = toHostSample (ditherSample (yL, ditherSeedL));
        right[i] = toHostSample (ditherSample (yR, ditherSeedR));
    }

    spreadFirstStageDesign (stages);
}

} // namespace jovra
