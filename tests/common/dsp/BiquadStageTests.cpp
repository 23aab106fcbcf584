/*
 * These tests cover one biquad stage: its zeroed start, the stereo filter step, the blend between
 * two coefficient sets and the copy of a design to another stage. A stage holds three coefficient
 * sets; the blend reads previous and target and writes working, and the filter step runs on
 * working. The filter memory is kept per channel and belongs to the stage, so neither a silenced
 * output nor a copied design may clear it.
 */
#include "dsp/BiquadStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace jovra
{
namespace
{

BiquadStage stageWith (BiquadCoefficients working)
{
    BiquadStage stage;
    stage.working = working;
    return stage;
}

TEST (BiquadStage, StartsAllZeroSoAResetFilterRampsFromSilence)
{
    const BiquadStage stage;
    for (const auto* set : { &stage.working, &stage.previous, &stage.target })
    {
        EXPECT_EQ (set->b0, 0.0);
        EXPECT_EQ (set->b1, 0.0);
        EXPECT_EQ (set->b2, 0.0);
        EXPECT_EQ (set->a1, 0.0);
        EXPECT_EQ (set->a2, 0.0);
    }
    EXPECT_EQ (stage.cutoff, 0.0);
    EXPECT_EQ (stage.q, 0.0);
    EXPECT_EQ (stage.zL1 + stage.zL2 + stage.zR1 + stage.zR2, 0.0);
}

TEST (BiquadStage, StereoStepIsTransposedDirectFormTwoWithIndependentChannels)
{
    // h[0] = b0, h[1] = b1 - a1 h0, h[2] = b2 - a1 h1 - a2 h0
    auto stage = stageWith ({ 0.5, 0.2, 0.1, -0.3, 0.1 });
    // The impulse response worked by hand: 0.2 + 0.3 * 0.5 = 0.35, then 0.1 + 0.3 * 0.35 - 0.1 *
    // 0.5 = 0.155.
    const double expected[] = { 0.5, 0.35, 0.155 };

    for (int n = 0; n < 3; ++n)
    {
        double left = n == 0 ? 1.0 : 0.0;
        // Right is fed silence while left rings, so any leak between the channel states would make
        // it nonzero.
        double right = 0.0;
        processStereoBiquad (left, right, stage, 1.0);
        EXPECT_NEAR (left, expected[n], 1e-15) << "sample " << n;
        EXPECT_EQ (right, 0.0) << "sample " << n;
    }
}

TEST (BiquadStage, StereoStepAppliesGainAndSilencesNonFiniteOutputs)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();

    struct Row
    {
        const char* name;
        BiquadCoefficients c;
        double inL, inR, gain;
        double outL, outR;
    };
    // The check for finite values sees the output after the gain, per channel: a NaN gain silences
    // both sides, while a NaN on the left leaves the right at 0.5 * 0.6 = 0.3. Large finite values
    // pass, so 4 * 0.5 stays 2.
    const Row rows[] = {
        { "unity gain passes the step", { 0.5, 0, 0, 0, 0 }, 0.8, -0.4, 1.0, 0.4, -0.2 },
        { "trim gain scales both channels", { 0.5, 0, 0, 0, 0 }, 0.8, -0.4, 0.5, 0.2, -0.1 },
        { "no clamp on a single stage", { 4.0, 0, 0, 0, 0 }, 0.5, -0.5, 1.0, 2.0, -2.0 },
        { "zero trim silences", { 0.5, 0, 0, 0, 0 }, 0.8, -0.4, 0.0, 0.0, 0.0 },
        { "NaN gain gives silence", { 0.5, 0, 0, 0, 0 }, 0.8, -0.4, nan, 0.0, 0.0 },
        { "infinite output gives silence", { 0.5, 0, 0, 0, 0 }, inf, -inf, 1.0, 0.0, 0.0 },
        { "NaN input gives silence on its channel only", { 0.5, 0, 0, 0, 0 }, nan, 0.6, 1.0, 0.0, 0.3 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto stage = stageWith (row.c);
        double left = row.inL, right = row.inR;
        processStereoBiquad (left, right, stage, row.gain);
        EXPECT_DOUBLE_EQ (left, row.outL);
        EXPECT_DOUBLE_EQ (right, row.outR);
    }
}

TEST (BiquadStage, StereoStepStatesKeepTheRawStepWhenTheOutputIsSilenced)
{
    auto stage = stageWith ({ 1.0, 0.5, 0.0, 0.0, 0.0 });
    double left = 0.8, right = -0.8;
    // The NaN enters through the gain, which touches only the output; the state is built from the
    // step before the gain and stays finite.
    processStereoBiquad (left, right, stage, std::numeric_limits<double>::quiet_NaN());

    EXPECT_EQ (left, 0.0);
    EXPECT_EQ (right, 0.0);
    EXPECT_DOUBLE_EQ (stage.zL1, 0.4); // b1 * x: the state is not cleared with the output
    EXPECT_DOUBLE_EQ (stage.zR1, -0.4);
}

TEST (BiquadStage, InterpolationRunsFromPreviousToTarget)
{
    BiquadStage stage;
    // Every target value lies 4 above its previous value, so one offset fits all five
    // coefficients, and the different starting values expose a swapped pair.
    stage.previous = { 0.0, 1.0, 2.0, 3.0, 4.0 };
    stage.target = { 4.0, 5.0, 6.0, 7.0, 8.0 };

    struct Row
    {
        const char* name;
        double weight;
        double offset; // working = previous + offset, element-wise
    };
    // The weight belongs to the previous set: working = weight * previous + (1 - weight) * target.
    // At 0.75, b0 is 0.75 * 0 + 0.25 * 4 = 1.
    const Row rows[] = {
        { "weight 1 is the previous set", 1.0, 0.0 },
        { "weight 0.75 is a quarter of the way", 0.75, 1.0 },
        { "weight 0 is the target set", 0.0, 4.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        interpolateCoefficients (stage, row.weight);
        EXPECT_DOUBLE_EQ (stage.working.b0, 0.0 + row.offset);
        EXPECT_DOUBLE_EQ (stage.working.b1, 1.0 + row.offset);
        EXPECT_DOUBLE_EQ (stage.working.b2, 2.0 + row.offset);
        EXPECT_DOUBLE_EQ (stage.working.a1, 3.0 + row.offset);
        EXPECT_DOUBLE_EQ (stage.working.a2, 4.0 + row.offset);
    }
}

TEST (BiquadStage, CopyDesignHandsOverCoefficientsButNotState)
{
    auto first = stageWith ({ 0.1, 0.2, 0.3, 0.4, 0.5 });
    first.cutoff = 0.05;
    first.q = 0.7071;
    // The nines mark the target set, which must stay behind: the receiving stage keeps its own
    // zeros there.
    first.target = { 9.0, 9.0, 9.0, 9.0, 9.0 };

    BiquadStage later;
    later.zL1 = 0.25;
    later.zR2 = -0.25;
    copyDesignToStage (first, later);

    EXPECT_EQ (later.cutoff, 0.05);
    EXPECT_EQ (later.q, 0.7071);
    EXPECT_EQ (later.working.a2, 0.5);
    EXPECT_EQ (later.target.b0, 0.0);
    EXPECT_EQ (later.zL1, 0.25);
    EXPECT_EQ (later.zR2, -0.25);
}

} // namespace
} // namespace jovra
