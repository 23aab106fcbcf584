/*
 * These tests push stereo samples through a chain of four biquad stages and check the stage
 * weights, the divisions, the clamp and the filter memory. The pole control arrives as
 * polesSquared; four times that value is the S of the row names, which sets how many stages run
 * and how far the last one is blended in. A small wrapper keeps the stages and the previous-stage
 * outputs together, so state carries over from one call to the next.
 */
#include "dsp/BiquadCascade.h"

#include <gtest/gtest.h>

#include <array>

namespace jovra
{
namespace
{

TEST (BiquadCascade, StageWeightsFollowThePoleControl)
{
    struct Row
    {
        const char* name;
        double polesSquared;
        double c2, c3, c4;
    };
    // Each weight is S minus the number of stages before it, held to 0..1. For 0.8125, S = 3.25,
    // so the weights are 1, 1 and 3.25 - 3 = 0.25.
    const Row rows[] = {
        { "S = 0.4: first stage alone", 0.1, 0.0, 0.0, 0.0 },
        { "S = 1 (default): stage 2 weight 0", 0.25, 0.0, 0.0, 0.0 },
        { "S = 1.5: stage 2 half", 0.375, 0.5, 0.0, 0.0 },
        { "S = 2.5: stage 3 half", 0.625, 1.0, 0.5, 0.0 },
        { "S = 3.25: stage 4 a quarter", 0.8125, 1.0, 1.0, 0.25 },
        { "S = 4: four full stages", 1.0, 1.0, 1.0, 1.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto w = cascadeWeights (row.polesSquared);
        EXPECT_DOUBLE_EQ (w.stage2, row.c2);
        EXPECT_DOUBLE_EQ (w.stage3, row.c3);
        EXPECT_DOUBLE_EQ (w.stage4, row.c4);
    }
}

struct Cascade
{
    std::array<BiquadStage, 4> stages;
    // Handed to the call along with the stages; the resume test reads prevL afterwards as the
    // output of stage 3.
    double prevL = 0.0, prevR = 0.0;

    explicit Cascade (BiquadCoefficients c)
    {
        for (auto& s : stages)
            s.working = c;
    }

    void process (double& left, double& right, double divisor, bool apply, double polesSquared)
    {
        processBiquadCascade (left, right, prevL, prevR, stages[0], stages[1], stages[2], stages[3],
                              divisor, apply, polesSquared);
    }
};

TEST (BiquadCascade, DividesBeforeEachRunningStageAndOnceAfterAndBlendsWithTheUndividedPrevious)
{
    // Pure-gain stages (b0) with a b1 that leaves a trace in the state of every stage that ran.
    struct Row
    {
        const char* name;
        double b0;
        double divisor;
        bool apply;
        double polesSquared;
        double input;
        double expected;
        int stagesRun;
    };
    const Row rows[] = {
        // 0.4 / 0.8 through a unity stage, then / 0.8 again
        { "first stage alone with divisor 0.8", 1.0, 0.8, true, 0.25, 0.4, 0.625, 1 },
        { "divisor flag off ignores the divisor", 1.0, 0.8, false, 0.25, 0.4, 0.4, 1 },
        { "S below 1 still runs the first stage only", 0.5, 1.0, false, 0.1, 0.8, 0.4, 1 },
        // 0.4, then 0.5 * 0.2 + 0.5 * 0.4
        { "S = 1.5 blends stage 2 with stage 1", 0.5, 1.0, false, 0.375, 0.8, 0.3, 2 },
        // /2: 0.4 -> 0.2; /2 -> 0.05; /2 -> 0.0125 blended 0.5 with 0.05 -> 0.03125; /2
        { "S = 2.5 blends stage 3 with undivided stage 2", 0.5, 2.0, true, 0.625, 0.8, 0.015625, 3 },
        { "S = 4 runs four full stages", 0.5, 1.0, false, 1.0, 0.8, 0.05, 4 },
        // full scale with b0 = 2: the first stage leaves exactly at the clamp
        { "first stage clamps a full-scale input", 2.0, 1.0, false, 0.25, 1.0, 1.0, 1 },
        { "every stage clamps", 2.0, 1.0, false, 1.0, -0.9, -1.0, 4 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        Cascade cascade ({ row.b0, 0.1, 0.0, 0.0, 0.0 });
        // The right channel carries the negated input, so a clamp on one side only or a mix-up of
        // the channels shows as a wrong value.
        double left = row.input, right = -row.input;
        cascade.process (left, right, row.divisor, row.apply, row.polesSquared);

        EXPECT_DOUBLE_EQ (left, row.expected);
        EXPECT_DOUBLE_EQ (right, -row.expected);

        for (size_t k = 0; k < 4; ++k)
        {
            // A stage with weight 0 must be skipped, not run and mixed in at zero: running it
            // would leave 0.1 times its input in the state.
            const bool ran = static_cast<int> (k) < row.stagesRun;
            EXPECT_EQ (cascade.stages[k].zL1 != 0.0, ran) << "stage " << k + 1;
            EXPECT_EQ (cascade.stages[k].zR1 != 0.0, ran) << "stage " << k + 1;
        }
    }
}

TEST (BiquadCascade, FeedbackUsesTheClampedOutput)
{
    // Left reaches 2 * 1.0 = 2 and is clamped to 1, while right stays at 0.5, so one call covers
    // feedback with and without the clamp.
    Cascade cascade ({ 2.0, 0.0, 0.0, 0.5, 0.25 });
    double left = 1.0, right = 0.25;
    cascade.process (left, right, 1.0, false, 0.25);

    EXPECT_EQ (left, 1.0);
    EXPECT_DOUBLE_EQ (cascade.stages[0].zL1, -0.5);  // -a1 * 1, not -a1 * 2
    EXPECT_DOUBLE_EQ (cascade.stages[0].zL2, -0.25); // -a2 * 1
    EXPECT_DOUBLE_EQ (right, 0.5);
    EXPECT_DOUBLE_EQ (cascade.stages[0].zR1, -0.25);
}

TEST (BiquadCascade, AStageThatStopsKeepsItsStateAndResumesFromIt)
{
    Cascade cascade ({ 0.5, 0.3, 0.2, -0.1, 0.05 });
    double left = 0.7, right = -0.7;
    cascade.process (left, right, 1.0, false, 1.0);
    // Here stage 4 received 0.0875 and gave 0.04375, so zL1 is 0.3 * 0.0875 + 0.1 * 0.04375 =
    // 0.030625, a nonzero value that a reset or a stray run would change.
    const auto stage4 = cascade.stages[3];

    for (int n = 0; n < 8; ++n)
    {
        left = 0.3;
        right = -0.3;
        cascade.process (left, right, 1.0, false, 0.25);
    }

    EXPECT_EQ (cascade.stages[3].zL1, stage4.zL1);
    EXPECT_EQ (cascade.stages[3].zL2, stage4.zL2);
    EXPECT_EQ (cascade.stages[3].zR1, stage4.zR1);
    EXPECT_EQ (cascade.stages[3].zR2, stage4.zR2);

    // Resuming: stage 4 picks its old state up again (y = b0 x + z1).
    const double z1 = cascade.stages[3].zL1;
    left = 0.3;
    right = -0.3;
    // The copy must be taken before the next sample: its stages 1 to 3 then start from the same
    // state as the real chain, and its prevL is the input stage 4 is about to get.
    Cascade reference = cascade;
    reference.process (left, right, 1.0, false, 0.75); // S = 3: stages 1 to 3 only
    left = 0.3;
    right = -0.3;
    cascade.process (left, right, 1.0, false, 1.0);
    EXPECT_DOUBLE_EQ (left, 0.5 * reference.prevL + z1);
}

} // namespace
} // namespace jovra
