/*
 * Tests the processor's signal path from the inside: a Rig plays short blocks, then the tests read
 * the path's state as well as its output. Expected values come either from the same dsp functions
 * called directly or from a second Rig whose settings must give identical bits. The bit
 * comparisons depend on the Rig seeding rand() before prepareToPlay, which gives both processors
 * the same dither. Block lengths matter throughout, because controls ramp across a block;
 * one-sample blocks are used where a test needs the ramps' end values at once.
 */
#include "GarvoSignalPathRig.h"

#include "BiquadChecks.h"
#include "dsp/BiquadCascade.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/InputStage.h"
#include "dsp/Lfo.h"
#include "dsp/MorphBlend.h"
#include "dsp/OutputStage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using namespace garvo_test;
using jovra::BiquadCoefficients;
using jovra::BiquadStage;

constexpr double fs = 44100.0;

/** Rows of the parameterised tables are named by their own name field. */
template <typename Case>
std::string caseName (const testing::TestParamInfo<Case>& row)
{
    // GoogleTest accepts only letters, digits and underscores here and wants the names unique
    // within a suite, so the name fields hold no spaces or punctuation.
    return row.param.name;
}

/** What the chain makes of the first sample after a reset in a one-sample block (every ramp at
    its current value, every state zero), before the dither: input gain 1, clip, drive, the
    filter, the output chain, the pole blend; the mix is 1. */
double firstSampleAfterReset (double x, double drive, const BiquadCoefficients& c, double divisor, bool applyDivisor,
                              double polesSquared, double outputGain)
{
    // Value-initialised, so the filter memories start at zero as they do after a reset; the four
    // stages then share one coefficient set.
    std::array<BiquadStage, 4> stages {};
    for (auto& s : stages)
        s.working = c;

    // Clipping comes before the drive, so the driven level cannot exceed the drive itself. Both
    // channels carry the same value, and only the left result is returned.
    double left = std::clamp (x, -1.0, 1.0) * drive, right = left, prevL = 0.0, prevR = 0.0;
    jovra::processBiquadCascade (left, right, prevL, prevR, stages[0], stages[1], stages[2], stages[3], divisor,
                                 applyDivisor, polesSquared);

    jovra::OutputLowpass lp1, lp2;
    jovra::designOutputLowpass (lp1, fs);
    jovra::designOutputLowpass (lp2, fs);
    double dcL = 0.0, dcR = 0.0;
    jovra::processOutputStage (jovra::dcCoefficient (fs), left, right, outputGain, dcL, dcR, lp1, lp2);
    // The dry signal is x before clipping and drive. A polesSquared of 0.25 gives a weight of 1,
    // which leaves nothing dry.
    return jovra::blendWithDry (x, left, 4.0 * polesSquared);
}

// The midpoint of two sets, coefficient by coefficient: what a linear morph at 0.5 must produce.
BiquadCoefficients average (const BiquadCoefficients& a, const BiquadCoefficients& b)
{
    return { 0.5 * a.b0 + 0.5 * b.b0, 0.5 * a.b1 + 0.5 * b.b1, 0.5 * a.b2 + 0.5 * b.b2,
             0.5 * a.a1 + 0.5 * b.a1, 0.5 * a.a2 + 0.5 * b.a2 };
}

TEST (GarvoSignalPath, DefaultsInAOneSampleBlockTakeEveryRampsCurrentValue)
{
    Rig rig;
    // The channels get different sizes and signs, so swapped or shared channel memory would show
    // in the output.
    const auto out = rig.process ({ { 0.5f }, { -0.25f } });
    const auto& s = rig.state();

    // One lowpass stage at f = 0.0552765 (2,437.7 Hz), Q 0.7071.
    const auto& a1 = s.filterA.stages[0];
    EXPECT_NEAR (a1.cutoff, 0.0552765, 5.0e-8);
    EXPECT_NEAR (a1.cutoff * fs, 2437.7, 0.05);
    EXPECT_EQ (a1.q, 0.7071);
    jovra::test::expectSameCoefficients (a1.working, a1.target); // w = 0: no trace of the all-zero previous set
    for (size_t k = 1; k < 4; ++k)
        jovra::test::expectSameCoefficients (s.filterA.stages[k].working, a1.working);

    EXPECT_EQ (s.inputGain.current, 1.0);
    EXPECT_EQ (s.outputGain.current, 10.0);
    // The pair holds the square of the pole control: the default 0.5 is stored as 0.25.
    EXPECT_EQ (s.filterA.polesSquared.current, 0.25);
    EXPECT_EQ (s.mix.current, 1.0);
    EXPECT_EQ (s.filterA.trimGain.current, 1.0);

    // Divided by 0.964 before and after the stage, drive 0.30519, output gain 10, nothing dry.
    const auto lowpass = jovra::designDigitalBiquad (0, 0.0552765, 0.7071);
    for (const auto& [actual, x] : { std::pair { out.left[0], 0.5 }, std::pair { out.right[0], -0.25 } })
    {
        const double expected = firstSampleAfterReset (x, 0.30519, lowpass, 0.964, true, 0.25, 10.0);
        // The tolerance is relative and fairly wide, because the expected value leaves out the
        // dither and starts from constants rounded to five or six digits.
        EXPECT_NEAR (actual, expected, 5.0e-5 * std::abs (expected)) << "input " << x;
    }
}

// Construction and prepareToPlay leave different states: the input gain is 0 in the first and 1 in
// the second. The rest must match the struct's defaults, apart from the dither seeds, both before
// any audio and after a run has disturbed the state.
TEST (GarvoSignalPath, PrepareToPlayClearsEverythingButSetsInputGainOneAndDrawsSeeds)
{
    const jovra::JovraProcessor fresh;
    const auto& constructed = fresh.signalPathForTesting();
    EXPECT_EQ (constructed.inputGain.current, 0.0);
    EXPECT_EQ (constructed.filterA.trimGain.current, 1.0);
    EXPECT_EQ (constructed.filterB.trimGain.previous, 1.0);
    EXPECT_EQ (constructed.frequency.previous, 0.5);
    EXPECT_EQ (constructed.ditherSeedL, 1u);
    EXPECT_EQ (constructed.ditherSeedR, 1u);
    EXPECT_TRUE (sameState (constructed, jovra::GarvoSignalPath {}));

    Rig rig;
    jovra::GarvoSignalPath expected;
    expected.inputGain.previous = expected.inputGain.current = 1.0;
    // The seeds are drawn from rand(), so they are copied from the rig and checked only against a
    // lower limit.
    expected.ditherSeedL = rig.state().ditherSeedL;
    expected.ditherSeedR = rig.state().ditherSeedR;
    EXPECT_TRUE (sameState (rig.state(), expected));
    EXPECT_GE (rig.state().ditherSeedL, 16386u);
    EXPECT_GE (rig.state().ditherSeedR, 16386u);

    // Filter B, an LFO and the morph are brought into play so that the render leaves filter
    // memories, phases and ramps away from their defaults. The parameters keep these values
    // through the reset; the state must not reflect them yet.
    rig.set ("filterBEnabled", 1.0f);
    rig.set ("lfoADepth", 0.5f);
    rig.set ("morphEnabled", 1.0f);
    rig.set ("morph", 0.4f);
    rig.render (noise (300, 1), { 64 });

    rig.reset();
    expected.ditherSeedL = rig.state().ditherSeedL;
    expected.ditherSeedR = rig.state().ditherSeedR;
    EXPECT_TRUE (sameState (rig.state(), expected));
}

struct BypassCase
{
    const char* name;
    bool bypass;
    size_t length;
};

// Without this GoogleTest prints the struct's raw bytes, among them a pointer that can change from
// run to run.
void PrintTo (const BypassCase& row, std::ostream* os) { *os << row.name; }

class GarvoBypass : public testing::TestWithParam<BypassCase>
{
};

// A bypassed block and an empty one must behave alike: samples untouched, and filter memories, LFO
// phases, dither seeds and the other ramps held where they were.
TEST_P (GarvoBypass, PassesAudioUnchangedAndMovesOnlyTheMorphAndFrequencyPairs)
{
    const auto& c = GetParam();
    Rig rig;
    rig.set ("filterBEnabled", 1.0f);
    rig.set ("lfoADepth", 0.3f);
    rig.render (noise (200, 2), { 64 }); // leave states, phases and seeds somewhere non-trivial

    rig.set ("bypass", c.bypass ? 1.0f : 0.0f);
    for (const auto* held : { "mix", "output", "input", "polesA", "polesB" }) // their pairs hold still
        rig.set (held, 0.7f);
    rig.set ("frequency", 0.8f);
    rig.set ("morphEnabled", 1.0f);
    rig.set ("morph", 0.3f);

    // A copy, not a reference: state() refers to the live path, which the next block changes.
    auto expected = rig.state();
    // The old current value must move to previous before the control replaces it, as the path
    // itself does. raw() supplies the control because a float parameter snaps to its step, so 0.3
    // need not be stored exactly.
    expected.morph.previous = expected.morph.current;
    expected.morph.current = rig.raw ("morph");
    expected.frequency.previous = expected.frequency.current;
    expected.frequency.current = rig.raw ("frequency");

    const auto input = noise (c.length, 3);
    EXPECT_TRUE (sameBits (rig.process (input), input));
    EXPECT_TRUE (sameState (rig.state(), expected));

    // A second such block leaves both frequency values at the control.
    EXPECT_TRUE (sameBits (rig.process (input), input));
    EXPECT_EQ (rig.state().frequency.previous, rig.raw ("frequency"));
    EXPECT_EQ (rig.state().frequency.current, rig.raw ("frequency"));
    EXPECT_EQ (rig.state().morph.previous, rig.raw ("morph"));
}

INSTANTIATE_TEST_SUITE_P (Blocks, GarvoBypass,
                          testing::Values (BypassCase { "Bypassed", true, 64 }, BypassCase { "Empty", false, 0 },
                                           BypassCase { "BypassedAndEmpty", true, 0 }),
                          caseName<BypassCase>);

struct Settings
{
    // Parameter id and value, applied in order. An empty list means the processor's defaults.
    std::vector<std::pair<const char*, float>> values;
};

struct EquivalentCase
{
    const char* name;
    Settings first, second;
};

void PrintTo (const EquivalentCase& row, std::ostream* os) { *os << row.name; }

class GarvoEquivalentSettings : public testing::TestWithParam<EquivalentCase>
{
};

// Pairs of settings that must give the same output bit for bit, from a reset on, over blocks
// of uneven length.
TEST_P (GarvoEquivalentSettings, GiveTheSameOutput)
{
    const auto& c = GetParam();
    Rig first, second;
    for (const auto& [id, value] : c.first.values)
        first.set (id, value);
    for (const auto& [id, value] : c.second.values)
        second.set (id, value);

    const auto input = noise (700, 4);
    // The sizes repeat until the 700 samples are used up: two rounds of 338, then a last block of
    // 24. Ramps therefore run over long, short and one-sample blocks.
    const std::vector<size_t> blocks { 64, 17, 1, 256 };
    const auto out = first.render (input, blocks);
    EXPECT_TRUE (sameBits (out, second.render (input, blocks))) << c.name;
    // Equality alone would also hold if both rigs merely passed the input through.
    EXPECT_FALSE (sameBits (out, input)) << c.name << ": the filters did not run";
}

// In the parallel rows two identical filters must combine to exactly the signal of one, with no
// change of level. The last row turns both filter switches off and still expects A and B to run,
// because the morph being on overrides them.
INSTANTIATE_TEST_SUITE_P (
    Routing, GarvoEquivalentSettings,
    testing::Values (
        EquivalentCase { "ParallelLowpassTwinsEqualOneFilter",
                         { { { "filterTypeB", 0.0f }, { "filterBEnabled", 1.0f }, { "routingMode", 1.0f } } },
                         { {} } },
        EquivalentCase { "ParallelNotchCascadeTwinsEqualOneFilter",
                         { { { "filterTypeA", 3.0f }, { "filterTypeB", 3.0f }, { "polesA", 0.9f }, { "polesB", 0.9f },
                             { "frequency", 0.3f }, { "filterBEnabled", 1.0f }, { "routingMode", 1.0f } } },
                         { { { "filterTypeA", 3.0f }, { "polesA", 0.9f }, { "frequency", 0.3f } } } },
        EquivalentCase { "ParallelEqMorphTwinsEqualOneFilter",
                         { { { "filterTypeA", 7.0f }, { "filterTypeB", 7.0f }, { "frequency", 0.6f },
                             { "filterBEnabled", 1.0f }, { "routingMode", 1.0f } } },
                         { { { "filterTypeA", 7.0f }, { "frequency", 0.6f } } } },
        EquivalentCase { "EqMorphFilterAIgnoresItsPoleControl",
                         { { { "filterTypeA", 4.0f }, { "polesA", 0.1f } } },
                         { { { "filterTypeA", 4.0f }, { "polesA", 0.9f } } } },
        EquivalentCase { "MorphOnAtAmountZeroRunsBothFiltersAsRouted",
                         { { { "morphEnabled", 1.0f }, { "filterBEnabled", 0.0f }, { "filterAEnabled", 0.0f } } },
                         { { { "filterBEnabled", 1.0f } } } }),
    caseName<EquivalentCase>);

TEST (GarvoSignalPath, FilterAOffWithPolesAQuarterIsThreeQuartersDry)
{
    // Filter A's pole control sets the dry share although only filter B runs: 4 * 0.25^2 = 0.25.
    Rig quarter, half;
    for (auto* rig : { &quarter, &half })
    {
        rig->set ("filterAEnabled", 0.0f);
        rig->set ("filterBEnabled", 1.0f);
    }
    // The other rig keeps the default of 0.5, where 4 * 0.5^2 = 1. It is fully wet and serves as
    // the reference for the wet part.
    quarter.set ("polesA", 0.25f);

    const auto input = noise (128, 5);
    const std::vector<size_t> oneBlock { 64 };
    quarter.render (input, oneBlock); // let the pole ramp settle
    half.render (input, oneBlock);

    // Fresh input after the settling blocks. Filter B has had the same input in both rigs, so its
    // memories agree and the outputs differ only by the dry share.
    const auto next = noise (64, 6);
    const auto blended = quarter.process (next);
    const auto wet = half.process (next);
    for (size_t i = 0; i < next.size(); ++i)
    {
        EXPECT_NEAR (blended.left[i], 0.75 * next.left[i] + 0.25 * wet.left[i], 2.0e-7) << i;
        EXPECT_NEAR (blended.right[i], 0.75 * next.right[i] + 0.25 * wet.right[i], 2.0e-7) << i;
    }
}

TEST (GarvoSignalPath, LinearMorphAtHalfAveragesTheWorkingSets)
{
    Rig rig;
    rig.set ("filterTypeB", 1.0f); // highpass
    rig.set ("polesB", 0.75f);
    rig.set ("morphEnabled", 1.0f);
    rig.set ("morph", 0.5f);

    const auto out = rig.process ({ { 0.5f }, { 0.3f } });
    const auto& s = rig.state();

    // The blend is written to filter A's working set, so the targets still hold the two filters'
    // own designs and can be averaged here.
    const auto expected = average (s.filterA.stages[0].target, s.filterB.stages[0].target);
    jovra::test::expectSameCoefficients (s.filterA.stages[0].working, expected);
    for (size_t k = 1; k < 4; ++k)
        jovra::test::expectSameCoefficients (s.filterA.stages[k].working, expected);
    // Filter B is designed, since the blend needs its coefficients, but its memories stay at zero
    // because no audio passes through it.
    for (const auto& stage : s.filterB.stages) // filter B's stages do not run
        EXPECT_TRUE (stage.zL1 == 0.0 && stage.zL2 == 0.0 && stage.zR1 == 0.0 && stage.zR2 == 0.0);

    // One cascade: divisor (0.964 + 1.0) / 2, applied for the lowpass's flag, poles (0.25 + 0.5625) / 2.
    const double drive = jovra::driveGain (jovra::digitalCutoff (0, 0.5, fs));
    for (const auto& [actual, x] : { std::pair { out.left[0], 0.5 }, std::pair { out.right[0], 0.3 } })
    {
        const double e = firstSampleAfterReset (x, drive, expected, 0.982, true, 0.40625, 10.0);
        // Tighter than in the defaults test, as the drive and coefficients are computed here and
        // not typed in rounded.
        EXPECT_NEAR (actual, e, 3.0e-7 * std::abs (e)) << "input " << x;
    }
}

struct MorphModeCase
{
    const char* name;
    bool cutoffAndQ, poles;
    int typeB;
    // The blend the switches and filter B's type must select; it is handed to morphCoefficients to
    // work out the expected set.
    jovra::MorphBlend expected;
};

void PrintTo (const MorphModeCase& row, std::ostream* os) { *os << row.name; }

class GarvoMorphMode : public testing::TestWithParam<MorphModeCase>
{
};

TEST_P (GarvoMorphMode, BlendsFilterAsStageTowardsFilterBs)
{
    const auto& c = GetParam();
    Rig rig;
    rig.set ("filterTypeB", static_cast<float> (c.typeB));
    rig.set ("frequency", 0.35f);
    rig.set ("morphEnabled", 1.0f);
    rig.set ("morph", 0.4f);
    rig.set ("morphSmooth2", c.cutoffAndQ ? 1.0f : 0.0f);
    rig.set ("morphSmooth3", c.poles ? 1.0f : 0.0f);
    rig.process (noise (8, 7));

    // At the last sample both working sets have reached their targets before the blend.
    const auto& s = rig.state();
    auto a = s.filterA.stages[0];
    // The block has already overwritten A's working set with the blend. Blending that again would
    // count the morph twice, so the copy goes back to A's own design first.
    a.working = a.target;
    const auto expected = jovra::morphCoefficients (c.expected, a, 0, s.filterB.stages[0], c.typeB, rig.raw ("morph"));
    jovra::test::expectSameCoefficients (s.filterA.stages[0].working, expected);
}

// The last two rows settle the priorities: with both switches on, cutoff and Q wins over poles,
// and an EQ-morph type in filter B forces the linear blend whatever the switch says.
INSTANTIATE_TEST_SUITE_P (
    Switches, GarvoMorphMode,
    testing::Values (MorphModeCase { "Linear", false, false, 1, jovra::MorphBlend::linear },
                     MorphModeCase { "CutoffAndQ", true, false, 1, jovra::MorphBlend::cutoffAndQ },
                     MorphModeCase { "Poles", false, true, 3, jovra::MorphBlend::poles },
                     MorphModeCase { "CutoffAndQBeforePoles", true, true, 2, jovra::MorphBlend::cutoffAndQ },
                     MorphModeCase { "EqMorphTypeForcesLinear", true, false, 5, jovra::MorphBlend::linear }),
    caseName<MorphModeCase>);

TEST (GarvoSignalPath, LinkedLfoBRunsOneIncrementAheadWithLfoAsSpeedAndDepth)
{
    Rig rig;
    rig.set ("filterBEnabled", 1.0f);
    rig.set ("lfoLink", 1.0f);
    rig.set ("lfoASpeed", 0.6f);
    rig.set ("lfoADepth", 0.5f);
    // Speed and depth of B are set apart from A's, so using either of B's own controls would give
    // a wrong phase or a wrong design.
    rig.set ("lfoBSpeed", 0.1f);
    rig.set ("lfoBDepth", 0.0f); // ignored: B takes A's depth
    rig.set ("morphLfoSpeed", 0.3f);
    constexpr int n = 100;
    rig.process (noise (n, 8));

    const double incA = jovra::freeLfoRateHz (static_cast<float> (rig.raw ("lfoASpeed"))) / fs;
    const double incM = jovra::freeLfoRateHz (static_cast<float> (rig.raw ("morphLfoSpeed"))) / fs;
    // The phases are summed sample by sample, as a running phase is, so the rounding builds up in
    // the same way. After 100 samples phaseA stands at 100 increments and lastA at 99.
    double phaseA = 0.0, phaseM = 0.0, lastA = 0.0;
    for (int i = 0; i < n; ++i)
    {
        lastA = phaseA;
        phaseA += incA;
        phaseM += incM;
    }
    const auto& s = rig.state();
    EXPECT_DOUBLE_EQ (s.lfoPhaseA, phaseA);
    // B's last sample used A's phase of 100 increments and then advanced once more, so 101 is
    // stored.
    EXPECT_DOUBLE_EQ (s.lfoPhaseB, phaseA + incA);
    EXPECT_DOUBLE_EQ (s.morphLfoPhase, phaseM);

    // The last sample designed A from its phase before the advance, and B from A's phase after it.
    const auto designAt = [&] (int type, double phase)
    {
        // With the control at 0.5 and the depth at 0.5 the LFO swings x between 0.25 and 0.75, so
        // the clamp does not act here.
        const double x = std::clamp (0.5 + 0.5 * std::sin (2.0 * 3.141592653589793 * phase) * 0.5, 0.0, 1.0);
        return jovra::designDigitalBiquad (type, jovra::digitalCutoff (type, x, fs), jovra::digitalQ (type));
    };
    const auto expectNear = [] (const BiquadCoefficients& a, const BiquadCoefficients& e, const char* which)
    {
        EXPECT_NEAR (a.b0, e.b0, 1e-12) << which;
        EXPECT_NEAR (a.b2, e.b2, 1e-12) << which;
        EXPECT_NEAR (a.a1, e.a1, 1e-12) << which;
        EXPECT_NEAR (a.a2, e.a2, 1e-12) << which;
    };
    // Types 0 and 2 are the defaults of filters A and B, which this test does not change.
    expectNear (s.filterA.stages[0].working, designAt (0, lastA), "filter A");
    expectNear (s.filterB.stages[0].working, designAt (2, phaseA), "filter B");
    // The stored cutoffs stay the block's design: the drive does not follow the LFO.
    EXPECT_EQ (s.filterA.stages[0].cutoff, jovra::digitalCutoff (0, 0.5, fs));
}

TEST (GarvoSignalPath, OutputStageInputGainClipsAboveOneSixHundredTwentyFifth)
{
    // input 0.5 with the output stage switch: gain (10 * 0.5)^4 = 625, output gain 1.
    const auto firstSample = [] (float x)
    {
        // A new rig for each value, so no filter memory carries over from one level to the next.
        Rig rig;
        rig.set ("jOutputStage", 1.0f);
        const auto out = rig.process ({ { x }, { -x } });
        EXPECT_EQ (rig.state().inputGain.current, 625.0);
        EXPECT_EQ (rig.state().outputGain.current, 1.0);
        return out;
    };

    const auto fullScale = firstSample (1.0f);
    // 0.00161 * 625 = 1.006 already clips, so from there on the filter sees the same sample. The
    // outputs can match bit for bit only because nothing of the unclipped dry input is mixed in.
    for (const float x : { 0.00161f, 0.01f, 0.5f, 2.0f })
        EXPECT_TRUE (sameBits (firstSample (x), fullScale)) << x;

    // 0.00159 * 625 = 0.994 stays under the clip, so the left output is smaller and the negative
    // right one lies closer to zero.
    const auto below = firstSample (0.00159f);
    EXPECT_LT (below.left[0], fullScale.left[0]);
    EXPECT_GT (below.right[0], fullScale.right[0]);
}

TEST (GarvoSignalPath, NonFiniteInputSamplesCountAsSilence)
{
    const auto bad = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity() };
    for (const float value : bad)
    {
        Rig poisoned, silent;
        for (auto* rig : { &poisoned, &silent })
        {
            rig->set ("filterTypeA", 3.0f);
            rig->set ("polesA", 1.0f);
            rig->set ("filterTypeB", 6.0f); // an unclamped EQ-morph stage after the cascade
            rig->set ("filterBEnabled", 1.0f);
            rig->set ("lfoADepth", 0.2f);
        }

        auto input = noise (64, 9);
        auto zeroed = input;
        // Sample 10 is bad on both channels and sample 11 on the left alone, which shows that the
        // right channel keeps its good sample when its neighbour is replaced.
        input.left[10] = input.right[10] = input.left[11] = value;
        zeroed.left[10] = zeroed.right[10] = zeroed.left[11] = 0.0f;
        EXPECT_TRUE (sameBits (poisoned.process (input), silent.process (zeroed))) << value;

        // The states carry on as if the sample had been silence.
        const auto later = noise (256, 10);
        const auto out = poisoned.process (later);
        EXPECT_TRUE (sameBits (out, silent.process (later))) << value;
        // Checked on its own because sameBits compares bytes, and two outputs holding the same NaN
        // would pass it.
        EXPECT_TRUE (std::all_of (out.left.begin(), out.left.end(), [] (float y) { return std::isfinite (y); }));
    }
}

TEST (GarvoSignalPath, AnUnsetOrUnusableSampleRateProcessesAsFortyFourOneKilohertz)
{
    // These settings use the sample rate in several ways: both filters' cutoffs, a free LFO A and
    // an LFO B with sync on.
    const auto configure = [] (Rig& rig)
    {
        rig.set ("filterTypeB", 9.0f);
        rig.set ("filterBEnabled", 1.0f);
        rig.set ("routingMode", 1.0f);
        rig.set ("lfoADepth", 0.4f);
        rig.set ("lfoBSync", 1.0f);
        rig.set ("lfoBDepth", 0.4f);
    };
    Rig reference (fs);
    configure (reference);
    const auto input = noise (600, 11);
    // Both renders need the same block sizes, since ramps follow the blocks. 600 samples make four
    // rounds of 128 and 7, then a block of 60.
    const auto expected = reference.render (input, { 128, 7 });

    for (const double rate : { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity() })
    {
        // The rig prepares the processor with the unusable rate, so both prepareToPlay and
        // processBlock have to cope with it.
        Rig rig (rate);
        configure (rig);
        EXPECT_TRUE (sameBits (rig.render (input, { 128, 7 }), expected)) << rate;
    }
}

TEST (GarvoSignalPath, DitherNeverLiftsAFullScaleFloatPastTheFloatRange)
{
    // Fully dry, the largest floats come back as they went in, give or take the dither, which
    // must not carry them to infinity.
    Rig rig;
    // The mix already stands at 0 after a reset, so there is no ramp and the block is dry from its
    // first sample.
    rig.set ("mix", 0.0f);
    constexpr float largest = std::numeric_limits<float>::max();
    const auto out = rig.process ({ std::vector<float> (512, largest), std::vector<float> (512, -largest) });
    for (size_t i = 0; i < out.size(); ++i)
    {
        ASSERT_TRUE (std::isfinite (out.left[i]) && std::isfinite (out.right[i])) << i;
        // At most one float step below the largest value is allowed; isfinite above guards the
        // other side.
        EXPECT_GE (out.left[i], std::nextafter (largest, 0.0f)) << i;
    }
}

TEST (GarvoSignalPath, ABufferWithoutTwoChannelsPassesThrough)
{
    Rig rig;
    std::vector<float> mono { 0.1f, -0.2f, 0.3f };
    const auto before = mono;
    // Calls the processor directly, because the rig's process() builds a two-channel buffer.
    float* channels[] = { mono.data() };
    juce::AudioBuffer<float> buffer (channels, 1, 3);
    juce::MidiBuffer midi;
    rig.processor.processBlock (buffer, midi);
    EXPECT_EQ (mono, before);
    // The mix is still at its reset value of 0; a processed block would have moved it to the
    // default of 1.
    EXPECT_EQ (rig.state().mix.current, 0.0); // nothing but the morph and frequency pairs moved
}

} // namespace
