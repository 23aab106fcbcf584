/*
 * Checks how two filter stages are blended into one set of biquad coefficients. The switches first
 * select one of three blends. The blend then either designs afresh from the stages' cutoffs and
 * Qs, or mixes their working coefficients: geometrically in the denominator for poles, linearly
 * throughout for linear. The amount runs from 0, which is the first stage, to 1, which is the
 * second.
 */
#include "dsp/MorphBlend.h"

#include "dsp/FilterCoefficientDesign.h"

#include <gtest/gtest.h>

#include <cmath>

namespace jovra
{
namespace
{

BiquadStage stageWith (double cutoff, double q, const BiquadCoefficients& working)
{
    BiquadStage s;
    s.cutoff = cutoff;
    s.q = q;
    s.working = working;
    return s;
}

void expectNear (const BiquadCoefficients& actual, const BiquadCoefficients& expected, double tolerance)
{
    EXPECT_NEAR (actual.b0, expected.b0, tolerance);
    EXPECT_NEAR (actual.b1, expected.b1, tolerance);
    EXPECT_NEAR (actual.b2, expected.b2, tolerance);
    EXPECT_NEAR (actual.a1, expected.a1, tolerance);
    EXPECT_NEAR (actual.a2, expected.a2, tolerance);
}

TEST (MorphBlend, SwitchesChooseTheBlend)
{
    struct Row
    {
        const char* name;
        bool cutoffAndQ, poles, eq;
        MorphBlend expected;
    };
    // The rows fix the precedence: an EQ-morph type overrides either switch, and cutoff and Q wins
    // over poles.
    const Row rows[] = {
        { "no switch", false, false, false, MorphBlend::linear },
        { "cutoff and Q", true, false, false, MorphBlend::cutoffAndQ },
        { "poles", false, true, false, MorphBlend::poles },
        { "both: cutoff and Q first", true, true, false, MorphBlend::cutoffAndQ },
        { "EQ-morph type with cutoff and Q", true, false, true, MorphBlend::linear },
        { "EQ-morph type with poles", false, true, true, MorphBlend::linear },
    };
    for (const auto& r : rows)
        EXPECT_EQ (chooseMorphBlend (r.cutoffAndQ, r.poles, r.eq), r.expected) << r.name;
}

TEST (MorphBlend, CutoffAndQDesignsAtTheBlendedCutoffAndQ)
{
    // The working sets play no part: the design comes from the stored cutoffs and Qs.
    const BiquadCoefficients junk { 9.0, 9.0, 9.0, 9.0, 9.0 };
    const auto lowA = stageWith (0.01, 0.7071, junk);
    const auto lowB = stageWith (0.05, 0.7071, junk);
    expectNear (morphCoefficients (MorphBlend::cutoffAndQ, lowA, 0, lowB, 0, 0.5), designDigitalBiquad (0, 0.03, 0.7071),
                1e-15);

    // Lowpass to highpass: one denominator at f = 0.75 * 0.02 + 0.25 * 0.08, Q = 0.75 * 0.7071 + 0.25;
    // numerators three quarters lowpass, one quarter highpass.
    const auto low = stageWith (0.02, 0.7071, junk);
    const auto high = stageWith (0.08, 1.0, junk);
    const double f = 0.035, q = 0.780325;
    const auto lp = designDigitalBiquad (0, f, q);
    const auto hp = designDigitalBiquad (1, f, q);
    // The lowpass and highpass designs at the same f and Q share a1 and a2, so either could supply
    // the expected denominator.
    expectNear (morphCoefficients (MorphBlend::cutoffAndQ, low, 0, high, 1, 0.25),
                { 0.75 * lp.b0 + 0.25 * hp.b0, 0.75 * lp.b1 + 0.25 * hp.b1, 0.75 * lp.b2 + 0.25 * hp.b2, lp.a1, lp.a2 },
                1e-15);
}

TEST (MorphBlend, PoleMorphBlendsTheDenominatorGeometrically)
{
    // Halfway between these two, a1 is sqrt(0.2 * 1.0) - 2 = -1.553, where a linear blend would
    // give -1.4.
    const auto a = stageWith (0.0, 0.0, { 0.2, 0.4, 0.2, -1.8, 0.81 });
    const auto b = stageWith (0.0, 0.0, { 0.6, 0.0, -0.6, -1.0, 0.5 });

    // a1 = sqrt((a1A + 2)(a1B + 2)) - 2, a2 = 1 - sqrt((1 - a2A)(1 - a2B)); numerators linear.
    expectNear (morphCoefficients (MorphBlend::poles, a, 0, b, 0, 0.5),
                { 0.4, 0.2, -0.2, std::sqrt (0.2 * 1.0) - 2.0, 1.0 - std::sqrt (0.19 * 0.5) }, 1e-15);
    // At either end the other stage's weight is 0, so the blend has to give back this stage's own
    // working set.
    expectNear (morphCoefficients (MorphBlend::poles, a, 0, b, 0, 0.0), a.working, 1e-15);
    expectNear (morphCoefficients (MorphBlend::poles, a, 0, b, 0, 1.0), b.working, 1e-15);

    // a1 + 2 <= 0 is floored at 1e-20 instead of taking the log of a non-positive number.
    const auto beyond = stageWith (0.0, 0.0, { 1.0, 0.0, 0.0, -2.5, 0.0 });
    // Here a1 + 2 is -0.5 and is floored to 1e-20; with the other stage's 1.0 the root is 1e-10.
    const auto c = morphCoefficients (MorphBlend::poles, beyond, 0, stageWith (0.0, 0.0, { 1.0, 0.0, 0.0, -1.0, 0.0 }), 0, 0.5);
    EXPECT_NEAR (c.a1, 1e-10 - 2.0, 1e-15);
}

TEST (MorphBlend, LinearBlendsEveryCoefficient)
{
    const auto a = stageWith (0.0, 0.0, { 0.2, 0.4, 0.2, -1.8, 0.81 });
    const auto b = stageWith (0.0, 0.0, { 0.6, 0.0, -0.6, -1.0, 0.5 });
    // The type numbers 4 and 9 differ but do not enter the result. a2, for example, is 0.75 * 0.81
    // + 0.25 * 0.5 = 0.7325.
    expectNear (morphCoefficients (MorphBlend::linear, a, 4, b, 9, 0.25), { 0.3, 0.3, 0.0, -1.6, 0.7325 }, 1e-15);
}

} // namespace
} // namespace jovra
