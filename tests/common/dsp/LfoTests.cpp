/*
 * Checks the LFO from its speed setting to the modulated value. A speed from 0 to 1 becomes either
 * a free rate in hertz or a row of the divisions table, which the host tempo turns into a rate.
 * That rate over the sample rate is the phase increment, and the sine read at the phase is scaled
 * by depth around a base value. The phase belongs to the caller, who passes it by reference to be
 * advanced in place.
 */
#include "dsp/Lfo.h"
#include "dsp/TempoSync.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace jovra
{
namespace
{

/** A host play head with a chosen answer, counting how often it is asked. */
struct FakePlayHead : juce::AudioPlayHead
{
    bool hasPosition = true;
    bool hasTempo = true;
    double bpm = 120.0;
    mutable int queries = 0;

    // The query is counted before the early return, so a request that gets no position counts too.
    juce::Optional<PositionInfo> getPosition() const override
    {
        ++queries;
        if (! hasPosition)
            return {};

        PositionInfo info;
        if (hasTempo)
            info.setBpm (bpm);
        return info;
    }
};

// Rows run from 0 to 26, so dividing by 26 gives a speed that divisionIndex turns back into the
// same row: row 12 is 0.4615, and 0.4615 * 26 rounds to 12.
float speedForRow (int row)
{
    return static_cast<float> (row) / 26.0f;
}

TEST (Lfo, DivisionsTableRunsPlainDottedTripletFromFourBarsDown)
{
    ASSERT_EQ (divisions.size(), 27u);
    struct Row
    {
        size_t row;
        const char* name;
        double beats;
    };
    // A dotted row has 1.5 times the beats of the plain one and a triplet two thirds of them, as
    // in 16, 24 and 10.667.
    const Row rows[] = {
        { 0, "4/1", 16.0 },     { 1, "4/1D", 24.0 },  { 2, "4/1T", 10.667 }, { 7, "1/1D", 6.0 },
        { 12, "1/4", 1.0 },     { 13, "1/4D", 1.5 },  { 15, "1/8", 0.5 },    { 20, "1/16T", 0.167 },
        { 23, "1/32T", 0.0833 }, { 26, "1/64T", 0.04167 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_STREQ (divisions[row.row].name, row.name);
        // The comparison is exact, so the table must hold the rounded decimals: 10.667 passes,
        // while 32.0 / 3.0 would fail.
        EXPECT_EQ (divisions[row.row].beats, row.beats);
    }
}

TEST (Lfo, SpeedSelectsARowRoundedInSinglePrecision)
{
    struct Row
    {
        const char* name;
        float speed;
        int row;
    };
    // The row is speed * 26 rounded to the nearest: 0.019 gives 0.494 and row 0, 0.02 gives 0.52
    // and row 1. The default 0.25 gives exactly 6.5, which has to go up to 7; rounding halves to
    // even would pick 6.
    const Row rows[] = {
        { "0.019 still rounds to 4/1", 0.019f, 0 },
        { "0.02 rounds up to 4/1D", 0.02f, 1 },
        { "default 0.25 is 1/1D", 0.25f, 7 },
        { "0.5 is 1/4D", 0.5f, 13 },
        { "1.0 is the last row", 1.0f, 26 },
        { "below range clamps to the first row", -0.5f, 0 },
        { "above range clamps to the last row", 1.5f, 26 },
        { "NaN selects the first row", std::numeric_limits<float>::quiet_NaN(), 0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (divisionIndex (row.speed), row.row);
    }
}

TEST (Lfo, RatesFreeAndSynced)
{
    struct Row
    {
        const char* name;
        float speed;
        bool sync;
        double bpm;
        double hz;
    };
    // The free rate is 0.01 * 2000^speed, so 0.5 gives 0.01 * 44.72. The synced rate is bpm / 60 /
    // beats: 90 BPM on 1/8 is 1.5 / 0.5 = 3 Hz. Tempo 0 is taken as it is and yields rate 0,
    // unlike NaN, negative and infinite tempos.
    const Row rows[] = {
        { "free at 0: 0.01 Hz", 0.0f, false, 120.0, 0.01 },
        { "free at 0.5: about 0.447 Hz", 0.5f, false, 120.0, 0.01 * std::sqrt (2000.0) },
        { "free at 1: 20 Hz", 1.0f, false, 120.0, 20.0 },
        { "free default 0.25", 0.25f, false, 120.0, 0.0669 },
        { "1/4 at 120 BPM", speedForRow (12), true, 120.0, 2.0 },
        { "4/1 at 120 BPM", 0.0f, true, 120.0, 0.125 },
        { "1/64T at 120 BPM", 1.0f, true, 120.0, 47.996 },
        { "default 0.25 synced: 1/1D", 0.25f, true, 120.0, 1.0 / 3.0 },
        { "1/8 at 90 BPM", speedForRow (15), true, 90.0, 3.0 },
        { "tempo 0 stops the LFO", speedForRow (12), true, 0.0, 0.0 },
        { "NaN tempo counts as 120", speedForRow (12), true, std::numeric_limits<double>::quiet_NaN(), 2.0 },
        { "negative tempo counts as 120", speedForRow (12), true, -90.0, 2.0 },
        { "infinite tempo counts as 120", speedForRow (12), true, std::numeric_limits<double>::infinity(), 2.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // The tolerance is relative because the rates span 0.01 to 48 Hz; the small constant keeps
        // it above zero for the row whose rate is 0.
        const double tolerance = std::abs (row.hz) * 1e-3 + 1e-12;
        const double hz = row.sync ? syncedLfoRateHz (row.speed, row.bpm) : freeLfoRateHz (row.speed);
        EXPECT_NEAR (hz, row.hz, tolerance);

        FakePlayHead host;
        host.bpm = row.bpm;
        EXPECT_NEAR (lfoRateHz (row.speed, row.sync, &host), row.hz, tolerance);
    }

    EXPECT_DOUBLE_EQ (freeLfoRateHz (1.0f), 20.0);
    EXPECT_DOUBLE_EQ (syncedLfoRateHz (speedForRow (15), 90.0), 3.0);
    EXPECT_EQ (lfoRateHz (speedForRow (12), true, nullptr), 2.0);
}

TEST (Lfo, TempoReadFallsBackTo120WhenTheHostHasNoUsableTempo)
{
    struct Row
    {
        const char* name;
        bool hasPlayHead, hasPosition, hasTempo;
        double bpm;
        double expected;
    };
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The rows without a tempo carry bpm 0.0, which would be passed on if it were read, so getting
    // 120 shows that the fallback was taken.
    const Row rows[] = {
        { "no play head", false, false, false, 0.0, 120.0 },
        { "no position", true, false, false, 0.0, 120.0 },
        { "position without tempo", true, true, false, 0.0, 120.0 },
        { "host tempo", true, true, true, 90.0, 90.0 },
        { "tempo 0 is passed on", true, true, true, 0.0, 0.0 },
        { "NaN", true, true, true, nan, 120.0 },
        { "negative", true, true, true, -1.0, 120.0 },
        { "+infinity", true, true, true, inf, 120.0 },
        { "-infinity", true, true, true, -inf, 120.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        FakePlayHead host;
        host.hasPosition = row.hasPosition;
        host.hasTempo = row.hasTempo;
        host.bpm = row.bpm;
        EXPECT_EQ (hostTempoBpm (row.hasPlayHead ? &host : nullptr), row.expected);
    }
}

TEST (Lfo, OnlySyncedLfosAskThePlayHead)
{
    FakePlayHead host;
    lfoRateHz (0.3f, false, &host);
    EXPECT_EQ (host.queries, 0);
    lfoRateHz (0.3f, true, &host);
    EXPECT_EQ (host.queries, 1);
}

TEST (Lfo, NonFiniteHostTempoNeverReachesTheOscillator)
{
    FakePlayHead host;
    host.bpm = std::numeric_limits<double>::quiet_NaN();
    double phase = 0.0;
    // Speed 0.5 is row 13 with 1.5 beats, so the 120 BPM fallback gives 1.333 Hz. If the NaN got
    // through, the first step would already spoil the phase for the steps after it.
    const double increment = lfoRateHz (0.5f, true, &host) / 48000.0;
    for (int n = 0; n < 48000; ++n)
        ASSERT_TRUE (std::isfinite (stepLfo (phase, increment)));
    EXPECT_TRUE (phase >= 0.0 && phase < 1.0);
}

TEST (Lfo, AFiniteButAbsurdHostTempoKeepsThePhaseInItsCycle)
{
    // 1/64T at 1e308 BPM is about 4e307 Hz: each sample spans far more than one cycle, which a
    // single wrap cannot undo, so the phase would climb to infinity and the sine turn NaN.
    FakePlayHead host;
    host.bpm = 1.0e308;
    const double increment = lfoRateHz (1.0f, true, &host) / 48000.0;
    ASSERT_TRUE (std::isfinite (increment));
    ASSERT_GT (increment, 1.0);

    double phase = 0.0;
    for (int n = 0; n < 480000; ++n) // ten seconds
    {
        ASSERT_TRUE (std::isfinite (stepLfo (phase, increment))) << "sample " << n;
        ASSERT_TRUE (phase >= 0.0 && phase < 1.0) << "sample " << n << ", phase " << phase;
    }

    // Below one cycle per sample the single wrap is all that happens; above it the phase keeps
    // its fraction.
    phase = 0.5;
    // 0.5 + 2.25 = 2.75 has to come back as 0.75; subtracting 1 once would leave 1.75.
    stepLfo (phase, 2.25);
    EXPECT_DOUBLE_EQ (phase, 0.75);
}

TEST (Lfo, StepIsASineOfThePhaseBeforeTheAdvanceWithOneWrap)
{
    struct Row
    {
        const char* name;
        double phase, increment;
        double value, nextPhase;
    };
    // The sine is taken at the old phase and the phase moves afterwards, so 0.25 gives 1.0 and
    // then becomes 0.5. A sum of exactly 1 must wrap, since the phase stays below 1.
    const Row rows[] = {
        { "starts at 0, rising", 0.0, 0.25, 0.0, 0.25 },
        { "quarter phase is the peak", 0.25, 0.25, 1.0, 0.5 },
        { "three quarters is the trough", 0.75, 0.1, -1.0, 0.85 },
        { "20 Hz at 48 kHz wraps 0.9999", 0.9999, 20.0 / 48000.0, std::sin (2.0 * 3.141592653589793 * 0.9999),
          0.9999 + 20.0 / 48000.0 - 1.0 },
        { "exactly 1 wraps to 0", 0.75, 0.25, -1.0, 0.0 },
        { "rate 0 stands still", 0.4, 0.0, std::sin (2.0 * 3.141592653589793 * 0.4), 0.4 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        double phase = row.phase;
        EXPECT_NEAR (stepLfo (phase, row.increment), row.value, 1e-12);
        EXPECT_NEAR (phase, row.nextPhase, 1e-12);
    }

    double phase = 0.9999;
    stepLfo (phase, 20.0 / 48000.0);
    EXPECT_NEAR (phase, 0.000316667, 1e-9);
}

TEST (Lfo, DepthSwingsHalfTheRangeAroundTheBase)
{
    struct Row
    {
        const char* name;
        double base, depth, lfo, expected;
    };
    // The result is base + depth * lfo / 2, clamped to 0 to 1: half depth gives 0.5 + 0.25 = 0.75,
    // and a base of 0.9 at full depth reaches 1.4 and is held at 1.
    const Row rows[] = {
        { "full depth at the peak", 0.5, 1.0, 1.0, 1.0 },
        { "full depth at the trough", 0.5, 1.0, -1.0, 0.0 },
        { "half depth", 0.5, 0.5, 1.0, 0.75 },
        { "clamped at the top", 0.9, 1.0, 1.0, 1.0 },
        { "clamped at the bottom", 0.1, 1.0, -1.0, 0.0 },
        { "depth 0 has no effect", 0.5, 0.0, 1.0, 0.5 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_DOUBLE_EQ (applyLfoDepth (row.base, row.depth, row.lfo), row.expected);
    }
}

TEST (Lfo, LinkGivesLfoBTheControlsOfLfoA)
{
    const LfoControls a { 0.4f, 0.5f, true };
    const LfoControls b { 0.9f, 0.0f, false };

    const auto linked = linkedLfoBControls (a, b, true);
    EXPECT_EQ (linked.speed, 0.4f);
    EXPECT_EQ (linked.depth, 0.5f);
    EXPECT_TRUE (linked.sync);
    EXPECT_DOUBLE_EQ (applyLfoDepth (0.5, linked.depth, 1.0), 0.75); // B depth 0, yet modulated by 0.5

    const auto own = linkedLfoBControls (a, b, false);
    EXPECT_EQ (own.speed, 0.9f);
    EXPECT_EQ (own.depth, 0.0f);
    EXPECT_FALSE (own.sync);
}

TEST (Lfo, LinkedLfoBRunsOneIncrementAheadOfA)
{
    const double increment = 2.0 / 44100.0;
    double phaseA = 0.0, phaseB = 0.6; // B's own phase is dropped on the first linked sample
    // The reference is advanced by stepLfo too, so it gathers the same rounding as phaseA. The
    // 30000 samples cover about 1.36 cycles, so a wrap is included.
    double referenceA = 0.0;

    for (int n = 0; n < 30000; ++n)
    {
        const double expectedA = std::sin (2.0 * 3.141592653589793 * referenceA);
        stepLfo (referenceA, increment);
        // The reference has moved by now, so B is expected at the phase A will use on the next
        // sample.
        const double expectedB = std::sin (2.0 * 3.141592653589793 * referenceA);

        const auto v = stepLfoPair (phaseA, phaseB, increment, increment, true);
        ASSERT_DOUBLE_EQ (v.a, expectedA) << "sample " << n;
        ASSERT_DOUBLE_EQ (v.b, expectedB) << "sample " << n;
    }

    // Unlinked, B keeps its own phase.
    double a = 0.0, b = 0.25;
    // B reads the sine at 0.25, its peak, and then moves by its own 0.2 to 0.45, not by A's 0.1.
    const auto v = stepLfoPair (a, b, 0.1, 0.2, false);
    EXPECT_DOUBLE_EQ (v.b, 1.0);
    EXPECT_DOUBLE_EQ (b, 0.45);
}

} // namespace
} // namespace jovra
