/*
 * Checks a state-variable filter's arithmetic against fixed numbers, from the control value up to
 * a stereo pair. A control position and sample rate become a cutoff in Hz and then a stage gain g,
 * which the tests feed to a single stage, to a cascade of up to four and to the stereo entry
 * point. Filter memory lives in state objects owned by the caller, so runs are compared by giving
 * each its own zeroed state and the same samples in the same order.
 */
#include "dsp/CutoffMap.h"
#include "dsp/SvfCascade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST (CutoffMap, MapsTheControlExponentiallyWithinItsLimits)
{
    struct Row { std::string name; double x, rate, hz; };
    // Expected values follow 20 * 1000^x Hz: x = 0.5 gives 20 * 31.6228 = 632.456. The ceiling is
    // the lower of 20000 Hz and 0.45 times the rate; at a rate of 40 it is 18, below the 20 Hz
    // floor, and the ceiling wins.
    const Row rows[] {
        { "bottom", 0.0, 48000.0, 20.0 },
        { "centre at 48 kHz", 0.5, 48000.0, 632.456 },
        { "top at 48 kHz", 1.0, 48000.0, 20000.0 },
        { "top at 44.1 kHz holds 0.45 fs", 1.0, 44100.0, 19845.0 },
        { "above 1 acts as 1", 7.0, 48000.0, 20000.0 },
        { "below 0 acts as 0", -3.0, 48000.0, 20.0 },
        { "NaN acts as 0", nan, 48000.0, 20.0 },
        { "ceiling wins below 44.4 Hz rates", 0.0, 40.0, 18.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (mapCutoffHz (row.x, row.rate), row.hz, 5.0e-4);
    }
}

TEST (SvfCascade, StageGain)
{
    struct Row { std::string name; double x, rate, g; };
    // g is tan (pi * cutoff / rate): the centre gives tan (0.041394) = 0.0414178, and a cutoff
    // held at 0.45 of the rate gives tan (0.45 * pi) = 6.31375.
    const Row rows[] {
        { "centre at 48 kHz", 0.5, 48000.0, 0.0414178 },
        { "top at 44.1 kHz", 1.0, 44100.0, 6.31375 },
        { "zero rate", 0.5, 0.0, 0.0 },
        { "NaN rate", 0.5, nan, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (svfStageGain (row.x, row.rate), row.g, 5.0e-6);
    }
}

TEST (SvfCascade, ModeForFilterType)
{
    struct Row { int type; SvfMode mode; };
    const Row rows[] {
        { 12, SvfMode::Lowpass }, { 13, SvfMode::Highpass }, { 14, SvfMode::Bandpass }, { 15, SvfMode::Notch },
        { 0, SvfMode::Lowpass }, { 3, SvfMode::Lowpass }, { 16, SvfMode::Lowpass }, { -1, SvfMode::Lowpass },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE ("type " + std::to_string (row.type));
        EXPECT_EQ (svfModeForFilterType (row.type), row.mode);
    }
}

TEST (SvfCascade, SingleStageStepResponseAt48k)
{
    struct Row { std::string name; SvfMode mode; double y[3]; };
    // With g = 0.0414178 and k = 1 the first highpass value is 1 / (1 + g * (g + k)) = 0.9586503.
    // Bandpass is g times that, lowpass g times bandpass, and notch is lowpass plus highpass.
    const Row rows[] {
        { "lowpass", SvfMode::Lowpass, { 0.0016445, 0.0080811, 0.0205314 } },
        { "highpass", SvfMode::Highpass, { 0.9586503, 0.8762176, 0.7945671 } },
        { "bandpass", SvfMode::Bandpass, { 0.0397052, 0.1157013, 0.1849015 } },
        { "notch", SvfMode::Notch, { 0.9602948, 0.8842987, 0.8150985 } },
        { "unknown mode acts as lowpass", static_cast<SvfMode> (7), { 0.0016445, 0.0080811, 0.0205314 } },
    };

    const auto g = svfStageGain (0.5, 48000.0);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        SvfStageState s;
        for (const auto expected : row.y)
            EXPECT_NEAR (processSvfStage (1.0, s, row.mode, g, 1.0), expected, 5.0e-8);

        // Each sample sets ic1 to twice the bandpass value minus the old ic1: 0.0794104,
        // 0.1519922, then about 0.217811. ic2 does the same with lowpass. The mode only picks the
        // output, so all rows end in the same state.
        EXPECT_NEAR (s.ic1, 0.2178107, 5.0e-8);
        EXPECT_NEAR (s.ic2, 0.0281896, 5.0e-8);
    }
}

TEST (SvfCascade, StageScreensNonFiniteAndTinyValues)
{
    const auto g = svfStageGain (0.5, 48000.0);

    // Starting from nonzero memory shows that a NaN input also clears the state, so it can't
    // linger in later outputs.
    SvfStageState s { 0.3, 0.2 };
    EXPECT_EQ (processSvfStage (nan, s, SvfMode::Lowpass, g, 1.0), 0.0);
    EXPECT_EQ (s.ic1, 0.0);
    EXPECT_EQ (s.ic2, 0.0);

    // Corrupt or tiny incoming states read as 0: the step response starts afresh.
    SvfStageState corrupt { nan, 1.0e-31 };
    EXPECT_NEAR (processSvfStage (1.0, corrupt, SvfMode::Lowpass, g, 1.0), 0.0016445, 5.0e-8);

    SvfStageState silent;
    EXPECT_EQ (processSvfStage (0.0, silent, SvfMode::Bandpass, g, 1.0), 0.0);
    EXPECT_EQ (silent.ic1, 0.0);

    // Input and state are finite here and g alone is infinite; the output and both integrators
    // must still come back as 0.
    SvfStageState blown { 0.1, 0.1 };
    EXPECT_EQ (processSvfStage (1.0, blown, SvfMode::Highpass, std::numeric_limits<double>::infinity(), 1.0), 0.0);
    EXPECT_EQ (blown.ic1, 0.0);
    EXPECT_EQ (blown.ic2, 0.0);
}

// Runs the cascade for a few samples and returns which stages moved from zero.
std::array<bool, 4> stagesRun (double poles)
{
    SvfCascadeState s;
    const auto g = svfStageGain (0.5, 48000.0);
    for (int i = 0; i < 4; ++i)
        processSvfCascade (1.0, s, SvfMode::Lowpass, g, 1.0, poles);

    // A skipped stage keeps its zeroed state, so a nonzero integrator proves that the stage ran.
    std::array<bool, 4> ran {};
    for (size_t i = 0; i < 4; ++i)
        ran[i] = s.stages[i].ic1 != 0.0 || s.stages[i].ic2 != 0.0;
    return ran;
}

TEST (SvfCascade, PolesSelectTheStagesThatRun)
{
    struct Row { std::string name; double poles; std::array<bool, 4> ran; };
    // P is 4 * poles, and P rounded up, held to 1..4, is the number of stages that run: 0.625
    // gives 2.5, so three. A whole P doesn't start another stage.
    const Row rows[] {
        { "0: stage 1 only", 0.0, { true, false, false, false } },
        { "negative: stage 1 only", -0.5, { true, false, false, false } },
        { "NaN: stage 1 only", nan, { true, false, false, false } },
        { "0.25 (P = 1): stage 1 only", 0.25, { true, false, false, false } },
        { "0.375 (P = 1.5): two stages", 0.375, { true, true, false, false } },
        { "0.5 (P = 2): two stages", 0.5, { true, true, false, false } },
        { "0.625 (P = 2.5): three stages", 0.625, { true, true, true, false } },
        { "1: all four", 1.0, { true, true, true, true } },
        { "above 1: all four", 3.0, { true, true, true, true } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (stagesRun (row.poles), row.ran);
    }
}

TEST (SvfCascade, LastStageIsCrossfadedByItsWeight)
{
    const auto g = svfStageGain (0.5, 48000.0);

    struct Row { std::string name; double poles; int fullStages; double lastWeight; };
    // lastWeight is P minus fullStages: 3.25 is three full stages and a fourth at 0.25, while P =
    // 4 counts as three full ones plus one at weight 1.
    const Row rows[] {
        { "P = 1.5", 0.375, 1, 0.5 },
        { "P = 3.25", 0.8125, 3, 0.25 },
        { "P = 4", 1.0, 3, 1.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        SvfCascadeState cascade;
        std::array<SvfStageState, 4> manual {};

        for (int n = 0; n < 3; ++n)
        {
            auto y = processSvfStage (1.0, manual[0], SvfMode::Lowpass, g, 1.0);
            for (int i = 1; i < row.fullStages; ++i)
                y = processSvfStage (y, manual[(size_t) i], SvfMode::Lowpass, g, 1.0);
            const auto w = row.lastWeight;
            // The last stage, at index fullStages, receives the unweighted signal; the weight
            // applies to its output alone, so its state doesn't depend on w.
            y = w * processSvfStage (y, manual[(size_t) row.fullStages], SvfMode::Lowpass, g, 1.0) + (1.0 - w) * y;

            EXPECT_DOUBLE_EQ (processSvfCascade (1.0, cascade, SvfMode::Lowpass, g, 1.0, row.poles), y);
        }
    }
}

TEST (SvfCascade, TinyOrNonFiniteOutputYieldsZero)
{
    SvfCascadeState s;
    // Highpass would pass about 0.96 of this input, so an exact 0 shows that tiny values are
    // flushed.
    EXPECT_EQ (processSvfCascade (1.0e-40, s, SvfMode::Highpass, 0.04, 1.0, 0.0), 0.0);
    EXPECT_EQ (processSvfCascade (nan, s, SvfMode::Lowpass, 0.04, 1.0, 1.0), 0.0);
}

TEST (SvfCascade, AnalogModelHoldsQWithinItsRange)
{
    const auto g = svfStageGain (0.5, 48000.0);

    struct Row { std::string name; double q, expectedK; };
    // k is 1 / q after q is held to 0.125..8, so 0.01 becomes 0.125 and k = 8.
    const Row rows[] {
        { "q 1", 1.0, 1.0 },
        { "q 0.01 held at 0.125", 0.01, 8.0 },
        { "q 100 held at 8", 100.0, 0.125 },
        { "q 2", 2.0, 0.5 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        SvfCascadeState states[2];
        SvfCascadeState referenceLeft, referenceRight;

        for (int n = 0; n < 3; ++n)
        {
            // The call overwrites both samples, so they are set anew on each pass. Unequal inputs
            // and one reference per side expose swapped or shared channel states.
            double left = 0.7, right = -0.3;
            processAnalogModel (left, right, 14, states, g, row.q, 0.5);
            EXPECT_DOUBLE_EQ (left, processSvfCascade (0.7, referenceLeft, SvfMode::Bandpass, g, row.expectedK, 0.5));
            EXPECT_DOUBLE_EQ (right, processSvfCascade (-0.3, referenceRight, SvfMode::Bandpass, g, row.expectedK, 0.5));
        }
    }
}

TEST (SvfCascade, AnalogModelWithoutStatesLeavesTheSample)
{
    double left = 0.4, right = -0.2;
    processAnalogModel (left, right, 12, nullptr, 0.04, 1.0, 1.0);
    EXPECT_EQ (left, 0.4);
    EXPECT_EQ (right, -0.2);
}

TEST (SvfCascade, LowpassPassesDcAndStaysStableAcrossItsRange)
{
    struct Row { std::string name; double x, rate, q, poles; };
    // poles 0.6 gives P = 2.4, a third stage blended at 0.4. Each lowpass stage has unity gain at
    // DC, so the blend settles at the input too.
    const Row rows[] {
        { "centre, one stage", 0.5, 48000.0, 1.0, 0.25 },
        { "top, four stages, high q", 1.0, 44100.0, 8.0, 1.0 },
        { "bottom, four stages, low q", 0.0, 44100.0, 0.125, 1.0 },
        { "top at 22.05 kHz", 1.0, 22050.0, 8.0, 0.6 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        SvfCascadeState states[2];
        const auto g = svfStageGain (row.x, row.rate);
        double left = 0.0, right = 0.0;
        // About 4.5 s at 44100. The slowest row, 20 Hz at q 0.125, has a time constant near 63 ms
        // per stage, so it has long settled.
        for (int i = 0; i < 200000; ++i)
        {
            left = 0.5;
            right = -0.5;
            processAnalogModel (left, right, 12, states, g, row.q, row.poles);
            ASSERT_TRUE (std::isfinite (left) && std::isfinite (right));
        }
        EXPECT_NEAR (left, 0.5, 1.0e-6);
        EXPECT_NEAR (right, -0.5, 1.0e-6);
    }
}

} // namespace
} // namespace jovra
