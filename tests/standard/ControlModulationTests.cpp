/*
 * Checks the modulation path in its two steps: an oscillator that returns a sine and moves a
 * caller-owned phase, and a function that applies that value and an envelope to the cutoff and
 * morph controls. A last test covers the yes/no question of whether given settings move the cutoff
 * at all. The steps are tested apart, with LFO and envelope values typed into the tables, so a
 * failure points at one of them.
 */
#include "dsp/ControlModulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

TEST (AdvanceLfo, ReturnsTheSineOfThePhaseBeforeTheAdvance)
{
    struct Row { std::string name; double phase, increment, value, phaseAfter; };
    // The phase wraps into 0..1 with 1 excluded, whatever the size or sign of the step: 0.5 + 2.25
    // = 2.75 leaves 0.75, and 0.1 - 0.3 = -0.2 leaves 0.8. A NaN phase counts as 0 before the
    // step; a NaN increment still returns the sine of the old phase and then resets it to 0.
    const Row rows[] {
        { "start", 0.0, 0.01, 0.0, 0.01 },
        { "quarter", 0.25, 0.01, 1.0, 0.26 },
        { "three quarters", 0.75, 0.01, -1.0, 0.76 },
        { "wraps past 1", 0.9, 0.2, std::sin (2.0 * 3.141592653589793 * 0.9), 0.1 },
        { "lands on 1", 0.5, 0.5, 0.0, 0.0 },
        { "increment above 1 stays in range", 0.5, 2.25, 0.0, 0.75 },
        { "negative increment wraps", 0.1, -0.3, std::sin (2.0 * 3.141592653589793 * 0.1), 0.8 },
        { "NaN phase restarts", std::numeric_limits<double>::quiet_NaN(), 0.1, 0.0, 0.1 },
        { "NaN increment restarts", 0.3, std::numeric_limits<double>::quiet_NaN(), std::sin (2.0 * 3.141592653589793 * 0.3), 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // A copy is needed because advanceLfo changes its argument and the row is const.
        auto phase = row.phase;
        EXPECT_NEAR (advanceLfo (phase, row.increment), row.value, 1.0e-12);
        EXPECT_NEAR (phase, row.phaseAfter, 1.0e-12);
    }
}

TEST (AdvanceLfo, CompletesOneCyclePerPeriod)
{
    double phase = 0.0;
    // 2 Hz at 44.1 kHz takes 22050 calls for one cycle, the length of the loop.
    const auto increment = 2.0 / 44100.0;
    double lowest = 1.0, highest = -1.0;
    for (int i = 0; i < 22050; ++i)
    {
        const auto v = advanceLfo (phase, increment);
        lowest = std::fmin (lowest, v);
        highest = std::fmax (highest, v);
        ASSERT_GE (phase, 0.0);
        ASSERT_LT (phase, 1.0);
    }
    // Rounding over the whole cycle has to end on the 0 side of the wrap; a phase of 0.9999999999
    // would be just as close in angle but fail here.
    EXPECT_NEAR (phase, 0.0, 1.0e-9);
    // The peaks fall halfway between two samples (call 5512.5), which costs only about 1e-8 of the
    // height.
    EXPECT_NEAR (lowest, -1.0, 1.0e-6);
    EXPECT_NEAR (highest, 1.0, 1.0e-6);
}

TEST (ModulateControls, CombinesLfoAndEnvelope)
{
    struct Row
    {
        std::string name;
        double frequency, morph, lfo, envelope;
        ModulationControls controls;
        double cutoff, morphOut;
    };

    // The LFO adds 0.5 * depth * value: 0.4 + 0.5 * 0.5 * 0.5 = 0.525. The envelope then moves the
    // cutoff part of the way to 1 or, for a negative amount, to 0: 0.2 + 0.5 * 0.5 * 0.8 = 0.4.
    // Results are clamped to 0..1. The final flag enables the morph; when it is false, the morph
    // passes through unchanged.
    const Row rows[] {
        { "nothing", 0.4, 0.3, 1.0, 1.0, { 0.0, LfoTarget::cutoff, 0.0, true }, 0.4, 0.3 },
        { "LFO up on the cutoff", 0.4, 0.3, 1.0, 0.0, { 1.0, LfoTarget::cutoff, 0.0, true }, 0.9, 0.3 },
        { "LFO down on the cutoff", 0.4, 0.3, -1.0, 0.0, { 1.0, LfoTarget::cutoff, 0.0, true }, 0.0, 0.3 },
        { "LFO swing clamped at the top", 0.8, 0.3, 1.0, 0.0, { 1.0, LfoTarget::cutoff, 0.0, true }, 1.0, 0.3 },
        { "half depth", 0.4, 0.3, 0.5, 0.0, { 0.5, LfoTarget::cutoff, 0.0, true }, 0.525, 0.3 },
        { "LFO on the morph", 0.4, 0.3, 1.0, 0.0, { 0.4, LfoTarget::morph, 0.0, true }, 0.4, 0.5 },
        { "morph clamped", 0.4, 0.9, 1.0, 0.0, { 1.0, LfoTarget::morph, 0.0, true }, 0.4, 1.0 },
        { "morph skipped while inactive", 0.4, 0.3, 1.0, 0.0, { 1.0, LfoTarget::morph, 0.0, false }, 0.4, 0.3 },
        { "both targets", 0.4, 0.3, -1.0, 0.0, { 0.4, LfoTarget::both, 0.0, true }, 0.2, 0.1 },
        { "unknown target", 0.4, 0.3, 1.0, 0.0, { 1.0, 3, 0.0, true }, 0.4, 0.3 },
        { "tiny envelope amount ignored", 0.4, 0.3, 0.0, 1.0, { 0.0, LfoTarget::cutoff, 0.0005, true }, 0.4, 0.3 },
        { "positive amount pulls toward 1", 0.2, 0.3, 0.0, 0.5, { 0.0, LfoTarget::cutoff, 0.5, true }, 0.4, 0.3 },
        { "negative amount pulls toward 0", 0.8, 0.3, 0.0, 0.5, { 0.0, LfoTarget::cutoff, -0.5, true }, 0.6, 0.3 },
        { "full negative envelope closes", 0.8, 0.3, 0.0, 1.0, { 0.0, LfoTarget::cutoff, -1.0, true }, 0.0, 0.3 },
        { "full positive envelope opens", 0.2, 0.3, 0.0, 1.0, { 0.0, LfoTarget::cutoff, 1.0, true }, 1.0, 0.3 },
        { "envelope never moves the morph", 0.2, 0.3, 0.0, 1.0, { 0.0, LfoTarget::both, 1.0, true }, 1.0, 0.3 },
        // The LFO overshoot is not limited before the envelope acts on it: 1.4 - 0.5 * 1.4.
        { "envelope sees the unclamped LFO sum", 0.9, 0.3, 1.0, 1.0, { 1.0, LfoTarget::cutoff, -0.5, true }, 0.7, 0.3 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto out = modulateControls (row.frequency, row.morph, row.lfo, row.envelope, row.controls);
        EXPECT_NEAR (out.cutoff, row.cutoff, 1.0e-12);
        EXPECT_NEAR (out.morph, row.morphOut, 1.0e-12);
    }
}

TEST (ModulateControls, CutoffModulationForcesRedesign)
{
    struct Row { std::string name; ModulationControls controls; bool redesign; };
    // The answer depends on the settings alone, not on the present LFO or envelope value. The
    // envelope acts on the cutoff whatever the LFO target is, so the last row is true even with
    // the morph selected. The limit for its amount lies between 0.0005 and 0.002, which fits the
    // ignored tiny amount in the test above.
    const Row rows[] {
        { "idle", { 0.0, LfoTarget::cutoff, 0.0, true }, false },
        { "LFO on the cutoff", { 0.1, LfoTarget::cutoff, 0.0, true }, true },
        { "LFO on both", { 0.1, LfoTarget::both, 0.0, true }, true },
        { "LFO on the morph only", { 0.1, LfoTarget::morph, 0.0, true }, false },
        { "unknown target", { 0.1, 3, 0.0, true }, false },
        { "envelope amount 0.0005", { 0.0, LfoTarget::cutoff, 0.0005, true }, false },
        { "envelope amount 0.002", { 0.0, LfoTarget::cutoff, 0.002, true }, true },
        { "negative envelope amount", { 0.0, LfoTarget::morph, -0.5, true }, true },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (modulatesCutoff (row.controls), row.redesign);
    }
}

} // namespace
} // namespace jovra
