/*
 * Checks the path from an EQ slot to one biquad, from the inside out. The pole radius and the
 * plain peak and shelf designs are compared with numbers and closed-form magnitudes. The stable
 * variants, which lower q and redesign while the poles sit beyond radius 0.999, are compared with
 * the plain ones, and designEqFrameBiquad with the stable ones. Last, designEqSlotBiquad is
 * compared with frame designs and their blend by morph. A fault low in this chain can also fail
 * the tests above it, so start with the first failure.
 */
#include "BiquadChecks.h"
#include "dsp/CutoffMap.h"
#include "dsp/EqBiquadDesign.h"
#include "dsp/EqSlotDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace jovra
{
namespace
{

// Slot members are floats; expected values take the float they hold.
constexpr double asSlotValue (float value) { return value; }

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

using test::expectNearlySameCoefficients;
using test::magnitudeAt;
using test::magnitudeDb;

// Poles are the roots of z^2 + a1 z + a2. For -1.5 and 0.56 they are 0.7 and 0.8, and the larger
// magnitude counts. A complex pair has radius sqrt (a2), so 0.81 gives 0.9 whatever a1 is, as long
// as a1^2 < 4 * a2.
TEST (LargestPoleRadius, RealAndComplexPoles)
{
    struct Row { std::string name; double a1, a2, radius; };
    const Row rows[] {
        { "real 0.7 and 0.8", -1.5, 0.56, 0.8 },
        { "real -0.9 and 0.2", 0.7, -0.18, 0.9 },
        { "double pole 0.5", -1.0, 0.25, 0.5 },
        { "complex pair at 0.9", 0.0, 0.81, 0.9 },
        { "complex pair at 0.95", -1.2, 0.9025, 0.95 },
        { "outside the circle", -2.5, 1.0, 2.0 },
        { "no poles", 0.0, 0.0, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (largestPoleRadius (row.a1, row.a2), row.radius, 1.0e-12);
    }
}

TEST (EqBiquadDesign, PeakAt1kHz)
{
    const auto c = designPeakBiquad (48000.0, 1000.0, 10.0, 1.7);
    EXPECT_NEAR (c.b0, 1.079941, 5.0e-7);
    EXPECT_NEAR (c.b1, -1.909581, 5.0e-7);
    EXPECT_NEAR (c.b2, 0.846117, 5.0e-7);
    // Numerator and denominator of a peak share their middle coefficient.
    EXPECT_DOUBLE_EQ (c.a1, c.b1);
    EXPECT_NEAR (c.a2, 0.926059, 5.0e-7);
    EXPECT_NEAR (magnitudeDb (c, 1000.0, 48000.0), 10.0, 1.0e-9);

    // No redesign needed: the poles sit well inside the limit.
    EXPECT_NEAR (largestPoleRadius (c.a1, c.a2), 0.9623, 5.0e-5);
    expectNearlySameCoefficients (designStablePeakBiquad (48000.0, 1000.0, 10.0, 1.7), c);

    const auto cut = designPeakBiquad (48000.0, 1000.0, -10.0, 1.7);
    EXPECT_NEAR (magnitudeDb (cut, 1000.0, 48000.0), -10.0, 1.0e-9);
}

TEST (EqBiquadDesign, ShelvesTakeTheirSlopeFromQ)
{
    const double sampleRate = 48000.0, hz = 1000.0;

    struct Row { std::string name; bool low; double gainDb, q; };
    const std::vector<Row> rows {
        { "low boost, slope 2", true, 10.0, 2.0 },
        { "low boost, slope 0.5", true, 10.0, 0.5 },
        { "low cut, slope 1", true, -6.0, 1.0 },
        { "high boost, slope 3", false, 9.5, 3.0 },
        { "high cut, slope 0.3", false, -8.5, 0.3 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto c = row.low ? designSlopedLowShelfBiquad (sampleRate, hz, row.gainDb, row.q)
                               : designSlopedHighShelfBiquad (sampleRate, hz, row.gainDb, row.q);
        // A low shelf holds its gain at the bottom and returns to 0 dB at Nyquist; a high shelf
        // does the reverse. 1 mHz serves as the bottom.
        const auto shelfEnd = row.low ? 1.0e-3 : sampleRate / 2.0;
        const auto flatEnd = row.low ? sampleRate / 2.0 : 1.0e-3;
        EXPECT_NEAR (magnitudeDb (c, shelfEnd, sampleRate), row.gainDb, 1.0e-6);
        EXPECT_NEAR (magnitudeDb (c, flatEnd, sampleRate), 0.0, 1.0e-6);

        // At the shelf frequency |H|^2 = ((V - 1)^2 + qV) / q for a boost, its inverse for a cut.
        const auto v = std::pow (10.0, std::abs (row.gainDb) / 20.0);
        // For +10 dB and q 2, v = 3.1623 and v^2 = 10, so (4.6754 + 6.3246) / 2 = 5.5 and the gain
        // at the shelf frequency is 2.345, or 7.4 dB. q thus moves this point while both ends keep
        // their gain.
        const auto boostSquared = ((v - 1.0) * (v - 1.0) + row.q * v) / row.q;
        const auto expected = row.gainDb >= 0.0 ? std::sqrt (boostSquared) : 1.0 / std::sqrt (boostSquared);
        EXPECT_NEAR (magnitudeAt (c, hz, sampleRate), expected, 1.0e-9);
    }
}

TEST (EqBiquadDesign, InputsAreHeldWithinTheirLimits)
{
    struct Row { std::string name; BiquadCoefficients actual, expected; };
    // Both columns come from the same function, one call with the value out of range and one with
    // the limit it should act as, so a row tests the clamping alone. NaN lands on the lower limit
    // for q and frequency but on 0 dB for gain. The top frequency is 0.45 of the rate: 0.45 *
    // 44100 = 19845.
    const std::vector<Row> rows {
        { "peak q below 0.3", designPeakBiquad (48000.0, 800.0, 6.0, 0.1), designPeakBiquad (48000.0, 800.0, 6.0, 0.3) },
        { "peak q above 8", designPeakBiquad (48000.0, 800.0, 6.0, 40.0), designPeakBiquad (48000.0, 800.0, 6.0, 8.0) },
        { "peak NaN q", designPeakBiquad (48000.0, 800.0, 6.0, nan), designPeakBiquad (48000.0, 800.0, 6.0, 0.3) },
        { "peak gain above 18", designPeakBiquad (48000.0, 800.0, 30.0, 1.0), designPeakBiquad (48000.0, 800.0, 18.0, 1.0) },
        { "peak NaN gain", designPeakBiquad (48000.0, 800.0, nan, 1.0), designPeakBiquad (48000.0, 800.0, 0.0, 1.0) },
        { "peak below 20 Hz", designPeakBiquad (48000.0, 5.0, 6.0, 1.0), designPeakBiquad (48000.0, 20.0, 6.0, 1.0) },
        { "peak NaN frequency", designPeakBiquad (48000.0, nan, 6.0, 1.0), designPeakBiquad (48000.0, 20.0, 6.0, 1.0) },
        { "peak above 0.45 fs", designPeakBiquad (44100.0, 30000.0, 6.0, 1.0), designPeakBiquad (44100.0, 19845.0, 6.0, 1.0) },
        { "low shelf slope below 0.3", designSlopedLowShelfBiquad (48000.0, 300.0, 6.0, 0.01), designSlopedLowShelfBiquad (48000.0, 300.0, 6.0, 0.3) },
        { "low shelf gain below -18", designSlopedLowShelfBiquad (48000.0, 300.0, -40.0, 1.0), designSlopedLowShelfBiquad (48000.0, 300.0, -18.0, 1.0) },
        { "high shelf slope above 8", designSlopedHighShelfBiquad (48000.0, 3000.0, 6.0, 12.0), designSlopedHighShelfBiquad (48000.0, 3000.0, 6.0, 8.0) },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        expectNearlySameCoefficients (row.actual, row.expected);
    }
}

TEST (EqBiquadDesign, StabilityLoopLowersQAtLowCentres)
{
    const double sampleRate = 48000.0, hz = 20.0, gainDb = 10.0;

    struct Row { std::string name; double q; int redesigns; double finalQ; bool endsBelowLimit; };
    // A redesign multiplies q by 0.9, at most six times. From 1.5 the path is 1.35, then 1.215,
    // where the radius is within 0.999. From 8 the sixth gives 8 * 0.9^6 = 4.251528 with the poles
    // still beyond the limit, and that design is returned as it is.
    const Row rows[] {
        { "q 8 runs all six redesigns", 8.0, 6, 4.251528, false },
        { "q 2 stops at the fifth", 2.0, 5, 1.18098, true },
        { "q 1.5 stops at the second", 1.5, 2, 1.215, true },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto q = row.q;
        for (int n = 0; n < row.redesigns; ++n)
        {
            const auto before = designPeakBiquad (sampleRate, hz, gainDb, q);
            // The loop goes on just while the limit is exceeded, so the q before a redesign must
            // still be beyond it; otherwise the row's count would be too high.
            EXPECT_GT (largestPoleRadius (before.a1, before.a2), 0.999) << "redesign " << n;
            q = std::max (0.9 * q, 0.3);
        }
        EXPECT_NEAR (q, row.finalQ, 5.0e-7);

        const auto expected = designPeakBiquad (sampleRate, hz, gainDb, q);
        EXPECT_EQ (largestPoleRadius (expected.a1, expected.a2) <= 0.999, row.endsBelowLimit);
        expectNearlySameCoefficients (designStablePeakBiquad (sampleRate, hz, gainDb, row.q), expected);
        // The frame design must take the stable path too. A plain Peak is centred on hz, so the
        // split of 2000 has no effect.
        expectNearlySameCoefficients (designEqFrameBiquad (EqFrameType::Peak, hz, sampleRate, gainDb, row.q, 2000.0), expected);
    }
}

TEST (EqBiquadDesign, ShelfAtTheQFloorKeepsItsFirstDesign)
{
    const auto first = designSlopedLowShelfBiquad (48000.0, 20.0, 10.0, 0.3);
    // The radius is beyond 0.999, but 0.9 * 0.3 = 0.27 is held at 0.3, so a redesign yields the
    // same coefficients.
    EXPECT_NEAR (largestPoleRadius (first.a1, first.a2), 0.99928, 5.0e-6);
    expectNearlySameCoefficients (designStableLowShelfBiquad (48000.0, 20.0, 10.0, 0.3), first);
    expectNearlySameCoefficients (designEqFrameBiquad (EqFrameType::LowShelf, 20.0, 48000.0, 10.0, 0.3, 2000.0), first);
}

TEST (EqBiquadDesign, ShelvesRunTheSameLoop)
{
    // A shelf's poles move outward as its slope falls, so the loop walks q down to its floor
    // and returns the q 0.3 design.
    const auto start = designSlopedHighShelfBiquad (48000.0, 20.0, 10.0, 0.45);
    // From 0.45 the loop passes 0.405, 0.3645 and 0.32805, and the fourth step, 0.295, is held at
    // 0.3, so the floor is reached before the six redesigns run out.
    EXPECT_GT (largestPoleRadius (start.a1, start.a2), 0.999);
    expectNearlySameCoefficients (designStableHighShelfBiquad (48000.0, 20.0, 10.0, 0.45), designSlopedHighShelfBiquad (48000.0, 20.0, 10.0, 0.3));
    expectNearlySameCoefficients (designEqFrameBiquad (EqFrameType::HighShelf, 20.0, 48000.0, 10.0, 0.45, 2000.0),
                                  designSlopedHighShelfBiquad (48000.0, 20.0, 10.0, 0.3));

    const auto steep = designSlopedHighShelfBiquad (48000.0, 20.0, 10.0, 2.0);
    EXPECT_LE (largestPoleRadius (steep.a1, steep.a2), 0.999);
    expectNearlySameCoefficients (designStableHighShelfBiquad (48000.0, 20.0, 10.0, 2.0), steep);
}

TEST (EqSlotDesign, SplitFrequencyPlacesThePeakCentres)
{
    struct Row { std::string name; EqFrameType type; double hz, sampleRate, split, centre; };
    // The centre is the lower of f and the split for LowPeak and the higher for HighPeak, with the
    // split held to 200..12000 Hz and the result to 20 Hz..0.45 of the rate. At 22050 Hz that top
    // is 9922.5, so a split of 12000 ends there although it is itself in range.
    const Row rows[] {
        { "LowPeak at the top holds the split", EqFrameType::LowPeak, 20000.0, 48000.0, 900.0, 900.0 },
        { "LowPeak follows f below the split", EqFrameType::LowPeak, 400.0, 48000.0, 900.0, 400.0 },
        { "LowPeak at the bottom", EqFrameType::LowPeak, 5.0, 48000.0, 900.0, 20.0 },
        { "HighPeak below the split holds it", EqFrameType::HighPeak, 500.0, 48000.0, 2400.0, 2400.0 },
        { "HighPeak follows f above the split", EqFrameType::HighPeak, 8000.0, 48000.0, 2400.0, 8000.0 },
        { "HighPeak split above 0.45 fs, low f", EqFrameType::HighPeak, 20.0, 22050.0, 12000.0, 9922.5 },
        { "HighPeak split above 0.45 fs, top f", EqFrameType::HighPeak, 20000.0, 22050.0, 12000.0, 9922.5 },
        { "split below 200 Hz is held at 200", EqFrameType::LowPeak, 5000.0, 48000.0, 50.0, 200.0 },
        { "split above 12 kHz is held at 12 kHz", EqFrameType::HighPeak, 1000.0, 48000.0, 50000.0, 12000.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        expectNearlySameCoefficients (designEqFrameBiquad (row.type, row.hz, row.sampleRate, 8.5, 1.3, row.split),
                                      designStablePeakBiquad (row.sampleRate, row.centre, 8.5, 1.3));
    }
}

TEST (EqSlotDesign, FrameLimitsAndUnknownTypes)
{
    expectNearlySameCoefficients (designEqFrameBiquad (EqFrameType::Peak, 1000.0, 48000.0, 25.0, 12.0, 2000.0),
                                  designStablePeakBiquad (48000.0, 1000.0, 18.0, 8.0));
    expectNearlySameCoefficients (designEqFrameBiquad (EqFrameType::HighShelf, 30000.0, 48000.0, 6.0, 1.0, 2000.0),
                                  designStableHighShelfBiquad (48000.0, 21600.0, 6.0, 1.0));
    expectNearlySameCoefficients (designEqFrameBiquad (static_cast<EqFrameType> (9), 1000.0, 48000.0, 6.0, 1.0, 2000.0),
                                  BiquadCoefficients {});
}

EqSlot makeSlot (EqFrameType a, float gainA, float resoA, EqFrameType b, float gainB, float resoB)
{
    EqSlot slot;
    slot.frameA = a;
    slot.frameAGainDb = gainA;
    slot.frameAReso = resoA;
    slot.frameB = b;
    slot.frameBGainDb = gainB;
    slot.frameBReso = resoB;
    // The tests below repeat these two numbers, 0.44f and 1800, in their expected values, so they
    // must change together.
    slot.bakedMorph = 0.44f;
    slot.bakedSplitHz = 1800.0f;
    return slot;
}

// Built-in "Temple Drum Heel": LowShelf +10.5 / 1.0 to HighShelf -7 / 0.85, drive 0.12, trim -1.4 dB.
EqSlot templeDrumHeel()
{
    auto slot = makeSlot (EqFrameType::LowShelf, 10.5f, 1.0f, EqFrameType::HighShelf, -7.0f, 0.85f);
    slot.bakedDrive = 0.12f;
    slot.bakedTrimDb = -1.4f;
    return slot;
}

TEST (EqSlotDesign, QScaleShapesTheFrames)
{
    const double sampleRate = 48000.0, x = 0.5;
    const auto f = mapCutoffHz (x, sampleRate);
    const auto peaks = makeSlot (EqFrameType::Peak, 8.0f, 1.45f, EqFrameType::LowPeak, 10.5f, 0.3f);
    const auto shelves = makeSlot (EqFrameType::LowShelf, 9.5f, 0.95f, EqFrameType::HighShelf, -6.0f, 1.0f);

    struct Row { std::string name; EqSlot slot; double morph, qScale; EqFrameType type; double gainDb, q; };
    // Morph 0 or 1 singles out one frame. A peak takes q * qScale^1.5 and keeps its gain: 1.45 *
    // 2.828 = 4.10 at qScale 2. A shelf takes q * sqrt (qScale) and gain * qScale^0.35: at 8 that
    // is 9.5 * 2.07 = 19.7 dB, held at 18, with q 2.69. qScale itself is held to 0.125..8.
    const std::vector<Row> rows {
        { "neutral scale keeps the peak", peaks, 0.0, 1.0, EqFrameType::Peak, 8.0, asSlotValue (1.45f) },
        { "neutral scale keeps the shelf", shelves, 0.0, 1.0, EqFrameType::LowShelf, 9.5, asSlotValue (0.95f) },
        { "peak q times qScale^1.5", peaks, 0.0, 2.0, EqFrameType::Peak, 8.0, asSlotValue (1.45f) * std::pow (2.0, 1.5) },
        { "peak q clamped at 8", peaks, 0.0, 8.0, EqFrameType::Peak, 8.0, 8.0 },
        { "qScale 100 acts as 8", peaks, 0.0, 100.0, EqFrameType::Peak, 8.0, 8.0 },
        { "small peak q clamped at 0.3", peaks, 1.0, 0.125, EqFrameType::LowPeak, 10.5, 0.3 },
        { "shelf at qScale 8 reaches 18 dB", shelves, 0.0, 8.0, EqFrameType::LowShelf, 18.0, asSlotValue (0.95f) * std::sqrt (8.0) },
        { "shelf cut scaled by qScale^0.35", shelves, 1.0, 2.0, EqFrameType::HighShelf, -6.0 * std::pow (2.0, 0.35), std::sqrt (2.0) },
        { "qScale 0.01 acts as 0.125", shelves, 0.0, 0.01, EqFrameType::LowShelf, 9.5 * std::pow (0.125, 0.35), asSlotValue (0.95f) * std::sqrt (0.125) },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto d = designEqSlotBiquad (row.slot, x, sampleRate, row.morph, row.qScale);
        expectNearlySameCoefficients (d.coefficients(), designEqFrameBiquad (row.type, f, sampleRate, row.gainDb, row.q, 1800.0));
    }
}

TEST (EqSlotDesign, MorphBlendsTheFrames)
{
    const double sampleRate = 44100.0, x = 0.3;
    const auto slot = templeDrumHeel();
    const auto f = mapCutoffHz (x, sampleRate);
    // Both frames are designed at the same f and rate; the morph then blends coefficients, not
    // gains or frequencies. The stable region for a1 and a2 is convex, so a blend of two stable
    // sections is stable as well.
    const auto a = designEqFrameBiquad (EqFrameType::LowShelf, f, sampleRate, 10.5, 1.0, 1800.0);
    const auto b = designEqFrameBiquad (EqFrameType::HighShelf, f, sampleRate, -7.0, asSlotValue (0.85f), 1800.0);

    struct Row { std::string name; double morph, t; };
    // A morph that isn't finite falls back to the slot's bakedMorph; other values are held to
    // 0..1. 0.44f widens to 0.4399999976, so a plain 0.44 would miss the few-ulp tolerance of
    // EXPECT_DOUBLE_EQ.
    const Row rows[] {
        { "NaN uses bakedMorph", nan, asSlotValue (0.44f) },
        { "infinity uses bakedMorph", inf, asSlotValue (0.44f) },
        { "0 is frame A", 0.0, 0.0 },
        { "-1 is frame A", -1.0, 0.0 },
        { "1 is frame B", 1.0, 1.0 },
        { "2 is frame B", 2.0, 1.0 },
        { "0.25", 0.25, 0.25 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto d = designEqSlotBiquad (slot, x, sampleRate, row.morph, 1.0);
        EXPECT_DOUBLE_EQ (d.b0, a.b0 + (b.b0 - a.b0) * row.t);
        EXPECT_DOUBLE_EQ (d.b1, a.b1 + (b.b1 - a.b1) * row.t);
        EXPECT_DOUBLE_EQ (d.b2, a.b2 + (b.b2 - a.b2) * row.t);
        EXPECT_DOUBLE_EQ (d.a1, a.a1 + (b.a1 - a.a1) * row.t);
        EXPECT_DOUBLE_EQ (d.a2, a.a2 + (b.a2 - a.a2) * row.t);
    }
}

TEST (EqSlotDesign, TrimDriveAndFrequency)
{
    auto slot = templeDrumHeel();

    const auto d = designEqSlotBiquad (slot, 0.5, 48000.0, nan, 1.0);
    // -1.4 dB is 10^(-0.07) = 0.851138.
    EXPECT_NEAR (d.outputGain, 0.851138, 5.0e-7);
    EXPECT_NEAR (d.drive, 0.12, 1.0e-7);
    // x 0.5 lies at the geometric middle of 20 Hz and 20 kHz, and 632.46 / 48000 = 0.0131762.
    EXPECT_NEAR (d.normalisedFrequency, 0.0131762, 5.0e-8);

    // 20 kHz would be 0.4535 of 44100, above the limit, so the top of the range is held at 0.45.
    EXPECT_NEAR (designEqSlotBiquad (slot, 1.0, 44100.0, nan, 1.0).normalisedFrequency, 0.45, 1.0e-15);
    EXPECT_NEAR (designEqSlotBiquad (slot, 0.0, 44100.0, nan, 1.0).normalisedFrequency, 20.0 / 44100.0, 1.0e-15);

    // No floor on the trim; the drive is held within 0..1.
    slot.bakedTrimDb = -200.0f;
    slot.bakedDrive = 1.5f;
    const auto extreme = designEqSlotBiquad (slot, 0.5, 48000.0, nan, 1.0);
    // 10^(-200 / 20) = 1e-10, so even a very low trim is used as given.
    EXPECT_DOUBLE_EQ (extreme.outputGain, 1.0e-10);
    EXPECT_EQ (extreme.drive, 1.0);

    slot.bakedDrive = -0.5f;
    slot.bakedTrimDb = std::numeric_limits<float>::quiet_NaN();
    const auto corrupt = designEqSlotBiquad (slot, 0.5, 48000.0, nan, 1.0);
    EXPECT_EQ (corrupt.drive, 0.0);
    // A NaN trim counts as 0 dB, so the gain becomes 1 and NaN doesn't reach the output.
    EXPECT_EQ (corrupt.outputGain, 1.0);
}

TEST (EqSlotDesign, DefaultSlotIsAFlatPeak)
{
    const auto d = designEqSlotBiquad (EqSlot {}, 0.4, 48000.0, nan, 1.0);
    // Two frequencies far apart are checked, since 0 dB at one point would not show that the
    // response is flat.
    EXPECT_NEAR (magnitudeDb (d.coefficients(), 100.0, 48000.0), 0.0, 1.0e-9);
    EXPECT_NEAR (magnitudeDb (d.coefficients(), 5000.0, 48000.0), 0.0, 1.0e-9);
    EXPECT_EQ (d.outputGain, 1.0);
    EXPECT_EQ (d.drive, 0.0);
}

TEST (EqSlotDesign, DegenerateRatesNeverYieldNonFiniteSections)
{
    const auto slot = templeDrumHeel();

    // Below about 44.4 Hz the top limit, 0.45 of the rate, falls under the 20 Hz floor; 44 * 0.45
    // = 19.8 sits just past that crossing. Exact values aren't pinned down at these rates, just
    // that they are finite.
    for (const auto rate : { 1.0e-300, 1.0, 10.0, 44.0, 1.0e12, inf })
    {
        SCOPED_TRACE ("rate " + std::to_string (rate));
        for (const auto x : { 0.0, 0.5, 1.0 })
        {
            const auto d = designEqSlotBiquad (slot, x, rate, nan, 8.0);
            EXPECT_TRUE (isFiniteBiquad (d.coefficients()));
            EXPECT_TRUE (std::isfinite (d.normalisedFrequency));
        }
    }

    // With a rate that is zero, negative or NaN there is no frequency to design for: the section
    // is the default one and the frequency a fixed 0.001. Trim and drive still come from the slot,
    // as they don't depend on the rate.
    for (const auto rate : { 0.0, -48000.0, nan })
    {
        SCOPED_TRACE ("rate " + std::to_string (rate));
        const auto d = designEqSlotBiquad (slot, 0.5, rate, nan, 1.0);
        expectNearlySameCoefficients (d.coefficients(), BiquadCoefficients {});
        EXPECT_EQ (d.normalisedFrequency, 0.001);
        EXPECT_NEAR (d.outputGain, 0.851138, 5.0e-7);
        EXPECT_NEAR (d.drive, 0.12, 1.0e-7);
    }
}

} // namespace
} // namespace jovra
