#pragma once

#include "StandardControls.h"
#include "dsp/AnalogStage.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/EqSlotDesign.h"
#include "dsp/LoudnessCompensation.h"
#include "dsp/OutputStage.h"
#include "dsp/RampPair.h"
#include "dsp/StandardFilterDesign.h"
#include "dsp/StandardFilterStages.h"
#include "dsp/SvfCascade.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace juce
{
class AudioPlayHead;
}

namespace jovra
{

/** One filter as the standard path keeps it across blocks: its sections, the ramps that carry
    its values from the previous block to this one, the setting its loudness compensation was
    measured at, its remembered design terms, and this block's values (type, switch, class flags and, from
    the block design, divisor, flag, trim and drive). */
struct StandardFilter
{
    FilterSections sections {};
    RampPair polesSquared {};
    RampPair qScale { 1.0 };
    RampPair trimGain { 1.0 };
    RampPair drive {};
    RampPair compensationGain { 1.0 };
    CompensationRecord compensation {};
    RememberedEqSlotTerms rememberedEqTerms {};       // its slot design terms
    RememberedSampleDesign rememberedSampleDesign {}; // its last per-sample design
    FilterSample block {};
};

/** The envelope follower's five controls, ramped. */
struct EnvelopeRamps
{
    RampPair amount {};
    RampPair attack {};
    RampPair release {};
    RampPair sensitivity { 0.5 };
    RampPair shape { 0.5 };
};

/** The standard edition's audio state: filters A and B, the coefficient morph's own drive pair,
    the output chain, the ramps of the controls that belong to no one filter, the envelope
    follower, the LFO phase and the dither seeds. Plain values only; the processor holds one
    after its parameters and only prepareToPlay and processBlock touch it.

    Ramps shift once per processed block (see RampPair.h); the morph and frequency ramps shift
    on every call, also when bypassed or empty. The initial values are those of a freshly
    constructed processor; reset() gives those of prepareToPlay. */
struct StandardSignalPath
{
    StandardFilter filterA {};
    StandardFilter filterB {};
    std::array<AnalogStage, 2> morphDrive {}; // left, right
    OutputChain output {};
    RampPair inputGain {};
    RampPair outputGain {};
    RampPair mix {};
    EnvelopeRamps envelopeRamps {};
    RampPair morph {}; // 0 while the morph is not active
    RampPair frequency { 0.5 };
    double lfoPhase = 0.0;
    EnvelopeFollowerState follower {};
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard
    RememberedEqFrequencyTerms rememberedEqFrequency {}; // the cutoff terms both slot designs share

    /** Clears every filter, output-chain, DC and follower state, sets every ramp to its reset
        value, prepares the analog stages for the rate (their noise seeds carry on) and draws
        fresh dither seeds (left first). A rate below 1 kHz or not finite is taken as 44,100 Hz. */
    void reset (double sampleRate) noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the morph and frequency
        ramps. A sample rate below 1 kHz or not finite is taken as 44,100 Hz, and a non-finite
        input sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const StandardControls& controls, double sampleRate,
                  juce::AudioPlayHead* playHead) noexcept;
};

static_assert (std::is_trivially_copyable_v<StandardSignalPath>);

} // namespace jovra
