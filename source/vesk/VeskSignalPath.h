#pragma once

#include "VeskControls.h"
#include "dsp/BiquadCascade.h"
#include "dsp/OutputStage.h"

#include <array>
#include <cstdint>

namespace jovra
{

/** The Vesk's audio state: one filter of four stages (stage 1 holds the block's design, stages
    2 to 4 filter with copies of it and keep their own states), the output chain, the ramp pairs
    that carry each control from the previous block to this one, and the dither seeds. Plain
    values only; the processor holds one after its parameters and only prepareToPlay and
    processBlock touch it.

    Ramp pairs shift once per processed block (see RampPair.h); the frequency pair shifts on
    every call, also when bypassed or empty. The initial values are those of a freshly
    constructed processor; reset() gives those of prepareToPlay, which differ only in the seeds. */
struct VeskSignalPath
{
    BiquadStages stages {};
    OutputLowpass outputLowpass1 {};
    OutputLowpass outputLowpass2 {};
    double dcStateL = 0.0, dcStateR = 0.0;
    double inputGainPrev = 0.0, inputGainCur = 0.0;
    double outputGainPrev = 0.0, outputGainCur = 0.0;
    double polesSquaredPrev = 0.0, polesSquaredCur = 0.0;
    double mixPrev = 0.0, mixCur = 0.0;
    double frequencyPrev = 0.5, frequencyCur = 0.5;
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard

    /** Clears every filter, output-chain and DC state and every ramp, and draws fresh dither
        seeds (left first). */
    void reset() noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the frequency pair.
        A sample rate that is not positive and finite is taken as 44,100 Hz, and a non-finite
        input sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const VeskControls& controls, double sampleRate) noexcept;
};

} // namespace jovra
