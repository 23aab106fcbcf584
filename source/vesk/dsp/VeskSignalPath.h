#pragma once

#include "VeskControls.h"
#include "dsp/BiquadCascade.h"
#include "dsp/OutputStage.h"
#include "dsp/RampPair.h"

#include <cstdint>
#include <type_traits>

namespace jovra
{

/** The Vesk's one filter as it is kept across blocks: four stages (stage 1 holds the block's
    design, stages 2 to 4 filter with copies of it and keep their own states) and the ramp of
    its pole value. */
struct VeskFilter
{
    BiquadStages stages {};
    RampPair polesSquared {};
};

/** The Vesk's audio state: its filter, the output chain, the ramps of the level, mix and
    frequency controls and the dither seeds. Plain values only; the processor holds one after
    its parameters and only prepareToPlay and processBlock touch it.

    Ramps shift once per processed block (see RampPair.h); the frequency ramp shifts on every
    call, also when bypassed or empty. The initial values are those of a freshly constructed
    processor; reset() gives those of prepareToPlay, which differ only in the seeds. */
struct VeskSignalPath
{
    VeskFilter filter {};
    OutputChain output {};
    RampPair inputGain {};
    RampPair outputGain {};
    RampPair mix {};
    RampPair frequency { 0.5 };
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard

    /** Clears every filter, output-chain and DC state and every ramp, and draws fresh dither
        seeds (left first). */
    void reset() noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the frequency ramp.
        A sample rate below 1 kHz or not finite is taken as 44,100 Hz, and a non-finite input
        sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const VeskControls& controls, double sampleRate) noexcept;
};

static_assert (std::is_trivially_copyable_v<VeskSignalPath>);

} // namespace jovra
