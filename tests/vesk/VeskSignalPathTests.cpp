#include "VeskSignalPathRig.h"

#include "BiquadChecks.h"
#include "dsp/Dither.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/OutputStage.h"

#include <complex>
#include <cstdlib>
#include <limits>
#include <string>

namespace jovra::test
{
namespace
{
    constexpr double pi = 3.141592653589793;

    // The defaults at 44.1 kHz: the lowpass's cutoff, divisor and drive, figure by figure.
    const double defaultCutoff = 0.125 * 18930.0 / 44100.0 + 0.00162; // 0.0552765
    constexpr double defaultQ = 0.7071;
    constexpr double defaultDivisor = 0.964;
    const double defaultDrive = defaultCutoff * 3.712 + 0.1; // 0.3052
    constexpr double dcAt44100 = 0.00069;

    void expectAllZero (const BiquadCoefficients& c)
    {
        expectSameCoefficients (c, { 0.0, 0.0, 0.0, 0.0, 0.0 });
    }

    void expectZeroStage (const BiquadStage& s)
    {
        EXPECT_EQ (s.cutoff, 0.0);
        EXPECT_EQ (s.q, 0.0);
        expectAllZero (s.working);
        expectAllZero (s.previous);
        expectAllZero (s.target);
        EXPECT_EQ (s.zL1, 0.0);
        EXPECT_EQ (s.zL2, 0.0);
        EXPECT_EQ (s.zR1, 0.0);
        EXPECT_EQ (s.zR2, 0.0);
    }

    void expectZeroLowpass (const OutputLowpass& lp)
    {
        EXPECT_EQ (lp.cutoff, 0.0);
        EXPECT_EQ (lp.q, 0.0);
        expectAllZero (lp.coefficients);
        EXPECT_EQ (lp.zL1, 0.0);
        EXPECT_EQ (lp.zL2, 0.0);
        EXPECT_EQ (lp.zR1, 0.0);
        EXPECT_EQ (lp.zR2, 0.0);
    }

    /** Everything but the dither seeds, as after construction and after prepareToPlay. */
    void expectResetState (const VeskSignalPath& s)
    {
        for (const auto& stage : s.filter.stages)
            expectZeroStage (stage);
        expectZeroLowpass (s.output.lowpass1);
        expectZeroLowpass (s.output.lowpass2);
        EXPECT_EQ (s.output.dcStateL, 0.0);
        EXPECT_EQ (s.output.dcStateR, 0.0);
        for (const double v : { s.inputGain.previous, s.inputGain.current, s.outputGain.previous, s.outputGain.current,
                                s.filter.polesSquared.previous, s.filter.polesSquared.current, s.mix.previous, s.mix.current })
            EXPECT_EQ (v, 0.0);
        EXPECT_EQ (s.frequency.previous, 0.5);
        EXPECT_EQ (s.frequency.current, 0.5);
    }

    bool sameStage (const BiquadStage& a, const BiquadStage& b)
    {
        const auto same = [] (const BiquadCoefficients& x, const BiquadCoefficients& y)
        { return x.b0 == y.b0 && x.b1 == y.b1 && x.b2 == y.b2 && x.a1 == y.a1 && x.a2 == y.a2; };
        return a.cutoff == b.cutoff && a.q == b.q && same (a.working, b.working) && same (a.previous, b.previous)
               && same (a.target, b.target) && a.zL1 == b.zL1 && a.zL2 == b.zL2 && a.zR1 == b.zR1 && a.zR2 == b.zR2;
    }

    bool sameLowpass (const OutputLowpass& a, const OutputLowpass& b)
    {
        const auto& x = a.coefficients;
        const auto& y = b.coefficients;
        return a.cutoff == b.cutoff && a.q == b.q && x.b0 == y.b0 && x.b1 == y.b1 && x.b2 == y.b2 && x.a1 == y.a1
               && x.a2 == y.a2 && a.zL1 == b.zL1 && a.zL2 == b.zL2 && a.zR1 == b.zR1 && a.zR2 == b.zR2;
    }

    /** The whole state equal to the bit, except the frequency pair. */
    void expectSameStateButFrequency (const VeskSignalPath& a, const VeskSignalPath& b)
    {
        for (size_t k = 0; k < a.filter.stages.size(); ++k)
            EXPECT_TRUE (sameStage (a.filter.stages[k], b.filter.stages[k])) << "stage " << k + 1;
        EXPECT_TRUE (sameLowpass (a.output.lowpass1, b.output.lowpass1));
        EXPECT_TRUE (sameLowpass (a.output.lowpass2, b.output.lowpass2));
        EXPECT_EQ (a.output.dcStateL, b.output.dcStateL);
        EXPECT_EQ (a.output.dcStateR, b.output.dcStateR);
        EXPECT_EQ (a.inputGain.previous, b.inputGain.previous);
        EXPECT_EQ (a.inputGain.current, b.inputGain.current);
        EXPECT_EQ (a.outputGain.previous, b.outputGain.previous);
        EXPECT_EQ (a.outputGain.current, b.outputGain.current);
        EXPECT_EQ (a.filter.polesSquared.previous, b.filter.polesSquared.previous);
        EXPECT_EQ (a.filter.polesSquared.current, b.filter.polesSquared.current);
        EXPECT_EQ (a.mix.previous, b.mix.previous);
        EXPECT_EQ (a.mix.current, b.mix.current);
        EXPECT_EQ (a.ditherSeedL, b.ditherSeedL);
        EXPECT_EQ (a.ditherSeedR, b.ditherSeedR);
    }

    bool stateIsFinite (const VeskSignalPath& s)
    {
        bool finite = std::isfinite (s.output.dcStateL) && std::isfinite (s.output.dcStateR);
        for (const auto& st : s.filter.stages)
            finite = finite && std::isfinite (st.zL1) && std::isfinite (st.zL2) && std::isfinite (st.zR1)
                     && std::isfinite (st.zR2);
        for (const auto* lp : { &s.output.lowpass1, &s.output.lowpass2 })
            finite = finite && std::isfinite (lp->zL1) && std::isfinite (lp->zL2) && std::isfinite (lp->zR1)
                     && std::isfinite (lp->zR2);
        return finite;
    }

    // The seeds rand() can give: 2^32 - r for r in 1..RAND_MAX (4294934529 and up where RAND_MAX
    // is 32767, 2147483649 and up with glibc's 2^31 - 1).
    constexpr std::uint32_t smallestDrawnSeed = 0u - static_cast<std::uint32_t> (RAND_MAX);
} // namespace

TEST (VeskSignalPathState, ConstructionAndPrepareLeaveTheSameStateButTheSeeds)
{
    JovraVeskProcessor processor;
    expectResetState (processor.signalPathForTesting());
    EXPECT_EQ (processor.signalPathForTesting().ditherSeedL, 1u);
    EXPECT_EQ (processor.signalPathForTesting().ditherSeedR, 1u);

    // Dirty every part of the state, then reset it.
    VeskRig rig ({ { "poles", 1.0f }, { "freqSmooth", 1.0f }, { "frequency", 0.9f } });
    auto signal = sine (2048, 0.01, 0.5);
    renderInBlocks (rig, signal, 512);
    ASSERT_NE (rig.state().filter.stages[3].zL1, 0.0);

    for (int call = 0; call < 2; ++call)
    {
        SCOPED_TRACE ("prepareToPlay call " + std::to_string (call + 1));
        rig.processor.prepareToPlay (48000.0, 512);
        expectResetState (rig.state());
        EXPECT_GE (rig.state().ditherSeedL, smallestDrawnSeed);
        EXPECT_GE (rig.state().ditherSeedR, smallestDrawnSeed);
    }
}

TEST (VeskSignalPathState, DefaultsAt44100DesignOneLowpassStage)
{
    VeskRig rig;
    auto signal = sine (512, 0.01, 0.5);
    rig.process (signal.left, signal.right);
    const auto& s = rig.state();
    const auto& first = s.filter.stages[0];

    EXPECT_DOUBLE_EQ (first.cutoff, defaultCutoff);
    EXPECT_NEAR (first.cutoff, 0.0552765, 5e-8);
    EXPECT_EQ (first.q, defaultQ);
    expectSameCoefficients (first.target, designDigitalBiquad (0, defaultCutoff, defaultQ));
    EXPECT_NEAR (magnitudeAt (first.target, 0.0), 1.0, 1e-12);
    EXPECT_NEAR (magnitudeAt (first.target, defaultCutoff), defaultQ, 1e-12); // bilinear, pre-warped
    expectAllZero (first.previous); // the first block ramps up from silence
    EXPECT_NEAR (defaultDrive, 0.3052, 5e-5);

    // The last sample lands on the target, and stages 2 to 4 carry stage 1's design.
    expectSameCoefficients (first.working, first.target);
    for (size_t k = 1; k < 4; ++k)
    {
        EXPECT_EQ (s.filter.stages[k].cutoff, first.cutoff);
        EXPECT_EQ (s.filter.stages[k].q, first.q);
        expectSameCoefficients (s.filter.stages[k].working, first.working);
    }

    EXPECT_EQ (s.inputGain.current, 1.0);
    EXPECT_EQ (s.outputGain.current, 10.0);
    EXPECT_EQ (s.filter.polesSquared.current, 0.25);
    EXPECT_EQ (s.mix.current, 1.0);
    EXPECT_DOUBLE_EQ (s.output.lowpass1.cutoff, 15500.0 / 44100.0);
    EXPECT_EQ (s.output.lowpass2.q, 0.935);

    // S = 4 P = 1 exactly runs stage 1 alone: stage 2 never ran.
    EXPECT_NE (first.zL1, 0.0);
    EXPECT_EQ (s.filter.stages[1].zL1, 0.0);
    EXPECT_EQ (s.filter.stages[1].zR2, 0.0);
}

TEST (VeskSignalPathState, ParameterCurves)
{
    struct Row
    {
        const char* name;
        float input, output, poles, mix;
        double inputGain, outputGain, polesSquared;
    };
    const Row rows[] {
        { "defaults", 0.5f, 1.0f, 0.5f, 1.0f, 1.0, 10.0, 0.25 },
        { "quietest", 0.0f, 0.0f, 0.0f, 0.0f, 0.1, 0.0, 0.0 },
        { "loudest", 1.0f, 1.0f, 1.0f, 1.0f, 10.0, 10.0, 1.0 },
        { "in between", 0.75f, 0.3f, 0.25f, 0.6f, 3.1622776601683795, 3.0, 0.0625 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        VeskRig rig ({ { "input", row.input }, { "output", row.output }, { "poles", row.poles }, { "mix", row.mix } });
        rig.processConstant (8, 0.1f, 0.1f);
        EXPECT_NEAR (rig.state().inputGain.current, row.inputGain, 1e-6 * row.inputGain);
        EXPECT_NEAR (rig.state().outputGain.current, row.outputGain, 1e-6);
        EXPECT_NEAR (rig.state().filter.polesSquared.current, row.polesSquared, 1e-7);
        EXPECT_NEAR (rig.state().mix.current, row.mix, 1e-7);
    }
}

TEST (VeskSignalPathState, EachTypeAtTheTopOfItsRange)
{
    struct Row
    {
        const char* name;
        int type;
        double cutoff, q;
    };
    const Row rows[] {
        { "lowpass", 0, 0.4309, 0.7071 },
        { "highpass", 1, 0.2162, 1.0 },
        { "bandpass", 2, 0.3251, 0.314 },
        { "notch", 3, 0.1076, 0.618 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        VeskRig rig ({ { "filterType", (float) row.type }, { "frequency", 1.0f } });
        rig.processConstant (4, 0.1f, 0.1f);
        const auto& first = rig.state().filter.stages[0];
        EXPECT_NEAR (first.cutoff, row.cutoff, 5e-5);
        EXPECT_EQ (first.q, row.q);
        expectSameCoefficients (first.target, designDigitalBiquad (row.type, first.cutoff, row.q));
    }
}

// Steady-state response to a small tone (the clamps and the saturation stay out of it), against
// the path's linear model: drive, the cascade with the divisor before every stage and once after,
// the DC remover, both output lowpasses, the output gain and the pole blend with the dry signal.
TEST (VeskSignalPathLevel, PoleSettingsAgainstTheLinearModel)
{
    struct Row
    {
        const char* name;
        float poles;
        double frequency; // normalised
        double tolerance; // relative
        int stagesThatRun;
    };
    // 1 kHz completes whole periods in the measured window, the cutoff does not.
    const double oneKilohertz = 1000.0 / 44100.0;
    const Row rows[] {
        { "poles 0: dry", 0.0f, oneKilohertz, 1e-5, 1 },
        { "poles 0.25: a quarter wet", 0.25f, oneKilohertz, 1e-5, 1 },
        { "poles 0.5: one stage", 0.5f, oneKilohertz, 1e-5, 1 },
        { "poles 0.5 at the cutoff", 0.5f, defaultCutoff, 2e-3, 1 },
        { "poles 0.75: stage 3 at a quarter", 0.75f, oneKilohertz, 1e-5, 3 },
        { "poles 1: four stages", 1.0f, oneKilohertz, 1e-5, 4 },
    };

    const auto coefficients = designDigitalBiquad (0, defaultCutoff, defaultQ);
    OutputLowpass lp;
    designOutputLowpass (lp, 44100.0);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const double s = 4.0 * (double) row.poles * (double) row.poles;
        const auto z1 = std::polar (1.0, -2.0 * pi * row.frequency);
        const auto response = [&] (const BiquadCoefficients& c)
        { return (c.b0 + c.b1 * z1 + c.b2 * z1 * z1) / (1.0 + c.a1 * z1 + c.a2 * z1 * z1); };

        const auto h = response (coefficients) / defaultDivisor;
        auto cascade = h;
        for (const double weight : { s - 1.0, s - 2.0, s - 3.0 })
            if (weight > 0.0)
                cascade *= std::min (weight, 1.0) * h + (1.0 - std::min (weight, 1.0));
        cascade /= defaultDivisor;
        const auto dcRemover = 1.0 - dcAt44100 / (1.0 - (1.0 - dcAt44100) * z1);
        const auto lowpass = response (lp.coefficients);
        const auto wet = defaultDrive * cascade * dcRemover * lowpass * lowpass * 10.0;
        const double poleShare = std::min (s, 1.0);
        const auto expected = (1.0 - poleShare) + poleShare * wet;

        // Half a second to settle (the DC remover's time constant is 33 ms), half a second measured.
        VeskRig rig ({ { "poles", row.poles } });
        const size_t settle = 22050, window = 22050;
        const auto input = sine (settle + window, row.frequency, 0.01);
        const auto output = renderInBlocks (rig, input, 512);

        std::complex<double> in, out;
        for (size_t i = settle; i < settle + window; ++i)
        {
            const auto probe = std::polar (1.0, -2.0 * pi * row.frequency * (double) i);
            in += (double) input.left[i] * probe;
            out += (double) output.left[i] * probe;
        }
        const auto measured = out / in;
        EXPECT_LE (std::abs (measured - expected), row.tolerance * std::abs (expected))
            << "measured " << measured << ", expected " << expected;

        // A stage runs only with a weight above 0; the rest keep their zero state.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (rig.state().filter.stages[(size_t) k].zL1 != 0.0, k < row.stagesThatRun) << "stage " << k + 1;
    }
}

// The first sample after zeroed filters, worked through the per-sample order by hand: guard,
// input gain and clip, drive, stage 1 with the divisor before and after, DC removal, lowpass,
// saturation, lowpass, output gain, pole blend, mix, dither. With zero states a biquad passes b0 * x.
namespace
{
    struct FirstSample
    {
        double x, inputGain, drive, b0, divisor;
        bool applyDivisor;
        double outputGain, poleShare, mix;
    };

    float firstSampleOutput (const FirstSample& p)
    {
        OutputLowpass lp;
        designOutputLowpass (lp, 44100.0);
        const double lpB0 = lp.coefficients.b0;

        double y = std::clamp (p.inputGain * p.x, -1.0, 1.0) * p.drive;
        if (p.applyDivisor)
            y /= p.divisor;
        y = std::clamp (p.b0 * y, -1.0, 1.0);
        if (p.applyDivisor)
            y /= p.divisor;
        y -= dcAt44100 * y;
        y = lpB0 * saturate (lpB0 * y) * p.outputGain;
        y = blendWithDry (p.x, blendWithDry (p.x, y, p.poleShare), p.mix);
        std::uint32_t seed = 1;
        return static_cast<float> (ditherSample (y, seed));
    }
} // namespace

TEST (VeskSignalPathSamples, ABlockOfOneSampleLandsOnEveryTarget)
{
    const auto b0 = designDigitalBiquad (0, defaultCutoff, defaultQ).b0;
    const FirstSample expected { 0.5, 1.0, defaultDrive, b0, defaultDivisor, true, 10.0, 1.0, 1.0 };

    for (const bool freqSmooth : { false, true })
    {
        SCOPED_TRACE (freqSmooth ? "smoothing on" : "smoothing off");
        VeskRig rig ({ { "freqSmooth", freqSmooth ? 1.0f : 0.0f } });
        const auto [left, right] = rig.processConstant (1, 0.5f, 0.5f);
        EXPECT_FLOAT_EQ (left, firstSampleOutput (expected));
        EXPECT_FLOAT_EQ (right, firstSampleOutput (expected));
        expectSameCoefficients (rig.state().filter.stages[0].working, rig.state().filter.stages[0].target);
        // One xorshift32 step from seed 1, once per channel.
        EXPECT_EQ (rig.state().ditherSeedL, 270369u);
        EXPECT_EQ (rig.state().ditherSeedR, 270369u);
    }
}

// Sample 0 of a two-sample block sits halfway along every ramp. A bypassed block has moved only
// the frequency pair (0.5 -> 0.3), so the filters are still zero while the pair is (0.3, 0.8):
// smoothing designs at the midpoint frequency, recomputes the divisor there and ramps the drive
// from that of cutoff 0; without it the coefficients are half the target and the drive is the new one.
TEST (VeskSignalPathSamples, SmoothingFollowsTheFrequencyRamp)
{
    struct Row
    {
        const char* name;
        int type;
        bool freqSmooth;
        double q;
        bool applyDivisor;
    };
    const Row rows[] {
        { "lowpass smoothed", 0, true, 0.7071, true },
        { "lowpass unsmoothed", 0, false, 0.7071, true },
        { "notch smoothed", 3, true, 0.618, true },
        { "highpass smoothed: no divisor", 1, true, 1.0, false },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        VeskRig rig ({ { "filterType", (float) row.type }, { "frequency", 0.3f }, { "bypass", 1.0f },
                       { "freqSmooth", row.freqSmooth ? 1.0f : 0.0f } });
        const double from = rig.raw ("frequency");
        rig.processConstant (1, 0.4f, 0.4f);
        rig.set ({ { "bypass", 0.0f }, { "frequency", 0.8f } });
        const double to = rig.raw ("frequency");

        const double mid = 0.5 * to + 0.5 * from;
        const double f = row.freqSmooth ? mid : to;
        const auto cutoffAt = [&] (double x) { return digitalCutoff (row.type, x, 44100.0); };
        const double b0 = designDigitalBiquad (row.type, cutoffAt (f), row.q).b0;
        const double newDrive = cutoffAt (to) * 3.712 + 0.1;

        FirstSample expected {};
        expected.x = 0.4f;
        expected.inputGain = 0.5;
        expected.drive = row.freqSmooth ? 0.5 * newDrive + 0.5 * 0.1 : newDrive;
        expected.b0 = row.freqSmooth ? b0 : 0.5 * b0;
        expected.divisor = row.type == 3 ? 0.91 - (1.0 - f) * 0.15 : 1.212 - (1.0 - f) * 0.496;
        expected.applyDivisor = row.applyDivisor;
        expected.outputGain = 5.0;
        expected.poleShare = 0.5;
        expected.mix = 0.5;

        const auto [left, right] = rig.processConstant (2, 0.4f, 0.4f);
        EXPECT_FLOAT_EQ (left, firstSampleOutput (expected));
        EXPECT_FLOAT_EQ (right, firstSampleOutput (expected));
    }
}

TEST (VeskSignalPathBypass, PassesBitForBitAndMovesOnlyTheFrequencyPair)
{
    VeskRig rig ({ { "frequency", 0.4f } });
    renderInBlocks (rig, sine (1024, 0.02, 0.5), 512);
    const VeskSignalPath before = rig.state();

    rig.set ({ { "bypass", 1.0f }, { "frequency", 0.7f } });
    Stereo input = sine (512, 0.013, 0.9);
    input.left[3] = 0.0f;                                      // the guard would replace these
    input.right[5] = std::numeric_limits<float>::denorm_min();
    input.left[7] = std::numeric_limits<float>::quiet_NaN();   // and screen these
    input.right[9] = std::numeric_limits<float>::infinity();
    for (int block = 0; block < 2; ++block)
    {
        auto output = input;
        rig.process (output.left, output.right);
        EXPECT_TRUE (sameBits (output.left, input.left));
        EXPECT_TRUE (sameBits (output.right, input.right));
    }

    expectSameStateButFrequency (rig.state(), before);
    EXPECT_EQ (rig.state().frequency.previous, rig.raw ("frequency")); // two bypassed blocks: both hold it
    EXPECT_EQ (rig.state().frequency.current, rig.raw ("frequency"));
}

TEST (VeskSignalPathBypass, AnEmptyBlockMovesOnlyTheFrequencyPair)
{
    VeskRig rig;
    renderInBlocks (rig, sine (600, 0.02, 0.5), 300);
    const VeskSignalPath before = rig.state();

    rig.set ({ { "frequency", 0.9f } });
    rig.processConstant (0, 0.0f, 0.0f);

    expectSameStateButFrequency (rig.state(), before);
    EXPECT_EQ (rig.state().frequency.previous, 0.5);
    EXPECT_EQ (rig.state().frequency.current, rig.raw ("frequency"));
}

TEST (VeskSignalPathBypass, ProcessingResumesFromTheHeldState)
{
    // Unsmoothed, the frequency pair does not reach the audio, so bypassed blocks leave no trace.
    const auto signal = sine (2048, 0.03, 0.6);
    VeskRig withBypass, without;
    const Stereo head { { signal.left.begin(), signal.left.begin() + 1024 }, { signal.right.begin(), signal.right.begin() + 1024 } };
    const Stereo tail { { signal.left.begin() + 1024, signal.left.end() }, { signal.right.begin() + 1024, signal.right.end() } };

    renderInBlocks (withBypass, head, 512);
    renderInBlocks (without, head, 512);
    withBypass.set ({ { "bypass", 1.0f } });
    renderInBlocks (withBypass, sine (1024, 0.1, 0.9), 512);
    withBypass.set ({ { "bypass", 0.0f } });

    const auto a = renderInBlocks (withBypass, tail, 512);
    const auto b = renderInBlocks (without, tail, 512);
    EXPECT_TRUE (sameBits (a.left, b.left));
    EXPECT_TRUE (sameBits (a.right, b.right));
}

// A NaN or infinite input sample counts as 0.0 before the input guard: the output is that of a
// silent sample to the bit, then and after, and no state takes the value in.
TEST (VeskSignalPathFaults, NonFiniteInputCountsAsSilence)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row
    {
        const char* name;
        float left, right;
    };
    const Row rows[] {
        { "NaN in both", nan, nan },
        { "+inf in both", inf, inf },
        { "-inf left, NaN right", -inf, nan },
        { "+inf left only", inf, 0.25f },
    };
    for (const auto& row : rows)
    {
        for (const bool freqSmooth : { false, true })
        {
            SCOPED_TRACE (std::string (row.name) + (freqSmooth ? ", smoothed" : ""));
            // Mix and poles below 1 so the dry share, where an infinity once leaked out, is heard.
            const std::initializer_list<VeskSetting> settings { { "mix", 0.7f }, { "poles", 0.4f },
                                                                { "freqSmooth", freqSmooth ? 1.0f : 0.0f } };
            VeskRig hostile (settings), reference (settings);
            auto input = sine (2048, 0.02, 0.5);
            auto silenced = input;
            for (const size_t i : { (size_t) 700, (size_t) 701, (size_t) 1500 })
            {
                input.left[i] = row.left;
                input.right[i] = row.right;
                silenced.left[i] = std::isfinite (row.left) ? row.left : 0.0f;
                silenced.right[i] = std::isfinite (row.right) ? row.right : 0.0f;
            }

            const auto a = renderInBlocks (hostile, input, 512);
            const auto b = renderInBlocks (reference, silenced, 512);
            EXPECT_TRUE (sameBits (a.left, b.left));
            EXPECT_TRUE (sameBits (a.right, b.right));
            EXPECT_TRUE (stateIsFinite (hostile.state()));
        }
    }
}

// The dry share passes the largest floats through; the dither on top must not push them past it.
TEST (VeskSignalPathFaults, TheLargestFiniteSamplesStayFinite)
{
    VeskRig rig ({ { "poles", 0.0f } });
    const float largest = std::numeric_limits<float>::max();
    std::vector<float> left (512, largest), right (512, -largest);
    rig.process (left, right);
    for (size_t i = 0; i < left.size(); ++i)
    {
        ASSERT_TRUE (std::isfinite (left[i])) << i;
        ASSERT_TRUE (std::isfinite (right[i])) << i;
        EXPECT_GT (left[i], 0.99999f * largest);
        EXPECT_LT (right[i], -0.99999f * largest);
    }
}

// A rate of 0 (before the host has set one), negative, not finite or too low for the DC tracker
// to stay stable is processed as 44.1 kHz.
TEST (VeskSignalPathFaults, AnUnusableSampleRateRunsAs44100)
{
    const auto input = sine (1536, 0.02, 0.5);
    VeskRig at44100 ({ { "poles", 0.8f } }, 44100.0);
    const auto expected = renderInBlocks (at44100, input, 512);

    struct Row
    {
        const char* name;
        double rate;
    };
    const Row rows[] {
        { "zero", 0.0 },
        { "negative", -48000.0 },
        { "NaN", std::numeric_limits<double>::quiet_NaN() },
        { "+inf", std::numeric_limits<double>::infinity() },
        { "-inf", -std::numeric_limits<double>::infinity() },
        { "8 Hz", 8.0 },
        { "the smallest positive double", std::numeric_limits<double>::denorm_min() },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        VeskRig rig ({ { "poles", 0.8f } }, row.rate);
        const auto output = renderInBlocks (rig, input, 512);
        EXPECT_TRUE (sameBits (output.left, expected.left));
        EXPECT_TRUE (sameBits (output.right, expected.right));
        EXPECT_DOUBLE_EQ (rig.state().filter.stages[0].cutoff, defaultCutoff);
        EXPECT_TRUE (stateIsFinite (rig.state()));
    }
}

} // namespace jovra::test
