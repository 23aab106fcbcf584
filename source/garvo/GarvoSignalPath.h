#pragma once

#include "GarvoControls.h"
#include "dsp/BiquadCascade.h"
#include "dsp/LastResult.h"
#include "dsp/OutputStage.h"

#include <array>
#include <cstdint>

namespace juce
{
class AudioPlayHead;
}

namespace jovra
{

/** The Garvo edition's per-block audio state: filters A and B (four stages each), the output
    chain, the ramp pairs that carry each control from the previous block to this one, the three
    LFO phases and the dither seeds. Plain values only; the processor holds one after its
    parameters and only prepareToPlay and processBlock touch it.

    Ramp pairs: per processed block prev := cur and cur := the block's value; sample i of n uses
    (1 - w) cur + w prev with w = (n - 1 - i) / n, so the last sample lands exactly on cur. The
    morph and frequency pairs move on every call, also when bypassed or empty.

    The initial values are those of a freshly constructed processor; reset() gives those of
    prepareToPlay (input gain pair 1.0, drawn dither seeds). */
struct GarvoSignalPath
{
    BiquadStages stagesA {};
    BiquadStages stagesB {};
    OutputLowpass outputLowpass1 {};
    OutputLowpass outputLowpass2 {};
    double dcStateL = 0.0, dcStateR = 0.0;
    double inputGainPrev = 0.0, inputGainCur = 0.0;
    double outputGainPrev = 0.0, outputGainCur = 0.0;
    double mixPrev = 0.0, mixCur = 0.0;
    double morphPrev = 0.0, morphCur = 0.0; // 0 while morphing is off
    double trimGainAPrev = 1.0, trimGainACur = 1.0;
    double trimGainBPrev = 1.0, trimGainBCur = 1.0;
    double lfoPhaseA = 0.0, lfoPhaseB = 0.0, morphLfoPhase = 0.0;
    double polesSquaredAPrev = 0.0, polesSquaredACur = 0.0;
    double polesSquaredBPrev = 0.0, polesSquaredBCur = 0.0;
    double frequencyPrev = 0.5, frequencyCur = 0.5;
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard

    /** Results the per-sample designs of both filters share: the LFO value at a phase and the
        cutoff in hertz at a control position. */
    struct DesignMemos
    {
        LastResult lfoValue;
        LastResult cutoffHz;
    };
    DesignMemos designMemos {};

    /** Clears every filter, output-chain and DC state and every ramp, and draws fresh dither
        seeds (left first). */
    void reset() noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the morph and frequency
        pairs. A sample rate that is not positive and finite is taken as 44,100 Hz, and a
        non-finite input sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const GarvoControls& controls, double sampleRate,
                  juce::AudioPlayHead* playHead) noexcept;
};

} // namespace jovra
