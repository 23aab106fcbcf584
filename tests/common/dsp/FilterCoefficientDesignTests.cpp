/*
 * These tests check how a filter type and a control position become biquad coefficients, along two
 * paths. The block path moves the stage's target to previous, writes a new target and reports
 * cutoff, Q, gain divisor and trim; the per-sample path writes the working set. Types 0 to 3 are
 * the digital lowpass, highpass, bandpass and notch, while types 4 to 11 go to a designer function
 * passed in by the caller, with the lowpass as fallback when there is none. A recording fake plays
 * that designer, and neither path may touch the filter memory.
 */
#include "BiquadChecks.h"
#include "dsp/FilterCoefficientDesign.h"

#include <gtest/gtest.h>

namespace jovra
{
namespace
{

using test::expectSameCoefficients;
using test::magnitudeAt;

// Bundles a stage with the outputs of the block design. The stage survives between runs, so a
// second run shows how the first target moves to previous.
struct BlockDesign
{
    BiquadStage stage;
    // Divisor and trim start at -1, a value no row expects, so an output that was not written
    // fails the comparison.
    double divisor = -1.0;
    bool apply = true;
    double trim = -1.0;

    // Leaving out the designer passes a null pointer, which selects the lowpass fallback for types
    // outside 0 to 3.
    void run (int type, double x, double fs, EqStageDesigner designer = nullptr)
    {
        computeMorphTargetCoefficients (type, x, fs, stage, divisor, apply, trim, designer);
    }
};

TEST (FilterCoefficientDesign, BlockDesignGivesEachTypesCutoffQAndDivisor)
{
    struct Row
    {
        const char* name;
        int type;
        double x, fs;
        double cutoff, q, divisor;
        bool apply;
    };
    // The cutoff is a fraction of the sample rate: a power of x times a span in Hz over fs, plus a
    // fixed offset. The power is 3 for lowpass and notch and 4 for highpass and bandpass. The
    // divisor runs in a straight line between its ends, so the lowpass at 0.5 gives (0.716 +
    // 1.212) / 2 = 0.964. As the offset is not in Hz, the lowpass bottom moves from 71.4 Hz at
    // 44.1 kHz to 0.00162 * 96000 = 155.5 Hz at 96 kHz.
    const Row rows[] = {
        { "lowpass at 0.5 (2,437.7 Hz)", 0, 0.5, 44100.0, 0.0552765, 0.7071, 0.964, true },
        { "lowpass bottom (71.4 Hz)", 0, 0.0, 44100.0, 71.442 / 44100.0, 0.7071, 0.716, true },
        { "lowpass top (19,001 Hz)", 0, 1.0, 44100.0, 0.4309, 0.7071, 1.212, true },
        { "highpass bottom (33.5 Hz)", 1, 0.0, 44100.0, 33.516 / 44100.0, 1.0, 1.0, false },
        { "highpass at 0.5", 1, 0.5, 44100.0, 0.0625 * 9500.0 / 44100.0 + 0.00076, 1.0, 1.0, false },
        { "highpass top", 1, 1.0, 44100.0, 0.2162, 1.0, 1.0, false },
        { "bandpass bottom (34.8 Hz)", 2, 0.0, 44100.0, 34.839 / 44100.0, 0.314, 0.696, true },
        { "bandpass at 0.5", 2, 0.5, 44100.0, 0.0625 * 14300.0 / 44100.0 + 0.00079, 0.314, 0.848, true },
        { "bandpass top", 2, 1.0, 44100.0, 0.3251, 0.314, 1.0, true },
        { "notch bottom (43.9 Hz)", 3, 0.0, 44100.0, 43.937 / 44100.0, 0.618, 0.76, true },
        { "notch at 0.5", 3, 0.5, 44100.0, 0.125 * 4700.0 / 44100.0 + 0.0009963, 0.618, 0.835, true },
        { "notch top", 3, 1.0, 44100.0, 0.1076, 0.618, 0.91, true },
        { "offsets are normalised: lowpass bottom at 96 kHz", 0, 0.0, 96000.0, 0.00162, 0.7071, 0.716, true },
        { "lowpass top at 96 kHz", 0, 1.0, 96000.0, 18930.0 / 96000.0 + 0.00162, 0.7071, 1.212, true },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        BlockDesign d;
        d.run (row.type, row.x, row.fs);

        EXPECT_NEAR (d.stage.cutoff, row.cutoff, 5e-5);
        EXPECT_EQ (d.stage.q, row.q);
        EXPECT_NEAR (d.divisor, row.divisor, 1e-12);
        EXPECT_EQ (d.apply, row.apply);
        EXPECT_EQ (d.trim, 1.0);
        // The standalone helpers must agree with the block design, or callers of the two would
        // divide by different amounts.
        EXPECT_NEAR (gainDivisorFor (row.type, row.x), row.divisor, 1e-12);
        EXPECT_EQ (appliesGainDivisor (row.type), row.apply);
    }
}

TEST (FilterCoefficientDesign, LowpassAtHalfIsTheExactMapValue)
{
    BlockDesign d;
    d.run (0, 0.5, 44100.0);
    // 0.5 cubed is 0.125, so this is 2366.25 Hz plus the offset's 71.44 Hz, about 2437.7 Hz in
    // total.
    EXPECT_DOUBLE_EQ (d.stage.cutoff, 0.125 * 18930.0 / 44100.0 + 0.00162);
    EXPECT_NEAR (d.stage.cutoff, 0.0552765, 1e-7);
    EXPECT_NEAR (d.stage.cutoff * 44100.0, 2437.7, 0.05);
}

TEST (FilterCoefficientDesign, TargetSetHasEachTypesBilinearResponse)
{
    // A bilinear design with a pre-warped cutoff has exactly the analog prototype's gain at f.
    struct Row
    {
        const char* name;
        int type;
        double atDc, atCutoff, atNyquist;
    };
    const Row rows[] = {
        { "lowpass: unity, Q at f, zero at Nyquist", 0, 1.0, 0.7071, 0.0 },
        { "highpass: zero, Q at f, unity at Nyquist", 1, 0.0, 1.0, 1.0 },
        { "bandpass: 0 dB peak at f", 2, 0.0, 1.0, 0.0 },
        { "notch: zero at f", 3, 1.0, 0.0, 1.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        BlockDesign d;
        d.run (row.type, 0.5, 44100.0);
        // The block design leaves its result in target; working is still all zeros here and would
        // have no response to measure.
        const auto& c = d.stage.target;

        EXPECT_NEAR (magnitudeAt (c, 0.0), row.atDc, 1e-9);
        EXPECT_NEAR (magnitudeAt (c, d.stage.cutoff), row.atCutoff, 1e-9);
        // Frequencies are fractions of the sample rate, so 0.5 is Nyquist. The bilinear transform
        // maps infinite analog frequency there, which is why lowpass and bandpass reach exactly
        // zero.
        EXPECT_NEAR (magnitudeAt (c, 0.5), row.atNyquist, 1e-9);
        EXPECT_TRUE (test::isStable (c));
    }
}

TEST (FilterCoefficientDesign, BlockDesignMovesTargetToPreviousAndLeavesTheState)
{
    BlockDesign d;
    d.stage.zL1 = 0.125;
    d.stage.zR2 = -0.125;

    d.run (0, 0.5, 44100.0);
    expectSameCoefficients (d.stage.previous, BiquadCoefficients { 0, 0, 0, 0, 0 }); // ramps from silence after a reset
    const auto first = d.stage.target;

    d.run (1, 0.8, 44100.0);
    expectSameCoefficients (d.stage.previous, first);

    // Repeating the same design makes previous equal to target, so a ramp between them stands
    // still once the control stops moving.
    d.run (1, 0.8, 44100.0);
    expectSameCoefficients (d.stage.previous, d.stage.target);

    EXPECT_EQ (d.stage.zL1, 0.125);
    EXPECT_EQ (d.stage.zR2, -0.125);
    expectSameCoefficients (d.stage.working, BiquadCoefficients { 0, 0, 0, 0, 0 });
}

TEST (FilterCoefficientDesign, PerSampleDesignWritesOnlyTheWorkingSet)
{
    for (int type = 0; type < 4; ++type)
    {
        SCOPED_TRACE (type);
        BlockDesign d;
        d.run (type, 0.5, 44100.0);
        // The second run fills previous with a real design as well, so a stray write to either set
        // would show against the saved copy.
        d.run (type, 0.5, 44100.0);
        const auto block = d.stage;

        double trim = -1.0;
        computeFilterCoefficients (type, 0.9, 44100.0, d.stage, trim);

        EXPECT_EQ (trim, 1.0);
        EXPECT_EQ (d.stage.cutoff, block.cutoff); // the drive follows the block value
        EXPECT_EQ (d.stage.q, block.q);
        expectSameCoefficients (d.stage.previous, block.previous);
        expectSameCoefficients (d.stage.target, block.target);
        // Working is designed for position 0.9 although the stored cutoff still belongs to 0.5;
        // only Q is taken from the stage.
        expectSameCoefficients (d.stage.working,
                                designDigitalBiquad (type, digitalCutoff (type, 0.9, 44100.0), block.q));
    }
}

TEST (FilterCoefficientDesign, PerSampleDesignUsesTheStoredQ)
{
    BlockDesign d;
    d.run (0, 0.5, 44100.0);
    d.stage.q = 2.0; // e.g. a morphed Q
    double trim = 0.0;
    computeFilterCoefficients (0, 0.5, 44100.0, d.stage, trim);
    // A lowpass has a gain equal to its Q at the cutoff, so reading 2.0 here instead of 0.7071
    // proves the stored value was used. Position 0.5 matches the block run, so the stored cutoff
    // is the right place to measure.
    EXPECT_NEAR (magnitudeAt (d.stage.working, d.stage.cutoff), 2.0, 1e-9);
}

TEST (FilterCoefficientDesign, OneTanServesTwoTypesNumeratorsOverOneDenominator)
{
    // The terms depend on cutoff and Q but not on the type, so both designs must share a1 and a2
    // to the last bit.
    const auto terms = bilinearTerms (0.05, 0.7);
    const auto lp = designDigitalBiquad (0, terms);
    const auto hp = designDigitalBiquad (1, terms);
    EXPECT_EQ (lp.a1, hp.a1);
    EXPECT_EQ (lp.a2, hp.a2);
    expectSameCoefficients (lp, designDigitalBiquad (0, 0.05, 0.7));
}

// A stand-in for an edition's EQ design: fixed results, and a record of how it was called.
struct FakeEqDesigner
{
    // The designer is passed as a plain function without an object, so the record has to be
    // static. It is shared by all tests, and each one that uses it calls reset first.
    static inline int calls = 0;
    static inline int type = -1;
    static inline double position = -1.0;
    static inline double sampleRate = -1.0;
    static inline EqStageDesign result;

    static EqStageDesign design (int filterType, double cutoffPosition, double fs)
    {
        ++calls;
        type = filterType;
        position = cutoffPosition;
        sampleRate = fs;
        return result;
    }

    static void reset (double outputGain)
    {
        // Only the call count and the result are reset; type, position and sample rate keep their
        // old values until the next design call.
        calls = 0;
        result = { { 0.9, -0.2, 0.1, -0.5, 0.3 }, outputGain, 0.0123 };
    }
};

TEST (FilterCoefficientDesign, EqTypesGoToTheEditionDesigner)
{
    struct Row
    {
        const char* name;
        int type;
        double outputGain;
    };
    // A gain of 0 is a valid result and must arrive as trim 0, not be replaced by the default of
    // 1.
    const Row rows[] = {
        { "first EQ slot", 4, 1.5 },
        { "last EQ slot", 11, 0.25 },
        { "slot trimmed to silence", 7, 0.0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        FakeEqDesigner::reset (row.outputGain);

        BlockDesign d;
        d.run (0, 0.5, 48000.0); // a digital design first, so the EQ design has a target to move
        const auto lowpassTarget = d.stage.target;
        d.run (row.type, 0.375, 48000.0, &FakeEqDesigner::design);

        EXPECT_EQ (FakeEqDesigner::calls, 1);
        EXPECT_EQ (FakeEqDesigner::type, row.type);
        // The designer gets the raw control position, not a cutoff mapped by the digital types.
        EXPECT_EQ (FakeEqDesigner::position, 0.375);
        EXPECT_EQ (FakeEqDesigner::sampleRate, 48000.0);

        expectSameCoefficients (d.stage.previous, lowpassTarget);
        expectSameCoefficients (d.stage.target, FakeEqDesigner::result.coefficients);
        EXPECT_EQ (d.stage.cutoff, 0.0123);
        EXPECT_EQ (d.stage.q, 1.0);
        // These types take their level from the designer's output gain, reported as trim, so the
        // divisor is neutral and switched off.
        EXPECT_EQ (d.divisor, 1.0);
        EXPECT_FALSE (d.apply);
        EXPECT_EQ (d.trim, row.outputGain);

        // Per sample: the working set, cutoff and q come from the designer too.
        BiquadStage sampleStage;
        double trim = -1.0;
        computeFilterCoefficients (row.type, 0.625, 48000.0, sampleStage, trim, &FakeEqDesigner::design);
        EXPECT_EQ (FakeEqDesigner::calls, 2);
        EXPECT_EQ (FakeEqDesigner::position, 0.625);
        expectSameCoefficients (sampleStage.working, FakeEqDesigner::result.coefficients);
        expectSameCoefficients (sampleStage.target, BiquadCoefficients { 0, 0, 0, 0, 0 });
        EXPECT_EQ (sampleStage.cutoff, 0.0123);
        EXPECT_EQ (sampleStage.q, 1.0);
        EXPECT_EQ (trim, row.outputGain);
    }
}

TEST (FilterCoefficientDesign, DigitalTypesNeverCallTheDesigner)
{
    FakeEqDesigner::reset (1.0);
    for (int type = 0; type < 4; ++type)
    {
        BlockDesign d;
        // The designer is passed on both paths, so a count of 0 shows that types 0 to 3 ignore it
        // even when it is available.
        d.run (type, 0.5, 44100.0, &FakeEqDesigner::design);
        double trim = 0.0;
        computeFilterCoefficients (type, 0.5, 44100.0, d.stage, trim, &FakeEqDesigner::design);
    }
    EXPECT_EQ (FakeEqDesigner::calls, 0);
}

TEST (FilterCoefficientDesign, TypesWithoutADesignerRunAsTheLowpass)
{
    BlockDesign lowpass;
    lowpass.run (0, 0.7, 44100.0);

    // Both ends of the EQ range and a negative type must fall back to a valid filter.
    for (const int type : { 4, 11, -1 })
    {
        SCOPED_TRACE (type);
        BlockDesign d;
        d.run (type, 0.7, 44100.0);
        EXPECT_EQ (d.stage.cutoff, lowpass.stage.cutoff);
        EXPECT_EQ (d.stage.q, lowpass.stage.q);
        EXPECT_EQ (d.divisor, lowpass.divisor);
        EXPECT_TRUE (d.apply);
        expectSameCoefficients (d.stage.target, lowpass.stage.target);

        double trim = 0.0;
        computeFilterCoefficients (type, 0.7, 44100.0, d.stage, trim);
        // Same position and same Q, so the per-sample working set must equal the target of the
        // block design.
        expectSameCoefficients (d.stage.working, lowpass.stage.target);
        EXPECT_EQ (trim, 1.0);
    }
}

} // namespace
} // namespace jovra
