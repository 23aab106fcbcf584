/*
 * Pins the loudness compensation to recorded numbers and checks when it measures again. The probe
 * noise is tested first, for its exact samples and its repeatability. The gain tests then call
 * measureCompensationGain directly, for single values, for its limits and for settings where it
 * must not measure or must reach a limit. The last two tests go through updateCompensationGain,
 * which keeps the last measured setting in a CompensationRecord and compares each new setting with
 * it. They take a direct measurement as the expected value.
 */
#include "dsp/LoudnessCompensation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

constexpr double fs = 44100.0;

TEST (ProbeNoise, FirstSamplesPerType)
{
    struct Row { int type; double w[5]; };
    const Row rows[] {
        { 0, { -0.0862315, 0.1390274, -0.0836305, -0.0470920, 0.1131845 } },
        { 4, { -0.0632650, -0.1640336, -0.0819227, 0.0056032, -0.1060379 } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE ("type " + std::to_string (row.type));
        ProbeNoise noise (row.type);
        // The table holds seven decimals, so the tolerance is half a unit in the last one.
        for (const double expected : row.w)
            EXPECT_NEAR (noise.next(), expected, 5e-8);
    }
}

TEST (ProbeNoise, IsSoftAndTheSameEveryTime)
{
    // Two generators of one type must agree to the last bit. Type 10 only has to differ from type
    // 9 in at least one sample of the whole probe.
    ProbeNoise a (9), b (9), other (10);
    bool differs = false;
    for (int i = 0; i < compensationProbeLength; ++i)
    {
        const double w = a.next();
        EXPECT_EQ (w, b.next());
        EXPECT_LE (std::abs (w), 0.35);
        differs = differs || w != other.next();
    }
    EXPECT_TRUE (differs);
}

TEST (LoudnessCompensation, MeasuredGainsOfOneStageAtTheCentre)
{
    struct Row { std::string name; int type; double gain; };
    const Row rows[] {
        { "lowpass", 0, 1.3526 },      { "highpass", 1, 0.9962 },      { "bandpass", 2, 1.1847 },
        { "notch", 3, 0.8491 },        { "Analog LP", 12, 1.4387 },    { "Analog HP", 13, 0.9941 },
        { "Analog BP, held at +6 dB", 14, 2.0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // The tolerance is half a unit in the fourth decimal of the table. The last row sits on
        // the upper limit itself, since a factor of 2 is about +6 dB.
        EXPECT_NEAR (measureCompensationGain (row.type, true, 0.5, 1.0, 0.25, fs), row.gain, 5e-5);
    }
}

TEST (LoudnessCompensation, EveryTypeMeasuresWithinSixDecibelsAndRepeatably)
{
    // Covers 16 types at three frequencies and two Q factors, 96 settings in all, including both
    // ends of the frequency control.
    for (int type = 0; type < 16; ++type)
        for (const double x : { 0.0, 0.5, 1.0 })
            for (const double q : { 0.125, 8.0 })
            {
                SCOPED_TRACE ("type " + std::to_string (type) + ", x " + std::to_string (x) + ", q "
                              + std::to_string (q));
                const double gain = measureCompensationGain (type, true, x, q, 1.0, fs);
                EXPECT_GE (gain, 0.5);
                EXPECT_LE (gain, 2.0);
                // Compared exactly: state carried over from one measurement to the next would show
                // here as a different second result.
                EXPECT_EQ (gain, measureCompensationGain (type, true, x, q, 1.0, fs));
            }
}

TEST (LoudnessCompensation, DisabledFilterAndSilentProbe)
{
    EXPECT_EQ (measureCompensationGain (0, false, 0.5, 1.0, 0.25, fs), 1.0);
    // Type 14 measures 2.0 at this very setting when it is enabled, so a result of 1 can only come
    // from the enabled flag.
    EXPECT_EQ (measureCompensationGain (14, false, 0.5, 1.0, 0.25, fs), 1.0);

    // At a rate of 0 the SVF's stage gain is 0, so its lowpass passes nothing: the ratio is
    // the input's energy over the floor, far past the limit.
    EXPECT_EQ (measureCompensationGain (12, true, 0.5, 1.0, 0.25, 0.0), 2.0);
}

TEST (LoudnessCompensation, EqTypesAnswerToTheSlotAndItsQFactor)
{
    // The probe runs the slot's drive and trim; a different Q factor is a different filter.
    const double neutral = measureCompensationGain (4, true, 0.5, 1.0, 0.25, fs);
    const double sharp = measureCompensationGain (4, true, 0.5, 8.0, 0.25, fs);
    // Strictly inside the limits, so the inequalities below compare real measurements. Two
    // different filters held at the same limit would give equal gains.
    EXPECT_GT (neutral, 0.5);
    EXPECT_LT (neutral, 2.0);
    EXPECT_NE (neutral, sharp);
    EXPECT_NE (neutral, measureCompensationGain (5, true, 0.5, 1.0, 0.25, fs));
}

/** Which of two calls measured: an unchanged setting returns the current value it was given. */
constexpr double sentinel = 123.0;

TEST (LoudnessCompensation, ChangeTestAroundTheMeasurement)
{
    CompensationRecord record;
    // This is the setting of the lowpass row in the gain table, so the same 1.3526 must come back
    // instead of the sentinel.
    const double first = updateCompensationGain (record, 0, true, 0.5, 1.0, 0.25, sentinel, fs);
    EXPECT_NEAR (first, 1.3526, 5e-5); // the -1 record never matches
    EXPECT_EQ (record.lastType, 0);
    EXPECT_TRUE (record.lastEnabled);
    EXPECT_EQ (record.lastFrequency, 0.5);
    EXPECT_EQ (record.lastQ, 1.0);
    EXPECT_EQ (record.lastPoles, 0.25);

    struct Row { std::string name; int type; bool enabled; double x, q, poles; bool measures; };
    // The rows bracket each limit from both sides: about 0.01 for the frequency, 0.02 for the Q
    // factor and the pole value. The Q factor is tried upwards at 1.019 and downwards at 0.979, so
    // the distance has to be absolute. A NaN makes every ordered comparison false, so its distance
    // never counts as past the limit.
    const Row rows[] {
        { "same setting", 0, true, 0.5, 1.0, 0.25, false },
        { "frequency 0.009 away", 0, true, 0.509, 1.0, 0.25, false },
        { "frequency 0.011 away", 0, true, 0.511, 1.0, 0.25, true },
        { "Q factor 0.019 away", 0, true, 0.5, 1.019, 0.25, false },
        { "Q factor 0.021 away", 0, true, 0.5, 0.979, 0.25, true },
        { "pole value 0.019 away", 0, true, 0.5, 1.0, 0.269, false },
        { "pole value 0.021 away", 0, true, 0.5, 1.0, 0.229, true },
        { "type only", 1, true, 0.5, 1.0, 0.25, true },
        { "switched off", 0, false, 0.5, 1.0, 0.25, true },
        { "a NaN frequency counts as unmoved", 0, true, std::numeric_limits<double>::quiet_NaN(), 1.0, 0.25, false },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // Each row starts from its own copy, because a call that measures overwrites the stored
        // setting and the next row's distances would then be taken from there.
        auto r = record;
        const double gain = updateCompensationGain (r, row.type, row.enabled, row.x, row.q, row.poles, sentinel, fs);
        if (row.measures)
        {
            EXPECT_EQ (gain, measureCompensationGain (row.type, row.enabled, row.x, row.q, row.poles, fs));
            EXPECT_EQ (r.lastType, row.type);
            EXPECT_EQ (r.lastEnabled, row.enabled);
        }
        else
        {
            // The sentinel lies far outside the range of 0.5 to 2, so no measurement can be
            // mistaken for it.
            EXPECT_EQ (gain, sentinel);
            // A small move must leave the stored setting alone, and the NaN must not get into the
            // record.
            EXPECT_EQ (r.lastFrequency, 0.5);
        }
    }
}

TEST (LoudnessCompensation, SlowDriftsMeasureOnceTheyAddUp)
{
    CompensationRecord record;
    updateCompensationGain (record, 0, true, 0.5, 1.0, 0.25, sentinel, fs);

    // If the record followed every call, each step would be only 0.004 from the one before, and
    // the count would stay at 0.
    int measurements = 0;
    for (int step = 1; step <= 6; ++step)
        if (updateCompensationGain (record, 0, true, 0.5 + 0.004 * step, 1.0, 0.25, sentinel, fs) != sentinel)
            ++measurements;

    // 0.504, 0.508 stay; 0.512 measures; 0.516, 0.520 stay (from 0.512); 0.524 measures.
    EXPECT_EQ (measurements, 2);
    EXPECT_DOUBLE_EQ (record.lastFrequency, 0.524);
}

} // namespace
} // namespace jovra
