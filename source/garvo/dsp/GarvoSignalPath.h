#pragma once

#include "GarvoControls.h"
#include "dsp/BiquadCascade.h"
#include "dsp/RememberedResult.h"
#include "dsp/OutputStage.h"
#include "dsp/RampPair.h"

#include <cstdint>
#include <type_traits>

namespace juce
{
class AudioPlayHead;
}

namespace jovra
{

/** One Garvo filter as kept across blocks: its four stages (stage 1 holds the block's design,
    stages 2 to 4 filter with copies of it and keep their own states) and the ramps of its pole
    value and trim. */
struct GarvoFilter
{
    BiquadStages stages {};
    RampPair polesSquared {};
    RampPair trimGain { 1.0 };
};

/** The Garvo edition's per-block audio state: filters A and B, the output chain, the ramps of
    the controls that belong to no one filter, the three LFO phases and the dither seeds. Plain
    values only (doubles and two 32-bit seeds, no padding); the processor holds one after its
    parameters and only prepareToPlay and processBlock touch it.

    Ramps shift once per processed block (see RampPair.h); the morph and frequency ramps move on
    every call, also when bypassed or empty. The initial values are those of a freshly
    constructed processor; reset() gives those of prepareToPlay (input gain ramp 1.0, drawn
    dither seeds). */
struct GarvoSignalPath
{
    GarvoFilter filterA {};
    GarvoFilter filterB {};
    OutputChain output {};
    RampPair inputGain {};
    RampPair outputGain {};
    RampPair mix {};
    RampPair morph {}; // 0 while morphing is off
    RampPair frequency { 0.5 };
    double lfoPhaseA = 0.0, lfoPhaseB = 0.0, morphLfoPhase = 0.0;
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard

    /** What the per-sample designs of both filters share, each remembered for its last
        argument: the LFO value at a phase and the cutoff in hertz at a control position. */
    struct RememberedDesignTerms
    {
        RememberedResult<double> lfoValue;
        RememberedResult<double> cutoffHz;
    };
    RememberedDesignTerms rememberedDesign {};

    /** Clears every filter, output-chain and DC state and every ramp, and draws fresh dither
        seeds (left first). */
    void reset() noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the morph and frequency
        ramps. A sample rate below 1 kHz or not finite is taken as 44,100 Hz, and a non-finite
        input sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const GarvoControls& controls, double sampleRate,
                  juce::AudioPlayHead* playHead) noexcept;
};

static_assert (std::is_trivially_copyable_v<GarvoSignalPath>);

} // namespace jovra
