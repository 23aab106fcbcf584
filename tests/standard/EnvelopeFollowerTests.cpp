/*
 * Drives updateEnvelope one sample at a time and compares it with closed-form values. The fixture
 * owns the follower's state and controls, and step() feeds one stereo sample through them, so a
 * test seeds the state, steps, then checks both the returned value and the state left behind.
 * Peak, RMS and Punch are treated as a target that the envelope approaches by the attack or
 * release coefficient; AR is treated as a triggered one-shot that rises and then falls by itself.
 */
#include "dsp/ControlMappings.h"
#include "dsp/EnvelopeFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

constexpr double rate = 44100.0;

// Default controls: attack 0.2, release 0.35, sensitivity 0.55 (gain 1.68179), linear shape.
struct EnvelopeFollowerFixture : ::testing::Test
{
    EnvelopeFollowerState state;
    EnvelopeControls controls;
    // These repeat the default attack and release controls as literals, so a changed default makes
    // the expected values below disagree.
    const double ca = smoothingCoefficient (attackTimeMs (0.2), rate);
    const double cr = smoothingCoefficient (releaseTimeMs (0.35), rate);

    double step (double left, double right, EnvelopeMode mode)
    {
        return updateEnvelope (state, left, right, mode, controls, rate);
    }
};

TEST_F (EnvelopeFollowerFixture, DetectorTargetsPerMode)
{
    const auto g = sensitivityGain (0.55);

    struct Row { std::string name; EnvelopeMode mode; double left, right, previousPeak, target; };
    // With g = 1.68179 the first row gives sqrt (0.3 * g) = 0.7103. For Punch, 0.1 * g = 0.16818
    // is a rise of 0.11818 over 0.05, so the target is 0.41010 + 1.75 * 0.11818 = 0.6169.
    const Row rows[] {
        { "Peak takes the louder channel", EnvelopeMode::Peak, 0.2, -0.3, 0.0, std::sqrt (0.3 * g) },
        { "Peak is limited to 1", EnvelopeMode::Peak, 0.9, 0.0, 0.0, 1.0 },
        { "RMS of both channels", EnvelopeMode::RMS, 0.3, 0.0, 0.0, std::sqrt (std::sqrt (0.045) * g) },
        { "Punch adds the rise", EnvelopeMode::Punch, 0.1, 0.0, 0.05, std::sqrt (0.1 * g) + 1.75 * (0.1 * g - 0.05) },
        { "Punch ignores a fall", EnvelopeMode::Punch, 0.1, 0.0, 0.9, std::sqrt (0.1 * g) },
        { "Punch is limited to 1", EnvelopeMode::Punch, 0.5, 0.0, 0.0, 1.0 },
        { "unknown mode acts as Peak", static_cast<EnvelopeMode> (9), 0.2, 0.0, 0.0, std::sqrt (0.2 * g) },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        state = {};
        state.previousPeak = row.previousPeak;

        // Rising from 0 the envelope moves by the attack coefficient.
        EXPECT_NEAR (step (row.left, row.right, row.mode), row.target * (1.0 - ca), 1.0e-12);
        // The stored peak is the louder channel after gain and the limit of 1, in RMS mode too.
        EXPECT_NEAR (state.previousPeak, std::fmin (std::fmax (std::abs (row.left), std::abs (row.right)) * g, 1.0), 1.0e-12);
    }
}

TEST_F (EnvelopeFollowerFixture, SilenceDecaysWithTheReleaseCoefficient)
{
    state.envelope = 0.8;
    double e = 0.0;
    for (int i = 0; i < 1000; ++i)
        e = step (0.0, 0.0, EnvelopeMode::Peak);

    EXPECT_NEAR (state.envelope, 0.8 * std::pow (cr, 1000), 1.0e-12);
    EXPECT_EQ (e, state.envelope); // linear shape
}

TEST_F (EnvelopeFollowerFixture, ReturnsTheShapedEnvelope)
{
    controls.shape = 1.0;
    state.envelope = 0.5;
    const auto e = step (0.1, 0.0, EnvelopeMode::Peak);
    EXPECT_GT (state.envelope, 0.0);
    // Shape 1 raises the envelope to the sixth power on the way out; the state keeps the unshaped
    // value.
    EXPECT_NEAR (e, std::pow (state.envelope, 6.0), 1.0e-15);
}

TEST_F (EnvelopeFollowerFixture, ArClickFiresAttackThenRelease)
{
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ (step (0.0, 0.0, EnvelopeMode::AR), 0.0);

    // One full-scale click: a peak step of 1.0.
    EXPECT_NEAR (step (1.0, 0.0, EnvelopeMode::AR), 1.0 - ca, 1.0e-12);
    EXPECT_TRUE (state.arAttacking);

    // The attack keeps rising through the following silence until it passes 0.995.
    const auto attackSamples = static_cast<int> (std::ceil (std::log (0.005) / std::log (ca)));
    int n = 1;
    while (state.arAttacking && n < 100000)
    {
        step (0.0, 0.0, EnvelopeMode::AR);
        ++n;
    }
    EXPECT_EQ (n, attackSamples);
    EXPECT_GT (state.arLevel, 0.995);
    EXPECT_EQ (state.envelope, state.arLevel);

    const auto top = state.arLevel;
    const auto next = step (0.0, 0.0, EnvelopeMode::AR);
    EXPECT_NEAR (next, top * cr, 1.0e-12);
    for (int i = 0; i < 100000; ++i)
        step (0.0, 0.0, EnvelopeMode::AR);
    EXPECT_LT (state.arLevel, 1.0e-6);
}

TEST_F (EnvelopeFollowerFixture, ArTriggerNeedsALoudEnoughRise)
{
    const auto g = sensitivityGain (0.55);

    struct Row { std::string name; double before, after; bool fires; };
    // Dividing by g makes the peak after gain the named number. A rise of 0.04 fires from 0.3
    // while a rise of 0.07 from silence does not, so the level reached counts as well as the rise.
    const Row rows[] {
        { "big rise", 0.0, 0.5 / g, true },
        { "rise of 0.02", 0.3 / g, 0.32 / g, false },
        { "rise to 0.07 only", 0.0, 0.07 / g, false },
        { "rise of 0.04 from 0.3", 0.3 / g, 0.34 / g, true },
        { "fall", 0.5 / g, 0.1 / g, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        state = {};
        step (row.before, 0.0, EnvelopeMode::AR);
        // The first step can itself fire when it jumps from silence, so its flag and level are
        // cleared; previousPeak stays, as the second step's rise is measured from it.
        state.arAttacking = false;
        state.arLevel = 0.0;
        step (row.after, 0.0, EnvelopeMode::AR);
        EXPECT_EQ (state.arAttacking, row.fires);
    }
}

TEST_F (EnvelopeFollowerFixture, NonFiniteInputKeepsTheStateFinite)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();

    for (const auto mode : { EnvelopeMode::Peak, EnvelopeMode::RMS, EnvelopeMode::Punch, EnvelopeMode::AR })
    {
        // Reset per mode but not per input, so a NaN that got into the state would still show at
        // the finite 0.5.
        state = {};
        for (const auto x : { nan, inf, -inf, 0.5 })
        {
            const auto e = step (x, nan, mode);
            EXPECT_TRUE (std::isfinite (e));
            EXPECT_GE (e, 0.0);
            EXPECT_LE (e, 1.0);
        }
        EXPECT_TRUE (std::isfinite (state.envelope) && std::isfinite (state.previousPeak) && std::isfinite (state.arLevel));
    }
}

} // namespace
} // namespace jovra
