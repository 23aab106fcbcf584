#pragma once

#include "dsp/LoudnessCompensation.h"
#include "StandardControls.h"
#include "dsp/StandardFilterDesign.h"
#include "dsp/StandardFilterStages.h"
#include "dsp/AnalogStage.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/EqSlotDesign.h"
#include "dsp/OutputStage.h"
#include "dsp/SvfCascade.h"

#include <array>
#include <cstdint>

namespace juce
{
class AudioPlayHead;
}

namespace jovra
{

/** The standard edition's audio state: filters A and B (four biquad stages, two SVF cascades and
    two analog drive stages each), the coefficient morph's own drive pair, the output chain, the
    ramp pairs that carry each control from the previous block to this one, each filter's
    loudness compensation with the setting it was measured at, the envelope follower, the LFO
    phase and the dither seeds. Plain values only; the processor holds one after its parameters
    and only prepareToPlay and processBlock touch it.

    Ramp pairs shift once per processed block (see RampPair.h); the morph and frequency pairs
    shift on every call, also when bypassed or empty. The initial values are those of a freshly
    constructed processor; reset() gives those of prepareToPlay. */
struct StandardSignalPath
{
    FilterStages stagesA {};
    FilterStages stagesB {};
    OutputLowpass outputLowpass1 {};
    OutputLowpass outputLowpass2 {};
    double dcStateL = 0.0, dcStateR = 0.0;
    double inputGainPrev = 0.0, inputGainCur = 0.0;
    double outputGainPrev = 0.0, outputGainCur = 0.0;
    double polesSquaredAPrev = 0.0, polesSquaredACur = 0.0;
    double polesSquaredBPrev = 0.0, polesSquaredBCur = 0.0;
    double qScaleAPrev = 1.0, qScaleACur = 1.0;
    double qScaleBPrev = 1.0, qScaleBCur = 1.0;
    double mixPrev = 0.0, mixCur = 0.0;
    double trimGainAPrev = 1.0, trimGainACur = 1.0;
    double trimGainBPrev = 1.0, trimGainBCur = 1.0;
    double driveAPrev = 0.0, driveACur = 0.0;
    double driveBPrev = 0.0, driveBCur = 0.0;
    double compensationGainAPrev = 1.0, compensationGainACur = 1.0;
    double compensationGainBPrev = 1.0, compensationGainBCur = 1.0;
    double envAmountPrev = 0.0, envAmountCur = 0.0;
    double envAttackPrev = 0.0, envAttackCur = 0.0;
    double envReleasePrev = 0.0, envReleaseCur = 0.0;
    double envSensitivityPrev = 0.5, envSensitivityCur = 0.5;
    double envShapePrev = 0.5, envShapeCur = 0.5;
    CompensationRecord compensationRecordA {};
    CompensationRecord compensationRecordB {};
    double morphPrev = 0.0, morphCur = 0.0; // 0 while the morph is not active
    double frequencyPrev = 0.5, frequencyCur = 0.5;
    double lfoPhase = 0.0;
    EnvelopeFollowerState follower {};
    std::uint32_t ditherSeedL = 1, ditherSeedR = 1; // also feed the input guard
    std::array<AnalogStage, 6> analogStages {};     // A left, right; B left, right; morph left, right
    std::array<SvfCascadeState, 4> svfStates {};     // A left, right; B left, right
    EqSlotDesignCache eqDesignA {}, eqDesignB {};    // each filter's slot design terms
    EqFrequencyCache eqFrequency {};                 // the cutoff terms both slot designs share
    SampleDesignCache sampleDesignA {}, sampleDesignB {}; // each filter's last per-sample design

    /** Clears every filter, output-chain, DC and follower state, sets every ramp to its reset
        value, prepares the analog stages for the rate (their noise seeds carry on) and draws
        fresh dither seeds (left first). A rate that is not usable is taken as 44,100 Hz. */
    void reset (double sampleRate) noexcept;

    /** Filters one stereo block in place. A bypassed block, an empty one or one without both
        channels (null pointers) leaves the audio as it is and moves only the morph and frequency
        pairs. A sample rate that is not usable is taken as 44,100 Hz, and a non-finite input
        sample as silence, so neither can poison the filter states. */
    void process (float* left, float* right, int numSamples, const StandardControls& controls, double sampleRate,
                  juce::AudioPlayHead* playHead) noexcept;
};

} // namespace jovra
