/*
 * Checks the input and output stages of the signal path. On the way in, near-silent samples are
 * replaced with tiny noise, and gain, a clip and a cutoff-dependent drive are applied. On the way
 * out, processOutputStage subtracts a tracked DC level and runs clip, saturation and output gain
 * along with two lowpasses. It overwrites the left and right samples and updates the DC trackers,
 * which the caller owns. A separate blend mixes dry and wet samples.
 */
#include "BiquadChecks.h"
#include "dsp/InputStage.h"
#include "dsp/OutputStage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jovra
{
namespace
{

TEST (InputStage, DenormalGuardReplacesNearSilenceWithSeedNoise)
{
    struct Row
    {
        const char* name;
        double x;
        std::uint32_t seed;
        double expected;
    };
    // Below 1.18e-23 in magnitude the sample becomes seed * 1.18e-17, which drops its sign. The
    // comparison is strict, so a sample equal to the threshold passes unchanged.
    const Row rows[] = {
        { "zero with seed 2^31 - 1", 0.0, 2147483647u, 2147483647.0 * 1.18e-17 },
        { "tiny negative becomes non-negative noise", -1.0e-24, 0xFFFFFFFFu, 4294967295.0 * 1.18e-17 },
        { "seed 0 gives exact zero", 1.0e-30, 0u, 0.0 },
        { "the threshold itself passes", 1.18e-23, 12345u, 1.18e-23 },
        { "ordinary samples pass", -0.25, 12345u, -0.25 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (denormalGuard (row.x, row.seed), row.expected);
    }

    EXPECT_NEAR (denormalGuard (0.0, 2147483647u), 2.534e-8, 1e-11);
    EXPECT_LT (denormalGuard (0.0, 0xFFFFFFFFu), 5.07e-8);
}

TEST (InputStage, DriveFollowsTheCutoffAfterGainAndClip)
{
    EXPECT_DOUBLE_EQ (driveGain (0.0), 0.1);
    EXPECT_NEAR (driveGain (0.0552765), 0.30519, 1e-5);

    struct Row
    {
        const char* name;
        double x, inputGain, drive, expected;
    };
    // The clip sits between gain and drive: 0.002 * 625 = 1.25 is held at 1 and then scaled to
    // 0.25; without the clip it would be 0.3125.
    const Row rows[] = {
        { "unity gain, drive only", 0.5, 1.0, 0.30519, 0.5 * 0.30519 },
        { "gain 625 clips 0.002 to full scale", 0.002, 625.0, 0.25, 0.25 },
        { "clip is symmetric", -3.0, 1.0, 0.5, -0.5 },
        { "gain 0 silences", 0.7, 0.0, 0.5, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_DOUBLE_EQ (driveInput (row.x, row.inputGain, row.drive), row.expected);
    }
}

TEST (OutputStage, DcCoefficientScalesInverselyWithTheSampleRate)
{
    EXPECT_DOUBLE_EQ (dcCoefficient (44100.0), 0.00069);
    EXPECT_DOUBLE_EQ (dcCoefficient (88200.0), 0.000345);
    EXPECT_DOUBLE_EQ (dcCoefficient (22050.0), 0.00138);
}

TEST (OutputStage, OutputLowpassIsCappedAtPointFourFiveAndKeepsItsState)
{
    struct Row
    {
        const char* name;
        double fs;
        double cutoff;
    };
    // The cutoff is a fraction of the sample rate. At 22.05 kHz, 15500 / 22050 = 0.703 would lie
    // above the Nyquist point of 0.5, so the cap has to apply.
    const Row rows[] = {
        { "44.1 kHz: 15.5 kHz", 44100.0, 15500.0 / 44100.0 },
        { "96 kHz: 15.5 kHz", 96000.0, 15500.0 / 96000.0 },
        { "32 kHz: capped (not 0.484375)", 32000.0, 0.45 },
        { "22.05 kHz: capped", 22050.0, 0.45 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        OutputLowpass lp;
        lp.zL1 = 0.5;
        lp.zR2 = -0.5;
        designOutputLowpass (lp, row.fs);

        EXPECT_DOUBLE_EQ (lp.cutoff, row.cutoff);
        EXPECT_EQ (lp.q, 0.935);
        EXPECT_NEAR (test::magnitudeAt (lp.coefficients, 0.0), 1.0, 1e-12);
        // A second-order lowpass of this kind has a gain equal to its Q at the cutoff, so 0.935
        // checks both at once; 0.5 is the Nyquist frequency, where the gain is zero.
        EXPECT_NEAR (test::magnitudeAt (lp.coefficients, lp.cutoff), 0.935, 1e-9);
        EXPECT_NEAR (test::magnitudeAt (lp.coefficients, 0.5), 0.0, 1e-9);
        EXPECT_TRUE (test::isStable (lp.coefficients));
        EXPECT_EQ (lp.zL1, 0.5);
        EXPECT_EQ (lp.zR2, -0.5);
    }

    OutputLowpass lp;
    designOutputLowpass (lp, 44100.0);
    EXPECT_NEAR (lp.cutoff, 0.351474, 1e-6);
}

// Identity lowpasses leave the samples alone, so a test sees the DC, clip, saturation and gain
// steps by themselves. Passing r = 0 also keeps the DC trackers still.
struct PassThroughChain
{
    OutputLowpass lp1, lp2;
    double dcL = 0.0, dcR = 0.0;

    PassThroughChain()
    {
        lp1.coefficients = lp2.coefficients = BiquadCoefficients {}; // identity
    }

    void process (double r, double& left, double& right, double gain)
    {
        processOutputStage (r, left, right, gain, dcL, dcR, lp1, lp2);
    }
};

TEST (OutputStage, ClipsAndSaturatesBetweenTheLowpasses)
{
    struct Row
    {
        const char* name;
        double in, outputGain, expected;
    };
    // The saturation is x - 0.1768 * x^5: at 1 that is 0.8232, at 0.5 it takes off 0.1768 / 32.
    // The gain comes last and its result is not clipped, hence 8.232.
    const Row rows[] = {
        { "+1.5 clips to 1 and saturates to 0.8232", 1.5, 1.0, 0.8232 },
        { "-1.5 gives -0.8232", -1.5, 1.0, -0.8232 },
        { "0.5 is bent slightly", 0.5, 1.0, 0.5 - 0.1768 / 32.0 },
        { "output gain 10 after the saturation", 1.5, 10.0, 8.232 },
        { "output gain 0 silences", 0.5, 0.0, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        PassThroughChain chain;
        double left = row.in, right = -row.in;
        chain.process (0.0, left, right, row.outputGain);
        EXPECT_DOUBLE_EQ (left, row.expected);
        EXPECT_DOUBLE_EQ (right, -row.expected);
    }
}

TEST (OutputStage, DcTrackerFollowsTheInputAndFlushesTinyStates)
{
    PassThroughChain chain;
    double left = 0.5, right = 0.25;
    chain.process (0.5, left, right, 1.0);
    // The tracker moves first, to 0 + 0.5 * (0.5 - 0) = 0.25, and the new value is subtracted: 0.5
    // - 0.25 = 0.25 goes into the saturation.
    EXPECT_DOUBLE_EQ (chain.dcL, 0.25);
    EXPECT_DOUBLE_EQ (chain.dcR, 0.125);
    EXPECT_DOUBLE_EQ (left, saturate (0.25));

    chain.dcL = 1.0e-38; // below the flush threshold: cleared before the update
    chain.dcR = 1.0e-36; // above it: decays normally
    left = right = 0.0;
    chain.process (0.5, left, right, 1.0);
    EXPECT_EQ (chain.dcL, 0.0);
    EXPECT_DOUBLE_EQ (chain.dcR, 0.5e-36);
}

TEST (OutputStage, RealChainRemovesDcAndPassesTheMidBand)
{
    constexpr double fs = 44100.0;
    OutputLowpass lp1, lp2;
    designOutputLowpass (lp1, fs);
    designOutputLowpass (lp2, fs);
    const double r = dcCoefficient (fs);
    double dcL = 0.0, dcR = 0.0;

    double left = 0.0, right = 0.0;
    // r is 0.00069, so the tracker closes in over about 1450 samples, and five seconds are some
    // 150 times that. The inputs are set again in each pass because the call overwrites them.
    for (int n = 0; n < 5 * 44100; ++n)
    {
        left = 0.3;
        right = -0.3;
        processOutputStage (r, left, right, 1.0, dcL, dcR, lp1, lp2);
    }
    EXPECT_NEAR (left, 0.0, 1e-9);
    EXPECT_NEAR (right, 0.0, 1e-9);
    EXPECT_NEAR (dcL, 0.3, 1e-9);

    // A 1 kHz tone at low level comes through at close to unity.
    double peak = 0.0;
    for (int n = 0; n < 44100; ++n)
    {
        left = right = 0.01 * std::sin (2.0 * 3.141592653589793 * 1000.0 * n / fs);
        processOutputStage (r, left, right, 1.0, dcL, dcR, lp1, lp2);
        // The first half second is left out while the trackers settle from the 0.3 and -0.3 of the
        // run before.
        if (n > 22050)
            peak = std::max (peak, std::abs (left));
    }
    EXPECT_NEAR (peak, 0.01, 0.0005);
}

TEST (OutputStage, DryBlendMixesOnlyBelowFullWet)
{
    struct Row
    {
        const char* name;
        double share, expected;
    };
    // A share of 1.5 would extrapolate to -0.5 * 0.2 + 1.5 * 0.6 = 0.8.
    const Row rows[] = {
        { "a quarter wet", 0.25, 0.75 * 0.2 + 0.25 * 0.6 },
        { "fully dry", 0.0, 0.2 },
        { "fully wet is the wet sample unchanged", 1.0, 0.6 },
        { "above one is skipped, not extrapolated", 1.5, 0.6 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_DOUBLE_EQ (blendWithDry (0.2, 0.6, row.share), row.expected);
    }
}

} // namespace
} // namespace jovra
