/*
 * Tests the equaliser filter design from the bottom up. Single peak and shelf biquads come first,
 * with their limits, frequency mapping and blending; then the frames built from them, each a
 * biquad chosen by type; then whole slots, which blend two frames by a morph amount and add an
 * output gain from a trim in decibels. Later tests pick slots by filter type number and confirm
 * that numbers outside the bank, and unusable rates or controls, still give finite results. Most
 * expectations compare a higher layer with the lower one already tested, so a wrong biquad should
 * be looked for in the first tests.
 */
#include "BiquadChecks.h"
#include "dsp/EqBiquadDesign.h"
#include "dsp/EqSlotDesign.h"
#include "eq/EqSlotBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace jovra
{
namespace
{

using F = EqFrameType;
using test::expectSameCoefficients;
using test::magnitudeDb;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// Leaves out the output gain and normalised frequency, so a slot's filter can be compared with a
// bare biquad.
BiquadCoefficients coefficientsOf (const EqSlotDesign& d)
{
    return { d.b0, d.b1, d.b2, d.a1, d.a2 };
}

// Sets just the frames, morph and trim; the other slot fields keep their defaults.
EqSlot slotWith (F a, F b, float morph, float trimDb = 0.0f)
{
    EqSlot slot;
    slot.frameA = a;
    slot.frameB = b;
    slot.bakedMorph = morph;
    slot.bakedTrimDb = trimDb;
    return slot;
}

TEST (EqBiquadDesign, PeakAt1kHz)
{
    // With alpha = sin (w) / (2 Q), about 0.03839, and a linear gain of 10^(10 / 20), about
    // 3.1623, b0 is (1 + 0.12140) / 1.03839 = 1.079941 and a2 is 0.96161 / 1.03839 = 0.926059.
    const auto c = designPeakBiquad (48000.0, 1000.0, 10.0, 1.7);
    EXPECT_NEAR (c.b0, 1.079941, 5.0e-7);
    EXPECT_NEAR (c.b1, -1.909581, 5.0e-7);
    EXPECT_NEAR (c.b2, 0.846117, 5.0e-7);
    EXPECT_EQ (c.a1, c.b1);
    EXPECT_NEAR (c.a2, 0.926059, 5.0e-7);
    EXPECT_NEAR (magnitudeDb (c, 1000.0, 48000.0), 10.0, 1.0e-9);
}

TEST (EqBiquadDesign, PeakGainAtTheCentreAndItsLimits)
{
    struct Row
    {
        const char* name;
        double gainDb, q;
        double expectedDb;
    };

    // The gain at the centre must not depend on Q, so narrow and wide rows expect the same value;
    // gain itself is held to 18 dB either way.
    const Row rows[] = {
        { "boost, narrow", 10.0, 8.0, 10.0 },
        { "boost, wide", 10.0, 0.3, 10.0 },
        { "cut", -10.0, 1.7, -10.0 },
        { "cut, wide", -6.0, 0.5, -6.0 },
        { "boost limited to 18 dB", 30.0, 1.7, 18.0 },
        { "cut limited to -18 dB", -40.0, 1.7, -18.0 },
        { "Q below 0.3", 10.0, 0.01, 10.0 },
        { "NaN gain reads as 0 dB", nan, 1.7, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (magnitudeDb (designPeakBiquad (48000.0, 2500.0, row.gainDb, row.q), 2500.0, 48000.0),
                     row.expectedDb, 1.0e-9);
    }

    // Q does not show in the centre gain, so its limits of 0.3 and 8 are checked by comparing
    // coefficients. A NaN Q takes the lower limit.
    expectSameCoefficients (designPeakBiquad (48000.0, 1000.0, 10.0, 0.1), designPeakBiquad (48000.0, 1000.0, 10.0, 0.3));
    expectSameCoefficients (designPeakBiquad (48000.0, 1000.0, 10.0, 20.0), designPeakBiquad (48000.0, 1000.0, 10.0, 8.0));
    expectSameCoefficients (designPeakBiquad (48000.0, 1000.0, 10.0, nan), designPeakBiquad (48000.0, 1000.0, 10.0, 0.3));
}

TEST (EqBiquadDesign, ShelfGainsAtZeroAndHalfTheSampleRate)
{
    using Design = std::function<BiquadCoefficients (double fs, double f, double gainDb)>;
    // Wrapping both designers in one function type lets a table row carry the shelf it tests.
    const Design low = designLowShelfBiquad;
    const Design high = designHighShelfBiquad;

    struct Row
    {
        const char* name;
        Design design;
        double gainDb;
        double expectedDcDb, expectedNyquistDb;
    };

    const Row rows[] = {
        { "low shelf +10 dB", low, 10.0, 10.0, 0.0 },
        { "high shelf +10 dB", high, 10.0, 0.0, 10.0 },
        { "low shelf -6 dB", low, -6.0, -6.0, 0.0 },
        { "high shelf -6 dB", high, -6.0, 0.0, -6.0 },
        { "low shelf limited to 18 dB", low, 24.0, 18.0, 0.0 },
        { "high shelf limited to -18 dB", high, -24.0, 0.0, -18.0 },
        { "low shelf 0 dB", low, 0.0, 0.0, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto c = row.design (48000.0, 1000.0, row.gainDb);
        // A low shelf shows its full gain at 0 Hz and none at half the sample rate, here 24000 Hz;
        // a high shelf is the reverse.
        EXPECT_NEAR (magnitudeDb (c, 0.0, 48000.0), row.expectedDcDb, 1.0e-9);
        EXPECT_NEAR (magnitudeDb (c, 24000.0, 48000.0), row.expectedNyquistDb, 1.0e-9);
    }
}

TEST (EqBiquadDesign, FrequencyClampAndCutoffMap)
{
    struct Row
    {
        const char* name;
        std::function<double()> evaluate;
        double expected;
    };

    // The map is 20 * 1000^x, so 0.5 gives about 632.46 Hz. The upper clamp follows the rate: 0.45
    // * 44100 = 19845. NaN falls to the lower limit in both functions.
    const std::vector<Row> rows = {
        { "map 0", [] { return mapCutoffHz (0.0); }, 20.0 },
        { "map 0.5", [] { return mapCutoffHz (0.5); }, 20.0 * std::sqrt (1000.0) },
        { "map 1", [] { return mapCutoffHz (1.0); }, 20000.0 },
        { "map below 0", [] { return mapCutoffHz (-1.0); }, 20.0 },
        { "map above 1", [] { return mapCutoffHz (3.0); }, 20000.0 },
        { "map NaN", [] { return mapCutoffHz (nan); }, 20.0 },
        { "clamp below 20 Hz", [] { return clampEqFrequency (5.0, 48000.0); }, 20.0 },
        { "clamp in range", [] { return clampEqFrequency (1000.0, 48000.0); }, 1000.0 },
        { "clamp at 0.45 fs", [] { return clampEqFrequency (20000.0, 44100.0); }, 19845.0 },
        { "clamp NaN", [] { return clampEqFrequency (nan, 48000.0); }, 20.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (row.evaluate(), row.expected, 1.0e-9);
    }
}

TEST (EqBiquadDesign, BlendAndIdentity)
{
    // The pairs rise, fall or stay equal, so halfway gives 2, 0, 3, 2 and 5.5. Positions outside
    // 0..1 stop at the nearer end, and NaN counts as 0.
    const BiquadCoefficients from { 1.0, 2.0, 3.0, 4.0, 5.0 };
    const BiquadCoefficients to { 3.0, -2.0, 3.0, 0.0, 6.0 };
    expectSameCoefficients (lerpBiquad (from, to, 0.5), { 2.0, 0.0, 3.0, 2.0, 5.5 });
    expectSameCoefficients (lerpBiquad (from, to, -1.0), from);
    expectSameCoefficients (lerpBiquad (from, to, 2.0), to);
    expectSameCoefficients (lerpBiquad (from, to, nan), from);
    expectSameCoefficients (identityBiquad(), { 1.0, 0.0, 0.0, 0.0, 0.0 });

    EXPECT_TRUE (isFiniteBiquad (from));
    // One bad coefficient is enough to reject the set, whichever place it is in.
    EXPECT_FALSE (isFiniteBiquad ({ 1.0, 0.0, 0.0, 0.0, nan }));
    EXPECT_FALSE (isFiniteBiquad ({ 1.0, -inf, 0.0, 0.0, 0.0 }));
}

TEST (EqSlotDesign, FramesAndTheSplitAt2000Hz)
{
    struct Row
    {
        const char* name;
        F type;
        double fs, f;
        double expectedCentre;
    };

    // LowPeak never centres above 2000 Hz and HighPeak never below it, and the usual clamp then
    // applies. At a 4 kHz rate the clamp's upper limit is 1800 Hz, under the split, so HighPeak
    // stays at 1800 for both a low and a high f.
    const Row rows[] = {
        { "LowPeak above the split", F::LowPeak, 48000.0, 5000.0, 2000.0 },
        { "LowPeak below the split", F::LowPeak, 48000.0, 500.0, 500.0 },
        { "LowPeak below 20 Hz", F::LowPeak, 48000.0, 5.0, 20.0 },
        { "HighPeak below the split", F::HighPeak, 48000.0, 500.0, 2000.0 },
        { "HighPeak above the split", F::HighPeak, 48000.0, 5000.0, 5000.0 },
        { "HighPeak above 0.45 fs", F::HighPeak, 48000.0, 23000.0, 21600.0 },
        { "HighPeak at 4 kHz, low f", F::HighPeak, 4000.0, 100.0, 1800.0 },
        { "HighPeak at 4 kHz, high f", F::HighPeak, 4000.0, 3000.0, 1800.0 },
        { "LowPeak at 4 kHz follows f", F::LowPeak, 4000.0, 1000.0, 1000.0 },
        { "LowPeak at 4 kHz up to 1800 Hz", F::LowPeak, 4000.0, 3000.0, 1800.0 },
        { "Peak at f", F::Peak, 48000.0, 5000.0, 5000.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        // Peak frames share a fixed gain of 10 dB and Q of 1.7; only the centre depends on the
        // type.
        expectSameCoefficients (designEqFrameBiquad (row.type, row.f, row.fs),
                                designPeakBiquad (row.fs, row.expectedCentre, 10.0, 1.7));
    }

    expectSameCoefficients (designEqFrameBiquad (F::LowShelf, 700.0, 48000.0), designLowShelfBiquad (48000.0, 700.0, 10.0));
    expectSameCoefficients (designEqFrameBiquad (F::HighShelf, 700.0, 48000.0), designHighShelfBiquad (48000.0, 700.0, 10.0));
    // A value outside the handled types yields the identity, which passes the signal unchanged.
    expectSameCoefficients (designEqFrameBiquad (static_cast<F> (7), 700.0, 48000.0), identityBiquad());
}

TEST (EqSlotDesign, ControlMapsToTheDesignFrequency)
{
    struct Row
    {
        const char* name;
        double x, fs;
        double expectedHz;
    };

    const Row rows[] = {
        { "x 0", 0.0, 48000.0, 20.0 },
        { "x 0.5", 0.5, 48000.0, 20.0 * std::sqrt (1000.0) },
        { "x 1", 1.0, 48000.0, 20000.0 },
        { "x 1 at 44.1 kHz", 1.0, 44100.0, 19845.0 },
        { "x below 0", -0.5, 48000.0, 20.0 },
    };

    // With morph 0 only frame A counts, so the result can be compared with a plain peak.
    const auto slot = slotWith (F::Peak, F::HighShelf, 0.0f);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto d = designEqSlotBiquad (slot, row.x, row.fs);
        // The frequency is reported after clamping, as a fraction of the rate: at 44.1 kHz and x 1
        // it is 19845 / 44100 = 0.45.
        EXPECT_NEAR (d.normalisedFrequency, row.expectedHz / row.fs, 1.0e-15);
        expectSameCoefficients (coefficientsOf (d), designPeakBiquad (row.fs, row.expectedHz, 10.0, 1.7));
    }

    EXPECT_NEAR (designEqSlotBiquad (slot, 0.5, 48000.0).normalisedFrequency, 0.0131762, 5.0e-8);
}

TEST (EqSlotDesign, MorphBlendsTheFrames)
{
    const auto x = 0.5;
    const auto a = designEqFrameBiquad (F::LowShelf, mapCutoffHz (x), 48000.0);
    const auto b = designEqFrameBiquad (F::HighPeak, mapCutoffHz (x), 48000.0);

    expectSameCoefficients (coefficientsOf (designEqSlotBiquad (slotWith (F::LowShelf, F::HighPeak, 0.0f), x, 48000.0)), a);
    // The full morph is compared with a blend at 1.0 instead of frame B itself, since the blend
    // arithmetic may differ from B in the last bits.
    expectSameCoefficients (coefficientsOf (designEqSlotBiquad (slotWith (F::LowShelf, F::HighPeak, 1.0f), x, 48000.0)),
                            lerpBiquad (a, b, 1.0));
    // The slot stores its morph as a float, so the expected blend must widen 0.72f, about
    // 0.72000003; the double 0.72 is a different number.
    expectSameCoefficients (coefficientsOf (designEqSlotBiquad (slotWith (F::LowShelf, F::HighPeak, 0.72f), x, 48000.0)),
                            lerpBiquad (a, b, (double) 0.72f));

    const auto b1 = coefficientsOf (designEqSlotBiquad (slotWith (F::LowShelf, F::HighPeak, 1.0f), x, 48000.0));
    EXPECT_NEAR (b1.b0, b.b0, 1.0e-15);
    EXPECT_NEAR (b1.a2, b.a2, 1.0e-15);
}

TEST (EqSlotDesign, TrimBecomesTheOutputGain)
{
    struct Row
    {
        const char* name;
        float trimDb;
        double expected, tolerance;
    };

    // The gain is 10^(trim / 20), so -0.8 dB gives 0.912011. At -100 dB the formula would give
    // 0.00001, but from there down the result must be exactly 0, hence the zero tolerance.
    const Row rows[] = {
        { "-0.8 dB", -0.8f, 0.912011, 5.0e-7 },
        { "0 dB", 0.0f, 1.0, 0.0 },
        { "+12 dB", 12.0f, std::pow (10.0, 0.6), 1.0e-6 },
        { "-100 dB is silence", -100.0f, 0.0, 0.0 },
        { "below -100 dB", -120.0f, 0.0, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto slot = slotWith (F::Peak, F::Peak, 0.5f, row.trimDb);
        EXPECT_NEAR (designEqSlotBiquad (slot, 0.3, 48000.0).outputGain, row.expected, row.tolerance);
    }
}

TEST (EqSlotDesign, OnlyFramesMorphAndTrimMatter)
{
    const auto base = slotWith (F::LowPeak, F::HighShelf, 0.4f, -0.5f);
    // The copy changes fields the design must ignore. Frame A is a LowPeak, so a design that used
    // the 300 Hz split instead of 2000 would differ at x 0.8, where the control maps to about 5024
    // Hz.
    auto other = base;
    other.uiName = "Other";
    other.frameAGainDb = -12.0f;
    other.frameAReso = 6.0f;
    other.frameBGainDb = 17.0f;
    other.frameBReso = 0.3f;
    other.bakedDrive = 1.0f;
    other.bakedSplitHz = 300.0f;

    for (const auto x : { 0.0, 0.37, 0.8, 1.0 })
    {
        SCOPED_TRACE ("x " + std::to_string (x));
        const auto d1 = designEqSlotBiquad (base, x, 44100.0);
        const auto d2 = designEqSlotBiquad (other, x, 44100.0);
        expectSameCoefficients (coefficientsOf (d1), coefficientsOf (d2));
        EXPECT_EQ (d1.outputGain, d2.outputGain);
        EXPECT_EQ (d1.normalisedFrequency, d2.normalisedFrequency);
    }
}

TEST (EqSlotDesign, FilterTypesSelectBankSlots)
{
    for (int type = 4; type <= 11; ++type)
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        // Types 4 to 11 map to slots 0 to 7, so this offset has to stay in step with the bank's
        // order.
        const auto& slot = getEqSlotBank()[(size_t) (type - 4)];
        const auto d = designEqSlotBiquad (type, 0.62, 48000.0);
        const auto expected = designEqSlotBiquad (slot, 0.62, 48000.0);
        expectSameCoefficients (coefficientsOf (d), coefficientsOf (expected));
        EXPECT_EQ (d.outputGain, expected.outputGain);
        EXPECT_EQ (d.normalisedFrequency, expected.normalisedFrequency);
    }

    // The built-in slot 0 (named "Peak->LowShelf" in the choice list) designs LowPeak to LowShelf.
    if (configuredEqSlotBankFile() == juce::File())
    {
        // The contents are pinned only when no bank file is configured, as the slots may then
        // differ. At x 0.9 the control maps to about 10024 Hz, where LowPeak stays at 2000, so a
        // plain Peak frame would fail here.
        const auto f = mapCutoffHz (0.9);
        const auto expected = lerpBiquad (designEqFrameBiquad (F::LowPeak, f, 48000.0),
                                          designEqFrameBiquad (F::LowShelf, f, 48000.0), (double) 0.72f);
        const auto d = designEqSlotBiquad (4, 0.9, 48000.0);
        expectSameCoefficients (coefficientsOf (d), expected);
        EXPECT_NEAR (d.outputGain, 0.912011, 5.0e-7);
    }
}

TEST (EqSlotDesign, TypesOutsideTheBankGiveTheDefaultDesign)
{
    // The list includes 3 and 12, the nearest numbers on each side of the bank.
    for (const auto type : { -1, 0, 3, 12, 15, 1000 })
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        const auto d = designEqSlotBiquad (type, 0.5, 48000.0);
        expectSameCoefficients (coefficientsOf (d), identityBiquad());
        EXPECT_EQ (d.outputGain, 1.0);
        // This is a fixed fallback value; the control at 0.5 would have given about 0.0132.
        EXPECT_EQ (d.normalisedFrequency, 0.001);
    }
}

TEST (EqSlotDesign, DegenerateInputsStayFinite)
{
    struct Row
    {
        const char* name;
        double x, fs;
    };

    // Below about 44.4 Hz the upper limit of 0.45 times the rate drops under the 20 Hz lower
    // limit: a rate of 30 gives 13.5, so the two limits cross.
    const Row rows[] = {
        { "zero rate", 0.5, 0.0 },
        { "negative rate", 0.5, -48000.0 },
        { "NaN rate", 0.5, nan },
        { "infinite rate", 0.5, inf },
        { "tiny rate", 0.5, 1.0e-300 },
        { "rate below 44.4 Hz", 0.5, 30.0 },
        { "huge rate", 0.5, 1.0e300 },
        { "NaN control", nan, 48000.0 },
        { "infinite control", inf, 48000.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);

        // The whole bank is tried, since its slots may use different frames and so different
        // formulas.
        for (int type = 4; type <= 11; ++type)
        {
            const auto d = designEqSlotBiquad (type, row.x, row.fs);
            EXPECT_TRUE (isFiniteBiquad (coefficientsOf (d))) << "type " << type;
            EXPECT_TRUE (std::isfinite (d.outputGain)) << "type " << type;
            EXPECT_TRUE (std::isfinite (d.normalisedFrequency)) << "type " << type;
        }
    }

    // With an unusable rate the filter becomes the identity and the frequency takes its fallback,
    // but the slot's trim still applies.
    const auto zeroRate = designEqSlotBiquad (slotWith (F::Peak, F::Peak, 0.5f, -0.8f), 0.5, 0.0);
    expectSameCoefficients (coefficientsOf (zeroRate), identityBiquad());
    EXPECT_EQ (zeroRate.normalisedFrequency, 0.001);
    EXPECT_NEAR (zeroRate.outputGain, 0.912011, 5.0e-7);
}

TEST (EqSlotDesign, StageAdapterCarriesEveryField)
{
    // Types 3 and 12 cover the default design and the others real slots, so the adapter is
    // compared on both paths.
    for (const auto type : { 3, 4, 9, 11, 12 })
    {
        SCOPED_TRACE ("type " + std::to_string (type));
        const auto d = designEqSlotBiquad (type, 0.7, 96000.0);
        const auto stage = designGarvoEqStage (type, 0.7, 96000.0);
        expectSameCoefficients (stage.coefficients, coefficientsOf (d));
        EXPECT_EQ (stage.outputGain, d.outputGain);
        EXPECT_EQ (stage.normalisedFrequency, d.normalisedFrequency);
    }

    // The assignment is the main check: it compiles only while the function's signature suits the
    // designer type.
    const EqStageDesigner designer = &designGarvoEqStage;
    EXPECT_NE (designer, nullptr);
}

} // namespace
} // namespace jovra
