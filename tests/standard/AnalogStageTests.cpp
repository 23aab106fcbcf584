/*
 * Pins the numeric behaviour of the denormal noise helper and of the two halves of AnalogStage,
 * the clipped one and the saturated one. Each test builds its own stage and mostly calls prepare
 * first, because the filter coefficients and the DC tracker depend on the sample rate. Expected
 * numbers are either fixed tables or a second copy of the arithmetic run beside the stage. The
 * filter states, the DC state and the noise seed carry over from call to call, so the order of
 * calls within a test matters.
 */
#include "dsp/AnalogStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

TEST (AddDenormalNoise, SeedZeroRestartsFromSeventeenAndAdvancesPerCall)
{
    std::uint32_t seed = 0;

    // The seed moves first and the noise comes from its new value: 4596240 / 2^31 - 1 = -0.99786,
    // times 5.9e-18 gives -5.887e-18. The input of 1e-24 is far below the tolerance, so it doesn't
    // show in the result.
    const auto first = addDenormalNoise (1.0e-24, seed);
    EXPECT_EQ (seed, 4596240u);
    EXPECT_NEAR (first, -5.887e-18, 5.0e-22);

    const auto second = addDenormalNoise (1.0e-24, seed);
    EXPECT_EQ (seed, 1150042706u);
    EXPECT_NEAR (second, -2.740e-18, 5.0e-22);
}

// The limit is inclusive and applies to the magnitude, hence the row at exactly 1.18e-23 and its
// negative twin. An untouched sample must also leave the seed alone, or the noise sequence would
// depend on ordinary audio.
TEST (AddDenormalNoise, SamplesAtOrAboveTheThresholdPassUntouched)
{
    struct Row { std::string name; double x; };
    const Row rows[] {
        { "threshold exactly", 1.18e-23 },
        { "negative threshold", -1.18e-23 },
        { "ordinary sample", 0.25 },
        { "infinity", std::numeric_limits<double>::infinity() },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        std::uint32_t seed = 99;
        EXPECT_EQ (addDenormalNoise (row.x, seed), row.x);
        EXPECT_EQ (seed, 99u);
    }

    std::uint32_t seed = 99;
    // NaN never equals itself, so it can't share the table's EXPECT_EQ and gets its own check.
    EXPECT_TRUE (std::isnan (addDenormalNoise (std::nan (""), seed)));
    EXPECT_EQ (seed, 99u);
}

TEST (AddDenormalNoise, ReplacementStaysWithinItsScale)
{
    std::uint32_t seed = 17;
    for (int i = 0; i < 10000; ++i)
    {
        const auto y = addDenormalNoise (0.0, seed);
        ASSERT_LE (std::abs (y), 5.9e-18);
        // Zero is the value that restarts the sequence from 17, so reaching it in mid-run would
        // cut the noise into a short repeating loop.
        ASSERT_NE (seed, 0u);
    }
}

TEST (AnalogStage, ComputeParamsAt44100)
{
    struct Row { std::string name; double amount, cutoff, compensation, driveGain, inputGain, outputScale; };
    // Three columns follow simple formulas: inputGain is (1 + 2a)^4, so 0.5 gives 2^4 = 16;
    // compensation is 0.7904 + 0.372a; outputScale is 1 - 0.65a. The last rows hold the amount to
    // 0..1, with NaN read as 0.
    const Row rows[] {
        { "amount 0", 0.0, 0.00306872, 0.7904, 0.11139, 1.0, 1.0 },
        { "amount 0.5", 0.5, 0.06373406, 0.9764, 0.33658, 16.0, 0.675 },
        { "amount 1", 1.0, 0.31454449, 1.1624, 1.26759, 81.0, 0.35 },
        { "amount above 1 acts as 1", 3.0, 0.31454449, 1.1624, 1.26759, 81.0, 0.35 },
        { "negative amount acts as 0", -2.0, 0.00306872, 0.7904, 0.11139, 1.0, 1.0 },
        { "NaN amount acts as 0", std::nan (""), 0.00306872, 0.7904, 0.11139, 1.0, 1.0 },
    };

    AnalogStage stage;
    stage.prepare (44100.0);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto p = stage.computeParams (row.amount);
        EXPECT_NEAR (p.cutoff, row.cutoff, 5.0e-9);
        EXPECT_NEAR (p.compensation, row.compensation, 1.0e-12);
        EXPECT_NEAR (p.driveGain, row.driveGain, 5.0e-6);
        EXPECT_NEAR (p.inputGain, row.inputGain, 1.0e-12);
        EXPECT_NEAR (p.outputScale, row.outputScale, 1.0e-12);
    }
}

TEST (AnalogStage, PrepareDesignsTheLowpassPerRate)
{
    struct Row { std::string name; double rate, expectedRate, b0, a1, a2; };
    // The coefficients fit a lowpass near 15.5 kHz whose frequency is held to 0.45 of the rate. At
    // 30 kHz, 15.5 / 30 = 0.517 is over that limit, and so it is at 22.05 kHz, which is why both
    // rows share the same numbers.
    const Row rows[] {
        { "44.1 kHz", 44100.0, 44100.0, 0.55790, 0.83270, 0.39889 },
        { "48 kHz", 48000.0, 48000.0, 0.48739, 0.59784, 0.35171 },
        { "30 kHz holds 0.45", 30000.0, 30000.0, 0.83718, 1.63237, 0.71637 },
        { "22.05 kHz holds 0.45", 22050.0, 22050.0, 0.83718, 1.63237, 0.71637 },
        { "0 acts as 44.1 kHz", 0.0, 44100.0, 0.55790, 0.83270, 0.39889 },
        { "1 acts as 44.1 kHz", 1.0, 44100.0, 0.55790, 0.83270, 0.39889 },
        { "negative acts as 44.1 kHz", -48000.0, 44100.0, 0.55790, 0.83270, 0.39889 },
        { "NaN acts as 44.1 kHz", std::nan (""), 44100.0, 0.55790, 0.83270, 0.39889 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        AnalogStage stage;
        // Dirty values let the checks below tell a real reset from members that merely started at
        // zero. The seed is the exception: prepare has to keep it.
        stage.preZ1 = stage.preZ2 = stage.postZ1 = stage.postZ2 = stage.dcState = 0.5;
        stage.noiseSeed = 1234;
        stage.prepare (row.rate);

        EXPECT_EQ (stage.sampleRate, row.expectedRate);
        EXPECT_DOUBLE_EQ (stage.rateRatio, row.expectedRate / 44100.0);
        // Scaling by 44100 / rate keeps the tracker's time constant the same in seconds: 48 kHz
        // gives 0.00069 * 0.91875 = 0.000634.
        EXPECT_DOUBLE_EQ (stage.dcCoefficient, 0.00069 * 44100.0 / row.expectedRate);
        EXPECT_NEAR (stage.lowpass.b0, row.b0, 5.0e-6);
        EXPECT_DOUBLE_EQ (stage.lowpass.b1, 2.0 * stage.lowpass.b0);
        EXPECT_DOUBLE_EQ (stage.lowpass.b2, stage.lowpass.b0);
        EXPECT_NEAR (stage.lowpass.a1, row.a1, 5.0e-6);
        EXPECT_NEAR (stage.lowpass.a2, row.a2, 5.0e-6);

        EXPECT_EQ (stage.preZ1, 0.0);
        EXPECT_EQ (stage.preZ2, 0.0);
        EXPECT_EQ (stage.postZ1, 0.0);
        EXPECT_EQ (stage.postZ2, 0.0);
        EXPECT_EQ (stage.dcState, 0.0);
        EXPECT_EQ (stage.noiseSeed, 1234u);
    }
}

TEST (AnalogStage, ClippedHalf)
{
    AnalogStage stage;
    stage.prepare (44100.0);

    // At an amount this small the sample must come back bit for bit, even a denormal one, and no
    // noise may be drawn: the seed is still 17.
    EXPECT_EQ (stage.processClipped (0.3, 1.0e-6), 0.3);
    EXPECT_EQ (stage.processClipped (1.0e-30, 1.0e-6), 1.0e-30);
    EXPECT_EQ (stage.processClipped (0.3, std::nan ("")), 0.3);
    EXPECT_EQ (stage.noiseSeed, 17u);

    // Full scale is clipped to 1 by the input gain, then again after the drive gain.
    EXPECT_EQ (stage.processClipped (1.0, 1.0), 1.0);
    // In numbers: 1 * 81 clips to 1, then 1.26759 / 1.1624 = 1.0905 clips to 1 again, and the same
    // holds for the negative side.
    EXPECT_EQ (stage.processClipped (-1.0, 1.0), -1.0);

    // Half drive, small input: 0.01 * 16 = 0.16, then 0.33658 * 0.16 / 0.9764.
    const auto p = stage.computeParams (0.5);
    EXPECT_DOUBLE_EQ (stage.processClipped (0.01, 0.5), p.driveGain * 0.16 / p.compensation);

    // A denormal input is replaced by the stage's own noise, advancing its seed.
    EXPECT_NE (stage.processClipped (1.0e-30, 0.5), 1.0e-30);
    // This is exactly one step on from 17, so none of the earlier calls in this test drew noise.
    EXPECT_EQ (stage.noiseSeed, 4596240u);
}

TEST (AnalogStage, SaturatedHalfBypassesAtTinyAmountsAndIsSilentUnprepared)
{
    AnalogStage fresh;
    EXPECT_EQ (fresh.processSaturated (0.4, 1.0e-6), 0.4);
    // Without prepare a real amount yields exact silence, while the bypass above works even then.
    EXPECT_EQ (fresh.processSaturated (0.4, 0.5), 0.0);
}

TEST (AnalogStage, SaturatedHalfFollowsItsRecurrence)
{
    AnalogStage stage;
    stage.prepare (44100.0);
    const auto amount = 0.7;
    const auto p = stage.computeParams (amount);
    const auto& c = stage.lowpass;

    double d = 0, pre1 = 0, pre2 = 0, post1 = 0, post2 = 0;
    const double inputs[] { 0.9, -0.4, 0.8, 0.95, -1.0, 0.2 };

    // One sample in order: level compensation, DC removal, lowpass, clamp with a fifth-power bend,
    // the same lowpass again. The tracker d is updated before it is subtracted, and each filter
    // has its own pair of states. At the clamp limit the bend gives 1 - 0.7 * 0.1768 = 0.87624.
    for (const auto x : inputs)
    {
        const auto u = x / p.compensation;
        d = (1.0 - stage.dcCoefficient) * d + stage.dcCoefficient * u;
        const auto v = u - d;
        const auto w = c.b0 * v + pre1;
        pre1 = c.b1 * v - c.a1 * w + pre2;
        pre2 = c.b2 * v - c.a2 * w;
        const auto cl = std::clamp (w, -1.0, 1.0);
        const auto s = cl - amount * 0.1768 * std::pow (cl, 5.0);
        const auto y = c.b0 * s + post1;
        post1 = c.b1 * s - c.a1 * y + post2;
        post2 = c.b2 * s - c.a2 * y;

        // The output scale is applied after the second filter and never enters its states.
        EXPECT_NEAR (stage.processSaturated (x, amount), y * p.outputScale, 1.0e-15);
    }

    EXPECT_NEAR (stage.dcState, d, 1.0e-18);
    EXPECT_NEAR (stage.preZ1, pre1, 1.0e-15);
    EXPECT_NEAR (stage.postZ2, post2, 1.0e-15);
}

TEST (AnalogStage, ConstantInputDecaysThroughTheDcTracker)
{
    AnalogStage stage;
    stage.prepare (44100.0);
    const auto amount = 0.3;
    const auto u = 0.5 / stage.computeParams (amount).compensation;

    // The tracker reaches 1 - 1/e of the level after about 1449 samples (1 / 0.00069).
    for (int i = 0; i < 1449; ++i)
        stage.processSaturated (0.5, amount);
    EXPECT_NEAR (stage.dcState / u, 1.0 - std::exp (-1.0), 1.0e-3);

    double y = 0.0;
    for (int i = 0; i < 20000; ++i)
        y = stage.processSaturated (0.5, amount);
    // After 21449 samples in total the remaining offset is about u * exp(-14.8), near 2e-7, well
    // inside the bound.
    EXPECT_LT (std::abs (y), 1.0e-5);
}

TEST (AnalogStage, NonFiniteSampleDoesNotPoisonTheStates)
{
    AnalogStage stage;
    stage.prepare (48000.0);
    stage.processSaturated (0.5, 0.5);

    // The bad sample may come out as it is, but it mustn't stay in the recursive states, where it
    // would spoil all later output.
    EXPECT_FALSE (std::isfinite (stage.processSaturated (std::nan (""), 0.5)));
    EXPECT_TRUE (std::isfinite (stage.dcState));
    EXPECT_TRUE (std::isfinite (stage.preZ1) && std::isfinite (stage.preZ2));
    EXPECT_TRUE (std::isfinite (stage.postZ1) && std::isfinite (stage.postZ2));
    EXPECT_TRUE (std::isfinite (stage.processSaturated (0.5, 0.5)));

    stage.processSaturated (std::numeric_limits<double>::infinity(), 0.5);
    EXPECT_TRUE (std::isfinite (stage.processSaturated (0.5, 0.5)));
}

TEST (AnalogStage, FullScaleNoiseStaysBounded)
{
    struct Row { std::string name; double rate; };
    const Row rows[] { { "22.05 kHz", 22050.0 }, { "44.1 kHz", 44100.0 }, { "192 kHz", 192000.0 } };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        AnalogStage stage;
        stage.prepare (row.rate);
        std::uint32_t s = 1;
        for (int i = 0; i < 20000; ++i)
        {
            s = s * 1664525u + 1013904223u;
            // The shift leaves 31 bits, so the product lies in 0..2 and x in -1..1 with 1 itself
            // excluded. The first draw, 1015568748, gives 507784374 / 2^30 - 1 = -0.5271.
            const auto x = (s >> 1) * (1.0 / 1073741824.0) - 1.0;
            const auto y = stage.processSaturated (stage.processClipped (x, 1.0), 1.0);
            ASSERT_TRUE (std::isfinite (y));
            ASSERT_LT (std::abs (y), 2.0);
        }
    }
}

} // namespace
} // namespace jovra
