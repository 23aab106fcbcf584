/*
 * Exercises the standard signal path by three kinds of comparison: against samples worked out from
 * the separate DSP blocks, against a second rig or path that has to produce the same bits, and
 * against the complete state flattened into numbers. Most tests set parameters on a Rig, push
 * noise or a single sample through it and then read the path's state. Bit comparisons rest on both
 * sides starting with equal dither seeds, which the rig arranges when it prepares. Ramps and
 * filter states carry over from block to block, so the order of the set, process and prepareAt
 * calls is part of what a test checks.
 */
#include "StandardSignalPathRig.h"

#include "BiquadChecks.h"
#include "dsp/LoudnessCompensation.h"
#include "dsp/StandardFilterDesign.h"
#include "dsp/ControlMappings.h"
#include "dsp/CutoffMap.h"
#include "dsp/InputStage.h"
#include "dsp/LevelControls.h"
#include "dsp/OutputStage.h"
#include "eq/EqSlotBank.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
using namespace standard_test;
using namespace jovra;

// Equals the rig's default rate. The expected figures are computed with this constant, so a rig
// prepared at another rate can't be compared with them.
constexpr double fs = 44100.0;

/** The first stereo sample after a reset in a one-sample block (every ramp at its current value,
    every state zero) with filter A alone, worked out from the blocks in the signal path's order
    and before the dither: input gain and clip, the high-cutoff trim of an EQ type, the drive,
    the filter's sections, its compensation, the output chain, the final blend. The mix is 1. */
std::pair<double, double> firstSampleOfFilterA (const Rig& rig, double xL, double xR)
{
    // Settings are read back from the processor instead of from the test row, because a parameter
    // may snap a value to its step and the path works with the snapped one.
    const int type = static_cast<int> (rig.raw ("filterTypeA"));
    const double frequency = rig.raw ("frequency");
    const double resonance = rig.raw ("resonance");
    const bool outputStage = rig.raw ("jOutputStage") > 0.5;

    // The type decides the flags, and the amounts a block would ramp are then filled in by hand.
    // Resonance squared gives the stage count divided by four: 0.75 gives 0.5625, hence 2.25
    // stages and a wet share capped at 1, while 0.3 gives 0.09 and a wet share of 0.36. EQ types
    // ignore resonance and stay at 0.25, which is one stage, fully wet.
    auto s = filterSampleFor (type, true);
    s.polesSquared = s.isEq ? 0.25 : resonance * resonance;
    s.wet = std::min (4.0 * s.polesSquared, 1.0);
    s.qScale = eqQFromControl (rig.raw ("eqQA"));

    OwnedFilter filter (fs);
    // Used as it stands only by the analog types; the other types replace it below with the cutoff
    // their first stage was designed for.
    double driveBase = mapCutoffHz (frequency, fs) / fs;
    if (! s.isAnalog)
    {
        // Only the first stage is designed. The call also fills in the divisor, trim and drive
        // fields of the sample, so it has to come before the sections run.
        auto& first = filter.stages[0];
        computeMorphTargetCoefficients (type, frequency, s.qScale, fs, first, s.gainDivisor, s.applyGainDivisor,
                                        s.trimGain, s.drive);
        // After a reset, a one-sample block runs on the target coefficients themselves, with no
        // part of the previous set. This is assigned before the design is spread, so that the
        // later stages are given a finished first stage.
        first.working = first.target;
        spreadFirstStageDesign (filter.stages);
        driveBase = first.cutoff;
    }
    // Measured directly, without the record that lets the path skip a measurement, since the first
    // block after a reset measures in any case.
    s.compensationGain = measureCompensationGain (type, true, frequency, s.qScale, s.polesSquared, fs);

    // The clip follows the gain, so the gain decides what clips: at 625 an input of 0.3 becomes
    // 187.5 and is held at 1.
    const double inGain = inputGainFor (static_cast<float> (rig.raw ("input")), outputStage);
    double l = std::clamp (xL * inGain, -1.0, 1.0), r = std::clamp (xR * inGain, -1.0, 1.0);
    double drive = driveGain (driveBase);
    if (s.isEq && highCutoffWeight (frequency) > 0.0)
    {
        // At a weight of 0.5 the drive is capped at 1.35 - 0.175 = 1.175 and the level falls by 4
        // dB, a factor of about 0.631. At a weight of 1 the cap is 1.0 and the drop is 8 dB. The
        // cap only lowers the drive; a smaller drive stays as it is.
        const double h = highCutoffWeight (frequency);
        drive = std::min (1.35 - 0.35 * h, drive);
        applyGain (l, r, std::pow (10.0, -8.0 * h / 20.0));
    }
    l *= drive;
    r *= drive;

    // Left and right are changed in place, and the filter's fresh sections supply the zero states
    // that a reset leaves.
    runFilterSections (l, r, filter.records(), s, svfStageGain (frequency, fs));
    applyGain (l, r, s.compensationGain);

    // New lowpasses and zero DC states stand for the output chain just after a reset. Reusing them
    // between calls would carry one sample's history into the next expectation.
    OutputLowpass lp1, lp2;
    designOutputLowpass (lp1, fs);
    designOutputLowpass (lp2, fs);
    double dcL = 0.0, dcR = 0.0;
    processOutputStage (dcCoefficient (fs), l, r, outputGainFor (static_cast<float> (rig.raw ("output")), outputStage),
                        dcL, dcR, lp1, lp2);
    if (! s.isEq)
    {
        // The dry part is the untouched input, taken before the input gain and the clip. With a
        // wet share of 0.36, the remaining 0.64 comes from xL or xR. EQ types skip the blend.
        l = blendWithDry (xL, l, s.wet);
        r = blendWithDry (xR, r, s.wet);
    }
    return { l, r };
}

/** Within the dither (under one float step) of the expected value. */
void expectDitheredNear (float actual, double expected, const char* channel)
{
    // The relative part allows a little over two float steps, as one step is at most about 1.2e-7
    // of the value. The tiny constant keeps a tolerance above zero when the expected value is 0.
    EXPECT_NEAR (actual, expected, 3e-7 * std::abs (expected) + 1e-30) << channel;
}

// With one sample there is no room to ramp, so each pair has to contribute its current value. The
// compensation gain shows it: its pair goes from 1.0 to about 1.3526, and the output matches only
// if the second figure was applied.
TEST (StandardSignalPath, DefaultsInAOneSampleBlockTakeEveryRampsCurrentValue)
{
    Rig rig;
    const auto out = rig.process (sample (0.5f, -0.25f));
    const auto& s = rig.state();

    // Filter A, lowpass at one stage: f_A = 0.5^3 * 18930 / 44100 + 0.00162, Q 0.7071.
    const double fA = 0.125 * 18930.0 / fs + 0.00162;
    // Numerically 2366.25 / 44100 + 0.00162, about 0.05528. The drive figure further down follows
    // from it: 0.05528 * 3.712 + 0.1 is about 0.3052.
    EXPECT_DOUBLE_EQ (s.filterA.sections.stages[0].cutoff, fA);
    EXPECT_EQ (s.filterA.sections.stages[0].q, 0.7071);
    test::expectSameCoefficients (s.filterA.sections.stages[0].working, s.filterA.sections.stages[0].target); // w = 0
    for (size_t k = 1; k < 4; ++k)
        test::expectSameCoefficients (s.filterA.sections.stages[k].working, s.filterA.sections.stages[0].working);

    EXPECT_EQ (s.filterA.polesSquared.current, 0.25); // one stage, wet 1
    EXPECT_EQ (s.filterB.polesSquared.current, 0.0);  // filter B is off
    EXPECT_EQ (s.inputGain.current, 1.0);
    EXPECT_EQ (s.outputGain.current, 10.0);
    EXPECT_EQ (s.mix.current, 1.0);
    EXPECT_EQ (s.filterA.qScale.current, 1.0);
    EXPECT_EQ (s.filterA.trimGain.current, 1.0);
    EXPECT_EQ (s.filterA.drive.current, 0.0);
    EXPECT_NEAR (s.filterA.compensationGain.current, 1.3526, 5e-5);
    EXPECT_EQ (s.filterA.compensationGain.previous, 1.0);
    EXPECT_EQ (s.filterB.compensationGain.current, 1.0);
    EXPECT_EQ (s.filterA.compensation.lastType, 0);
    EXPECT_TRUE (s.filterA.compensation.lastEnabled);
    // The record is written for a filter that is off as well: its type moves from the initial -1
    // to 2, while its gain stays at 1.0 because nothing was measured.
    EXPECT_EQ (s.filterB.compensation.lastType, 2);
    EXPECT_FALSE (s.filterB.compensation.lastEnabled);
    // Filter B is neither designed nor run.
    for (const auto& st : s.filterB.sections.stages)
        EXPECT_EQ (st.target.b0, 0.0);

    // Drive f_A * 3.712 + 0.1, divisor 0.964 before and after the stage, output gain 10.
    EXPECT_NEAR (driveGain (fA), 0.30519, 5e-6);
    const auto [l, r] = firstSampleOfFilterA (rig, 0.5, -0.25);
    expectDitheredNear (out.left[0], l, "left");
    expectDitheredNear (out.right[0], r, "right");
}

struct FirstSampleCase
{
    // Doubles as the suffix of the test's name, so it has to be unique within the table and made
    // of letters and digits.
    const char* name;
    Settings settings;
};

// GoogleTest finds this overload by argument lookup and prints the row's name on a failure instead
// of the struct's raw bytes.
void PrintTo (const FirstSampleCase& row, std::ostream* os) { *os << row.name; }

class StandardFirstSample : public testing::TestWithParam<FirstSampleCase>
{
};

// Each filter class on its own, in a one-sample block after a reset, against the blocks worked
// through in order.
TEST_P (StandardFirstSample, FollowsTheChainInOrder)
{
    Rig rig (GetParam().settings);
    // The pairs put a small and a large sample on the channels with mixed signs. At an input gain
    // of 625 even 0.002 clips, as it reaches 1.25.
    for (const auto& [xL, xR] : { std::pair { 0.3f, -0.7f }, std::pair { 0.002f, 0.9f } })
    {
        // Needed for the second pair: without it the filter states and ramps left by the first
        // sample would enter the result, and the expectation assumes zero states. The parameters
        // keep their settings.
        rig.prepareAt (fs);
        const auto out = rig.process (sample (xL, xR));
        const auto [l, r] = firstSampleOfFilterA (rig, xL, xR);
        expectDitheredNear (out.left[0], l, "left");
        expectDitheredNear (out.right[0], r, "right");
    }
}

// The rows cover digital, analog and EQ types on both sides of the choices in
// firstSampleOfFilterA: wet share below 1 or capped, high-cutoff trim active or not, input clipped
// or not.
INSTANTIATE_TEST_SUITE_P (
    Filters, StandardFirstSample,
    testing::Values (
        FirstSampleCase { "HighpassAtTwoAndAQuarterStages", { { "filterTypeA", 1 }, { "resonance", 0.75f } } },
        FirstSampleCase { "BandpassFourStages", { { "filterTypeA", 2 }, { "resonance", 1 }, { "frequency", 0.7f } } },
        FirstSampleCase { "NotchWithADryShare", { { "filterTypeA", 3 }, { "resonance", 0.3f } } },
        FirstSampleCase { "AnalogLowpassWithADryShare", { { "filterTypeA", 12 }, { "resonance", 0.3f } } },
        FirstSampleCase { "AnalogNotchSharpQ", { { "filterTypeA", 15 }, { "eqQA", 0.9f }, { "resonance", 0.8f } } },
        FirstSampleCase { "EqSlotBelowTheHighCutoffTrim", { { "filterTypeA", 4 }, { "frequency", 0.6f } } },
        FirstSampleCase { "EqSlotFourDecibelsDownAt085", { { "filterTypeA", 7 }, { "frequency", 0.85f } } },
        FirstSampleCase { "EqSlotAtTheTopDriveCappedAtOne", { { "filterTypeA", 11 }, { "frequency", 1 }, { "eqQA", 0.2f } } },
        FirstSampleCase { "OutputStageClipsAtInputGain625", { { "jOutputStage", 1 }, { "output", 0.4f } } },
        FirstSampleCase { "QuietInputAndOutput", { { "input", 0.2f }, { "output", 0.3f } } }),
    [] (const testing::TestParamInfo<FirstSampleCase>& row) { return std::string (row.param.name); });

// Ties the worked figures for the trim to the functions themselves, then shows that inputs of very
// different size come out alike once both clip.
TEST (StandardSignalPath, HighCutoffTrimAndOutputStageFigures)
{
    EXPECT_DOUBLE_EQ (highCutoffWeight (0.85), 0.5);
    EXPECT_DOUBLE_EQ (1.35 - 0.35 * 0.5, 1.175);
    EXPECT_NEAR (20.0 * std::log10 (std::pow (10.0, -8.0 * 0.5 / 20.0)), -4.0, 1e-12);

    // The output-stage switch: input gain 625, so anything above 0.0016 clips before the drive.
    Rig rig ({ { "jOutputStage", 1 } });
    // 0.0017 * 625 = 1.0625 and 0.9 * 625 = 562.5 are both held at 1, so the chain sees the same
    // sample twice. The default wet share is 1, so the differing dry samples carry no weight.
    // Preparing again in between clears the states and repeats the dither.
    const auto quiet = rig.process (sample (0.0017f, -0.0017f));
    EXPECT_EQ (rig.state().inputGain.current, 625.0);
    EXPECT_EQ (rig.state().outputGain.current, 1.0);
    rig.prepareAt (fs);
    const auto loud = rig.process (sample (0.9f, -0.9f));
    EXPECT_NEAR (quiet.left[0], loud.left[0], 3e-7 * std::abs (loud.left[0]));
    EXPECT_NEAR (quiet.right[0], loud.right[0], 3e-7 * std::abs (loud.right[0]));
}

// Follows one state through three stages: as constructed, after the first prepare, and after a
// second prepare that comes on top of heavy use.
TEST (StandardSignalPath, ConstructionAndPrepareToPlayStates)
{
    const JovraProcessor fresh;
    const auto& constructed = fresh.signalPathForTesting();
    EXPECT_TRUE (sameState (constructed, StandardSignalPath {}));
    EXPECT_EQ (constructed.inputGain.current, 0.0);
    EXPECT_EQ (constructed.envelopeRamps.attack.current, 0.0);
    EXPECT_EQ (constructed.envelopeRamps.release.current, 0.0);
    EXPECT_EQ (constructed.envelopeRamps.sensitivity.previous, 0.5);
    EXPECT_EQ (constructed.envelopeRamps.shape.current, 0.5);
    EXPECT_EQ (constructed.filterB.qScale.previous, 1.0);
    EXPECT_EQ (constructed.filterB.compensationGain.current, 1.0);
    // A type of -1 and a pole figure of -1.0 match no real setting, so the first processed block
    // counts as a change and measures the gain.
    EXPECT_EQ (constructed.filterA.compensation.lastType, -1);
    EXPECT_EQ (constructed.filterB.compensation.lastPoles, -1.0);
    EXPECT_EQ (constructed.frequency.current, 0.5);
    EXPECT_EQ (constructed.ditherSeedL, 1u);
    EXPECT_EQ (constructed.morphDrive[1].lowpass.b0, 0.0); // not prepared yet
    EXPECT_EQ (constructed.filterA.sections.analog[0].noiseSeed, 17u);

    Rig rig;
    // Starts from a default path and sets only what preparing should change. A field altered by
    // prepareToPlay but not listed here makes sameState fail and name its index.
    StandardSignalPath expected;
    expected.inputGain.previous = expected.inputGain.current = 1.0;
    expected.envelopeRamps.attack.previous = expected.envelopeRamps.attack.current = 0.2;
    expected.envelopeRamps.release.previous = expected.envelopeRamps.release.current = 0.35;
    expected.envelopeRamps.sensitivity.previous = expected.envelopeRamps.sensitivity.current = 0.55;
    for (auto* a : analogStagesOf (expected))
        a->prepare (fs);
    // Copied from the rig because the sequence rand() gives for a seed differs between C
    // libraries. sameState therefore says nothing about these two fields, and a lower bound is
    // checked separately.
    expected.ditherSeedL = rig.state().ditherSeedL;
    expected.ditherSeedR = rig.state().ditherSeedR;
    EXPECT_TRUE (sameState (rig.state(), expected));
    EXPECT_GE (rig.state().ditherSeedL, 16386u);
    EXPECT_NEAR (rig.state().filterB.sections.analog[1].lowpass.b0, 0.55790, 5e-6);

    // Everything moves, then prepareToPlay brings it all back, except the analog stages' noise
    // seeds, which a near-silent input through an EQ type's drive has advanced.
    rig.set ({ { "filterTypeA", 5 }, { "filterBEnabled", 1 }, { "filterTypeB", 13 }, { "morphEnabled", 1 },
               { "morph", 0.4f }, { "lfoDepth", 0.5f }, { "envAmount", 0.5f }, { "envMode", 3 } });
    // Filter, morph, LFO and envelope are all in use here, so that the later prepare has states,
    // ramps and phases to bring back.
    rig.render (noise (300, 1), 64);
    rig.set ({ { "input", 0 } });
    StereoSignal whisper (100);
    std::fill (whisper.left.begin(), whisper.left.end(), 1e-22f);
    std::fill (whisper.right.begin(), whisper.right.end(), -1e-22f);
    rig.render (whisper, 64);
    std::vector<std::uint32_t> seedsBefore;
    for (const auto* a : analogStagesOf (rig.state()))
        seedsBefore.push_back (a->noiseSeed);
    // Without a seed that has really moved, the comparison after the second prepare couldn't tell
    // a kept seed from one set back to 17.
    EXPECT_NE (seedsBefore[0], 17u);

    rig.prepareAt (fs);
    // The expectation from the first prepare is used again with only the seeds replaced, so a
    // second prepare must end where the first did. analogStagesOf lists the stages in one fixed
    // order, which makes the indices match.
    for (size_t i = 0; i < seedsBefore.size(); ++i)
        analogStagesOf (expected)[i]->noiseSeed = seedsBefore[i];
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

void PrintTo (const BypassCase& row, std::ostream* os) { *os << row.name; }

class StandardBypass : public testing::TestWithParam<BypassCase>
{
};

// A bypassed or empty block returns the audio bit for bit, so not even dither is added. In the
// state, the morph and frequency pairs each shift by one step; LFO phase, follower, filter states
// and dither seeds stand still.
TEST_P (StandardBypass, PassesAudioUnchangedAndMovesOnlyTheMorphAndFrequencyPairs)
{
    const auto& c = GetParam();
    Rig rig ({ { "filterBEnabled", 1 }, { "filterTypeB", 6 }, { "morphEnabled", 1 }, { "morph", 0.2f },
               { "lfoDepth", 0.3f }, { "envAmount", -0.4f } });
    rig.render (noise (200, 2), 64); // leave states, phases and seeds somewhere non-trivial

    // Many controls move at once, though only morph and frequency may show up in the state. If
    // such a block also took over the mix, the output gain or a new filter type, the state
    // comparison would fail.
    rig.set ({ { "bypass", c.bypass ? 1.0f : 0.0f }, { "mix", 0.7f }, { "output", 0.7f }, { "resonance", 0.9f },
               { "eqQB", 0.1f }, { "envAttack", 0.9f }, { "filterTypeA", 12 }, { "frequency", 0.8f }, { "morph", 0.3f } });

    // This has to be a copy: state() returns a reference to the live path, which would change
    // along with the next block.
    auto expected = rig.state();
    // The old current value has to be saved as previous before the control overwrites it.
    expected.morph.previous = expected.morph.current;
    expected.morph.current = rig.raw ("morph");
    expected.frequency.previous = expected.frequency.current;
    expected.frequency.current = rig.raw ("frequency");

    const auto input = noise (c.length, 3);
    EXPECT_TRUE (sameBits (rig.process (input), input));
    EXPECT_TRUE (sameState (rig.state(), expected));

    // A second such block leaves both frequency values at the control.
    EXPECT_TRUE (sameBits (rig.process (input), input));
    // After two blocks with an unmoved control, previous and current are equal, so no trace of the
    // frequency from before the bypass remains.
    const double lastFrequency = rig.raw ("frequency");
    EXPECT_EQ (rig.state().frequency.previous, lastFrequency);
    EXPECT_EQ (rig.state().morph.previous, rig.raw ("morph"));

    // The next processed block ramps from the last call's frequency.
    rig.set ({ { "bypass", 0 }, { "frequency", 0.4f } });
    rig.process (noise (16, 4));
    EXPECT_EQ (rig.state().frequency.previous, lastFrequency);
    EXPECT_EQ (rig.state().frequency.current, rig.raw ("frequency"));
}

// Bypass and zero length are tried separately and together, since either one alone has to stop the
// block from being processed.
INSTANTIATE_TEST_SUITE_P (Blocks, StandardBypass,
                          testing::Values (BypassCase { "Bypassed", true, 64 }, BypassCase { "Empty", false, 0 },
                                           BypassCase { "BypassedAndEmpty", true, 0 }),
                          [] (const testing::TestParamInfo<BypassCase>& row) { return std::string (row.param.name); });

// The input and output controls are set far apart so that a gain applied by mistake would show at
// once. Filter B is off by default, so switching off A leaves no filter running.
TEST (StandardSignalPath, BothFiltersOffPassTheGuardedInputThroughTheDither)
{
    Rig rig ({ { "filterAEnabled", 0 }, { "input", 1 }, { "output", 0.1f }, { "lfoDepth", 0.5f } });
    const auto input = noise (300, 5, 0.9f);
    const auto out = rig.render (input, 64);
    for (size_t i = 0; i < input.size(); ++i)
    {
        EXPECT_NEAR (out.left[i], input.left[i], 2.4e-7 * std::abs (input.left[i])) << i;
        EXPECT_NEAR (out.right[i], input.right[i], 2.4e-7 * std::abs (input.right[i])) << i;
    }

    // No output chain, no design, no compensation probe; the follower and the LFO keep running.
    const auto& s = rig.state();
    EXPECT_EQ (s.output.dcStateL, 0.0);
    EXPECT_EQ (s.output.lowpass1.zL1, 0.0);
    EXPECT_EQ (s.filterA.sections.stages[0].target.b0, 0.0);
    EXPECT_EQ (s.filterA.compensationGain.current, 1.0);
    EXPECT_GT (s.follower.envelope, 0.0);
    EXPECT_GT (s.lfoPhase, 0.0);
}

struct EquivalentCase
{
    const char* name;
    // Both are applied to fresh rigs, so settings that a side doesn't mention stay at the
    // processor's defaults.
    Settings first, second;
};

void PrintTo (const EquivalentCase& row, std::ostream* os) { *os << row.name; }

class StandardEquivalentSettings : public testing::TestWithParam<EquivalentCase>
{
};

// Pairs of settings that must give the same output bit for bit, from a reset on, over blocks
// between which the frequency moves (so a per-sample redesign would differ from the ramp).
TEST_P (StandardEquivalentSettings, GiveTheSameOutput)
{
    const auto& c = GetParam();
    Rig first (c.first), second (c.second);
    for (int block = 0; block < 6; ++block)
    {
        // The frequency climbs from 0.2 in steps of 0.13 to 0.85 in the last block. Both rigs get
        // the same move and the same noise, so only the pair's own settings can make them differ.
        const Settings moved { { "frequency", 0.2f + 0.13f * (float) block } };
        first.set (moved);
        second.set (moved);
        const auto input = noise (97, 10 + block);
        ASSERT_TRUE (sameBits (first.process (input), second.process (input))) << "block " << block;
    }
}

// The first two rows compare a morph that can have no effect with filter A alone. The next two
// check that a negligible envelope amount, or an LFO aimed at a morph that is switched off,
// doesn't bring in a design for each sample. The last varies the smoothing switches under an EQ
// type.
INSTANTIATE_TEST_SUITE_P (
    Pairs, StandardEquivalentSettings,
    testing::Values (
        EquivalentCase { "MorphWithFilterBOffIsFilterAAlone",
                         { { "morphEnabled", 1 }, { "morph", 0.6f }, { "filterTypeB", 1 } },
                         { { "filterTypeB", 1 } } },
        EquivalentCase { "ActiveMorphAtZeroIsFilterAAlone",
                         { { "morphEnabled", 1 }, { "filterBEnabled", 1 }, { "filterTypeB", 3 } },
                         { { "filterTypeB", 3 } } },
        EquivalentCase { "TinyEnvelopeAmountKeepsTheRamp", { { "envAmount", 0.0005f } }, { { "envAmount", 0 } } },
        EquivalentCase { "LfoOnTheMorphAloneKeepsTheRamp",
                         { { "lfoDepth", 1 }, { "lfoTarget", 1 }, { "lfoSpeed", 1 } },
                         { { "lfoDepth", 0 }, { "lfoTarget", 1 } } },
        EquivalentCase { "EqMorphIsPlainWhateverTheSmoothingSwitches",
                         { { "morphEnabled", 1 }, { "morph", 0.5f }, { "filterBEnabled", 1 }, { "filterTypeA", 6 },
                           { "filterTypeB", 0 }, { "morphSmooth2", 1 } },
                         { { "morphEnabled", 1 }, { "morph", 0.5f }, { "filterBEnabled", 1 }, { "filterTypeA", 6 },
                           { "filterTypeB", 0 }, { "morphSmooth3", 1 } } }),
    [] (const testing::TestParamInfo<EquivalentCase>& row) { return std::string (row.param.name); });

// Guards the pairs above against passing for the wrong reason: a path that ignored modulation
// altogether would satisfy them too.
TEST (StandardSignalPath, CutoffModulationRedesignsEverySample)
{
    // The counterpart of the pairs above: a real envelope amount does change the output.
    Rig plain, modulated ({ { "envAmount", 0.5f } });
    const auto input = noise (256, 6);
    EXPECT_FALSE (sameBits (plain.process (input), modulated.process (input)));
}

TEST (StandardSignalPath, AnalogTypesLeaveTheBiquadTargetForTheWayBack)
{
    Rig rig ({ { "filterTypeA", 1 }, { "frequency", 0.3f } });
    rig.process (noise (64, 7));
    // Copied by value, as is the stage array below, because later blocks write to the live state.
    const auto highpassTarget = rig.state().filterA.sections.stages[0].target;

    // The frequency jumps together with the type, so a biquad design made by mistake during the
    // analog blocks would change the target visibly.
    rig.set ({ { "filterTypeA", 14 }, { "frequency", 0.9f } });
    rig.process (noise (64, 8));
    test::expectSameCoefficients (rig.state().filterA.sections.stages[0].target, highpassTarget);
    // Taken after the first analog block; the next one then has to leave the biquad history as it
    // was.
    const auto stagesWhileAnalog = rig.state().filterA.sections.stages;
    rig.process (noise (64, 9));
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ (rig.state().filterA.sections.stages[k].zL1, stagesWhileAnalog[k].zL1);

    // Back to a digital type: the ramp starts from the highpass the stage last held.
    rig.set ({ { "filterTypeA", 0 } });
    // On the return the stage moves its old target to previous. That target is still the highpass
    // designed at 0.3, although the frequency control has stood at 0.9 since.
    rig.process (noise (64, 10));
    test::expectSameCoefficients (rig.state().filterA.sections.stages[0].previous, highpassTarget);
}

TEST (StandardSignalPath, CompensationIsMeasuredOnlyWhenTheSettingMoves)
{
    Rig rig ({ { "filterBEnabled", 1 }, { "filterTypeB", 13 } });
    rig.process (noise (32, 11));
    // A live reference that shows each later block, whereas gainA below is a copy that keeps the
    // first measurement.
    const auto& s = rig.state();
    const double gainA = s.filterA.compensationGain.current;
    EXPECT_EQ (gainA, measureCompensationGain (0, true, 0.5, 1.0, 0.25, fs));
    EXPECT_EQ (s.filterB.compensationGain.current, measureCompensationGain (13, true, 0.5, 1.0, 0.25, fs));

    // Within the thresholds the gain holds and the pair settles on it.
    rig.set ({ { "frequency", 0.509f } });
    // 0.509 lies 0.009 from the measured 0.5, so the gain is held. The first of these blocks
    // already moves the pair's previous value from 1.0 to gainA, and the second shows that it
    // stays there.
    rig.process (noise (32, 12));
    rig.process (noise (32, 13));
    EXPECT_EQ (s.filterA.compensationGain.previous, gainA);
    EXPECT_EQ (s.filterA.compensationGain.current, gainA);

    // Past them both filters measure again and the gain ramps from the old value.
    rig.set ({ { "frequency", 0.52f }, { "eqQA", 0.7f } });
    // 0.52 is 0.02 away from the frequency of the last measurement, which makes both filters
    // measure.
    rig.process (noise (32, 14));
    EXPECT_EQ (s.filterA.compensationGain.previous, gainA);
    EXPECT_EQ (s.filterA.compensationGain.current,
               measureCompensationGain (0, true, rig.raw ("frequency"), eqQFromControl (rig.raw ("eqQA")), 0.25, fs));
    // Filter B's own Q control hasn't moved, so the frequency alone has set off its measurement.
    EXPECT_EQ (s.filterB.compensation.lastFrequency, rig.raw ("frequency"));
}

// The faults the other editions mend the same way.
TEST (StandardSignalPath, NonFiniteInputSamplesCountAsSilence)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Settings presets[] {
        {},
        { { "filterTypeA", 9 } },
        { { "filterTypeA", 15 }, { "resonance", 1 } },
        { { "filterBEnabled", 1 }, { "filterTypeB", 5 }, { "morphEnabled", 1 }, { "morph", 0.5f } },
    };
    // The presets take the bad samples through a digital, an EQ and an analog type and through a
    // morph, as each keeps its history in different state.
    for (size_t p = 0; p < std::size (presets); ++p)
    {
        SCOPED_TRACE ("preset " + std::to_string (p));
        Rig poisoned (presets[p]), silent (presets[p]);
        auto input = noise (200, 15);
        auto zeroed = input;
        // Samples 40 to 59 straddle the boundary between the first two blocks of 50, and the 140
        // samples after them show whether something non-finite stayed in a state.
        for (size_t i = 40; i < 60; ++i)
        {
            input.left[i] = i % 2 == 0 ? nan : inf;
            input.right[i] = i % 3 == 0 ? -inf : nan;
            zeroed.left[i] = zeroed.right[i] = 0.0f;
        }
        EXPECT_TRUE (sameBits (poisoned.render (input, 50), silent.render (zeroed, 50)));
    }
}

TEST (StandardSignalPath, UnusableSampleRatesProcessAs44100)
{
    const Settings settings { { "filterTypeA", 4 }, { "filterBEnabled", 1 }, { "filterTypeB", 12 },
                              { "lfoDepth", 0.4f } };
    Rig reference (settings);
    const auto input = noise (300, 16);
    const auto expected = reference.render (input, 100);

    // Zero, negative and non-finite rates are joined by 999.0, a finite positive rate that is
    // still too low to be accepted. The dither repeats for each new rig, so one reference render
    // serves them all.
    for (const double rate : { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 999.0 })
    {
        SCOPED_TRACE (rate);
        Rig rig (settings, rate);
        EXPECT_TRUE (sameBits (rig.render (input, 100), expected));
        EXPECT_EQ (rig.state().filterA.sections.analog[0].sampleRate, 44100.0);
    }
}

TEST (StandardSignalPath, DitheredSamplesAreHeldInsideTheFloatRange)
{
    const float top = std::numeric_limits<float>::max();
    // With both filters off, the dither is what acts on these samples. One step beyond the largest
    // float is infinity, so the dithered value has to be held back at both ends of the range.
    Rig rig ({ { "filterAEnabled", 0 } });
    StereoSignal input (256);
    std::fill (input.left.begin(), input.left.end(), top);
    std::fill (input.right.begin(), input.right.end(), -top);
    const auto out = rig.render (input, 256);
    for (size_t i = 0; i < out.size(); ++i)
    {
        ASSERT_TRUE (std::isfinite (out.left[i]) && std::isfinite (out.right[i])) << i;
        EXPECT_LE (std::abs (out.left[i]), top);
    }
}

TEST (StandardSignalPath, LfoTargetOutsideTheChoicesModulatesNothing)
{
    // Not a value the parameter produces, so the path is driven directly.
    StandardControls still, stray;
    stray.lfoDepth = 1.0f;
    stray.lfoSpeed = 1.0f;
    stray.lfoTarget = 3.0f;
    // Morph and filter B are on for both sides, so an LFO at full depth would be heard whether it
    // reached the frequency or the morph.
    stray.morphEnabled = still.morphEnabled = 1.0f;
    stray.filterBEnabled = still.filterBEnabled = 1.0f;
    stray.morph = still.morph = 0.5f;

    StandardSignalPath a, b;
    a.reset (fs);
    // Copying after the reset gives both paths the same starting state, dither seeds included,
    // which the bit comparison needs.
    b = a;
    for (int block = 0; block < 4; ++block)
    {
        auto x = noise (128, 20 + block), y = x;
        a.process (x.left.data(), x.right.data(), 128, still, fs, nullptr);
        b.process (y.left.data(), y.right.data(), 128, stray, fs, nullptr);
        ASSERT_TRUE (sameBits (x, y)) << "block " << block;
    }
    EXPECT_NE (a.lfoPhase, b.lfoPhase); // the LFO ran, at its own speed
}

TEST (StandardSignalPath, BufferWithoutTwoChannelsPassesThrough)
{
    Rig rig;
    juce::AudioBuffer<float> mono (1, 32);
    for (int i = 0; i < 32; ++i)
        mono.setSample (0, i, 0.01f * (float) i);
    const auto copy = mono;
    juce::MidiBuffer midi;
    // Called on the processor directly because Rig::process always builds a buffer of two
    // channels.
    rig.processor.processBlock (mono, midi);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ (mono.getSample (0, i), copy.getSample (0, i));
}

} // namespace
