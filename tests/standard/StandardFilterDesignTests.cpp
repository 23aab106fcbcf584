/*
 * Checks how the filter types are classed, how their coefficients are designed and how the stages
 * process a sample. The block design writes a stage's target and moves the old target to previous,
 * while the per-sample design writes the working set, from which the sections run. Digital and EQ
 * types go through both designs, and the analog types run on SVF state instead. Most expected
 * values come from calling the lower-level design or processing functions directly on a second
 * copy of the state, so the comparisons can be exact.
 */
#include "BiquadChecks.h"
#include "StandardSignalPathRig.h"
#include "dsp/StandardFilterDesign.h"
#include "dsp/StandardFilterStages.h"
#include "dsp/BiquadCascade.h"
#include "dsp/EqSlotDesign.h"
#include "dsp/FilterCoefficientDesign.h"
#include "eq/EqSlotBank.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace jovra
{
namespace
{

using standard_test::OwnedFilter;
using test::expectSameCoefficients;

constexpr double fs = 44100.0;
const double nan = std::numeric_limits<double>::quiet_NaN();

/** A first stage that has been designed before: its target is what the next design moves to previous. */
BiquadStage designedStage()
{
    // The target, the working set, the cutoff and the q all hold different numbers, so a design
    // that moved the wrong set to previous or left a value unwritten would show up.
    BiquadStage s;
    s.target = { 0.1, 0.2, 0.3, 0.4, 0.5 };
    s.working = { 0.6, 0.7, 0.8, 0.9, 0.95 };
    s.cutoff = 0.25;
    s.q = 3.0;
    return s;
}

TEST (StandardFilterTypes, ClassesOfTheSixteenTypes)
{
    struct Row { int type; bool eq, analog; int slot; };
    // The rows stand at the borders of the classes: 4 to 11 are EQ types and 12 to 15 are analog.
    // The slot is the type less 4, so type 7 gives slot 3. Every other type in the table gives
    // slot 0, including -1 and 16, which lie outside the sixteen.
    const Row rows[] {
        { -1, false, false, 0 }, { 0, false, false, 0 }, { 3, false, false, 0 }, { 4, true, false, 0 },
        { 7, true, false, 3 },   { 11, true, false, 7 }, { 12, false, true, 0 }, { 15, false, true, 0 },
        { 16, false, false, 0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE ("type " + std::to_string (row.type));
        EXPECT_EQ (isEqMorphFilterType (row.type), row.eq);
        EXPECT_EQ (isAnalogFilterType (row.type), row.analog);
        EXPECT_EQ (eqSlotIndexForFilterType (row.type), row.slot);
    }
}

TEST (StandardFilterDesign, DigitalBlockDesignIsTheCommonOneWithNoDrive)
{
    for (int type = 0; type < 4; ++type)
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        auto expected = designedStage();
        double expectedDivisor = 0, expectedTrim = 0;
        bool expectedApply = false;
        // The overload without a Q factor, trim limits or drive serves as the reference. The call
        // below passes a Q factor of 4, which must make no difference to a digital type.
        computeMorphTargetCoefficients (type, 0.6, fs, expected, expectedDivisor, expectedApply, expectedTrim);

        auto stage = designedStage();
        // The outputs start at values the design has to replace: a drive of 7 must become 0, a
        // trim of 0 must become 1, and the flag starts as the opposite of what is expected.
        double divisor = 0, trim = 0, drive = 7;
        bool apply = ! expectedApply;
        computeMorphTargetCoefficients (type, 0.6, 4.0, fs, stage, divisor, apply, trim, drive);

        expectSameCoefficients (stage.previous, designedStage().target);
        expectSameCoefficients (stage.target, expected.target);
        EXPECT_EQ (stage.cutoff, expected.cutoff);
        EXPECT_EQ (stage.q, expected.q);
        EXPECT_EQ (divisor, expectedDivisor);
        EXPECT_EQ (apply, expectedApply);
        EXPECT_EQ (trim, 1.0);
        EXPECT_EQ (drive, 0.0);
        expectSameCoefficients (stage.working, designedStage().working); // the block design leaves it
    }
}

TEST (StandardFilterDesign, EqBlockDesignTakesTheSlotWithItsQFactorTrimAndDrive)
{
    for (int type = 4; type < 12; ++type)
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        // The bank counts from 0, so type 4 takes slot 0 and type 11 takes slot 7.
        const auto& slot = getEqSlotBank()[static_cast<size_t> (type - 4)];
        const auto d = designEqSlotBiquad (slot, 0.3, fs, nan, 2.5);

        auto stage = designedStage();
        double divisor = 0, trim = 0, drive = 0;
        bool apply = true;
        computeMorphTargetCoefficients (type, 0.3, 2.5, fs, stage, divisor, apply, trim, drive);

        expectSameCoefficients (stage.previous, designedStage().target);
        expectSameCoefficients (stage.target, d.coefficients());
        EXPECT_EQ (stage.cutoff, d.normalisedFrequency);
        // The Q factor of 2.5 is already part of the coefficients. The stored q is 1, and with a
        // divisor of 1 and the flag off the stage applies no gain correction beyond the trim.
        EXPECT_EQ (stage.q, 1.0);
        EXPECT_EQ (divisor, 1.0);
        EXPECT_FALSE (apply);
        EXPECT_EQ (trim, d.outputGain);
        EXPECT_EQ (drive, d.drive);
    }

    // The built-in "Temple Drum Heel": trim -1.4 dB, drive 0.12.
    auto stage = designedStage();
    double divisor = 0, trim = 0, drive = 0;
    bool apply = true;
    computeMorphTargetCoefficients (7, 0.5, 1.0, fs, stage, divisor, apply, trim, drive);
    // -1.4 dB is 10^(-1.4 / 20), which is about 0.851138.
    EXPECT_NEAR (trim, 0.851138, 5e-7);
    EXPECT_NEAR (drive, 0.12, 1e-7);
}

TEST (StandardFilterDesign, PerSampleDesignWritesOnlyTheWorkingSet)
{
    // Digital: the stored q and cutoff stay the block's, the caller's trim and drive are kept.
    for (int type = 0; type < 4; ++type)
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        auto stage = designedStage();
        double trim = 0.7, drive = 0.3;
        computeFilterCoefficients (type, 0.8, 2.0, fs, stage, trim, drive);
        // The expected design uses the stage's stored q of 3, not the Q factor of 2 passed in, and
        // a cutoff worked out afresh from the control at 0.8.
        expectSameCoefficients (stage.working, designDigitalBiquad (type, digitalCutoff (type, 0.8, fs), 3.0));
        expectSameCoefficients (stage.target, designedStage().target);
        expectSameCoefficients (stage.previous, designedStage().previous);
        EXPECT_EQ (stage.cutoff, 0.25);
        EXPECT_EQ (stage.q, 3.0);
        EXPECT_EQ (trim, 0.7);
        EXPECT_EQ (drive, 0.3);
    }

    // EQ: the slot design at the control, with its frequency, q 1, and its trim and drive.
    auto stage = designedStage();
    double trim = 0.7, drive = 0.3;
    computeFilterCoefficients (9, 0.8, 2.0, fs, stage, trim, drive);
    // Type 9 is slot 5. Unlike the digital types, it uses the Q factor of 2 passed in and
    // overwrites the stored cutoff, q, trim and drive.
    const auto d = designEqSlotBiquad (getEqSlotBank()[5], 0.8, fs, nan, 2.0);
    expectSameCoefficients (stage.working, d.coefficients());
    expectSameCoefficients (stage.target, designedStage().target);
    EXPECT_EQ (stage.cutoff, d.normalisedFrequency);
    EXPECT_EQ (stage.q, 1.0);
    EXPECT_EQ (trim, d.outputGain);
    EXPECT_EQ (drive, d.drive);
}

TEST (StandardFilterStages, EqSlotStageClampsTheSectionAndAppliesTheTrimInsideTheDrive)
{
    BiquadStage stage;
    // The first coefficient of 3 pushes the left input of 0.5 to 1.5, past the clamp. The right
    // input of -0.1 gives only -0.3, which passes unchanged and is halved by the trim to -0.15.
    stage.working = { 3.0, 0.5, 0.1, 0.2, 0.1 };

    // No drive: both analog halves pass, so it is the clamped section and the trim.
    AnalogStage l, r;
    l.prepare (fs);
    r.prepare (fs);
    double left = 0.5, right = -0.1;
    processEqSlotStage (left, right, stage, 0.5, 0.0, l, r);
    EXPECT_EQ (left, 0.5);  // 1.5 clamped to 1, then the trim
    EXPECT_DOUBLE_EQ (right, -0.15);
    // The left state becomes 0.25 - 0.2 = 0.05. It is fed the clamped output of 1 from before the
    // trim. Feeding back the trimmed 0.5 would give 0.15.
    EXPECT_EQ (stage.zL1, 0.5 * 0.5 - 0.2 * 1.0); // the clamped output feeds the states
    EXPECT_EQ (stage.zL2, 0.1 * 0.5 - 0.1 * 1.0);
    EXPECT_EQ (stage.zR1, 0.5 * -0.1 - 0.2 * (3.0 * -0.1));

    // With drive: clipped half, section, trim, saturated half, on each channel's own stage.
    BiquadStage expectedStage;
    expectedStage.working = stage.working = { 0.4, 0.2, 0.1, -0.3, 0.2 };
    // Copied after the first call, so that the reference stages start with the same history as l
    // and r.
    AnalogStage el = l, er = r;
    double eL = 0.3, eR = -0.6;
    eL = el.processClipped (eL, 0.5);
    eR = er.processClipped (eR, 0.5);
    // The trim of 0.8 has to come before the saturated half. Applied after it, the saturation
    // would see a louder signal and the results would differ.
    eL = 0.8 * stepBiquadClamped (expectedStage.working, eL, expectedStage.zL1, expectedStage.zL2);
    eR = 0.8 * stepBiquadClamped (expectedStage.working, eR, expectedStage.zR1, expectedStage.zR2);
    eL = el.processSaturated (eL, 0.5);
    eR = er.processSaturated (eR, 0.5);

    // The first part left values in these states, while expectedStage starts from zero.
    stage.zL1 = stage.zL2 = stage.zR1 = stage.zR2 = 0.0;
    left = 0.3;
    right = -0.6;
    processEqSlotStage (left, right, stage, 0.8, 0.5, l, r);
    EXPECT_EQ (left, eL);
    EXPECT_EQ (right, eR);
    // Equal output does not prove equal state, so one inner value of each channel's stage is
    // compared as well.
    EXPECT_EQ (l.dcState, el.dcState);
    EXPECT_EQ (r.postZ1, er.postZ1);
}

TEST (StandardFilterStages, ProcessFilterBlendsWithItsInputExceptForEqTypes)
{
    struct Row { std::string name; int type; bool eq, analog; };
    const Row rows[] {
        { "digital lowpass", 0, false, false },
        { "analog bandpass", 14, false, true },
        { "EQ slot", 6, true, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        OwnedFilter f (fs);
        FilterSample s;
        s.type = row.type;
        s.enabled = true;
        s.isEq = row.eq;
        s.isAnalog = row.analog;
        s.polesSquared = 0.1;
        s.wet = 0.4;
        s.drive = 0.3;
        s.compensationGain = 1.5;
        s.gainDivisor = 0.9;
        s.applyGainDivisor = true;
        // Analog types run on the SVF state and need no biquad design. For the others, the block
        // design fills only the target, so it is copied to the working set by hand before the
        // sections run. The divisor and the drive used below are those set in s, not the ones this
        // design returns.
        if (! row.analog)
        {
            double divisor, trim, drive;
            bool apply;
            computeMorphTargetCoefficients (row.type, 0.5, 1.0, fs, f.stages[0], divisor, apply, trim, drive);
            f.stages[0].working = f.stages[0].target;
            spreadFirstStageDesign (f.stages);
        }

        // Both filters carry state from sample to sample, so the copy has to be taken before
        // either of them runs.
        OwnedFilter reference = f;
        double eL = 0.25, eR = -0.125;
        runFilterSections (eL, eR, reference.records(), s, 0.04);
        eL *= 1.5;
        eR *= 1.5;
        if (! row.eq)
        {
            // The compensation gain of 1.5 belongs to the wet path alone. The dry share of 0.6 is
            // the untouched input, so compensating after the blend would also raise the dry
            // signal. An EQ type skips this step, and its wet value of 0.4 has no effect.
            eL = 0.4 * eL + 0.6 * 0.25;
            eR = 0.4 * eR + 0.6 * -0.125;
        }

        double left = 0.25, right = -0.125;
        processFilter (left, right, f.records(), s, 0.04);
        EXPECT_DOUBLE_EQ (left, eL);
        EXPECT_DOUBLE_EQ (right, eR);
    }
}

TEST (StandardFilterStages, RunnerPicksTheSectionsOfTheFilterClass)
{
    OwnedFilter f, reference;
    FilterSample s;
    s.type = 13;
    s.enabled = s.isAnalog = true;
    s.qScale = 2.0;
    s.polesSquared = 0.5;
    double left = 0.5, right = 0.25, eL = 0.5, eR = 0.25;
    runFilterSections (left, right, f.records(), s, 0.1);
    processAnalogModel (eL, eR, 13, reference.svf.data(), 0.1, 2.0, 0.5);
    EXPECT_EQ (left, eL);
    EXPECT_EQ (right, eR);
    EXPECT_EQ (f.stages[0].zL1, 0.0); // the biquad stages stay alone

    // Back to the defaults, so that the analog flag and the q scale of the first half do not carry
    // over.
    s = FilterSample {};
    s.type = 3;
    s.enabled = true;
    s.polesSquared = 0.6;
    s.gainDivisor = 0.8;
    s.applyGainDivisor = true;
    // All four stages of both filters get the same working set. Their histories match too, as the
    // analog run above left the biquad stages alone.
    for (auto* stages : { &f.stages, &reference.stages })
        for (auto& st : *stages)
            st.working = designDigitalBiquad (3, 0.05, 0.618);
    left = eL = 0.5;
    right = eR = 0.25;
    runFilterSections (left, right, f.records(), s, 0.0);
    double prevL = 0, prevR = 0;
    auto& r = reference.stages;
    processBiquadCascade (eL, eR, prevL, prevR, r[0], r[1], r[2], r[3], 0.8, true, 0.6);
    EXPECT_EQ (left, eL);
    EXPECT_EQ (right, eR);
}

} // namespace
} // namespace jovra
