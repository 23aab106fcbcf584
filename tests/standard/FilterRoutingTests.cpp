/*
 * Checks which arrangement of two filters is chosen and what it does to one stereo sample. A
 * routing test prepares the filter samples, lets TwoFilters::design put the stages in place,
 * copies the whole TwoFilters as a reference, then runs routeFilters on the original and the
 * lower-level filter functions on the copy. The order matters: design writes into the
 * FilterSample, so it comes before routingOf copies that sample, and the reference is taken before
 * routing changes the filter memory. Exact comparisons work because both sides do the same
 * arithmetic from the same state.
 */
#include "dsp/FilterRouting.h"

#include "BiquadChecks.h"
#include "dsp/StandardFilterDesign.h"
#include "StandardSignalPathRig.h"
#include "dsp/BiquadCascade.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/OutputStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace jovra
{
namespace
{

using standard_test::OwnedFilter;
using test::expectSameCoefficients;

constexpr double fs = 44100.0;

FilterSample filterOf (int type, double polesSquared = 0.25)
{
    auto s = filterSampleFor (type, true);
    s.polesSquared = polesSquared;
    // The default 0.25 gives wet 1, so no dry share; 0.1 gives 0.4. Tests that need a dry blend
    // therefore pass a smaller polesSquared.
    s.wet = std::min (4.0 * polesSquared, 1.0);
    return s;
}

FilterSample off()
{
    return {};
}

/** Two filters with their designs in place, and the morph path's drive pair. */
struct TwoFilters
{
    OwnedFilter a { fs }, b { fs };
    AnalogStage morph[2];

    TwoFilters() { morph[0].prepare (fs), morph[1].prepare (fs); }

    // Refers to this object's morph stages, so a copy of TwoFilters needs its own pair(), and the
    // result mustn't outlive the object.
    FilterPair pair() { return { a.records(), b.records(), morph }; }

    /** The block design at x, landed on (working = target), as the signal path leaves it at
        a block's last sample. */
    static void design (OwnedFilter& f, FilterSample& s, double x)
    {
        // Analog types get no block design here; their stages and sample stay as they were.
        if (s.isAnalog)
            return;
        auto& first = f.stages[0];
        // Fills first.target and the sample's divisor, trim and drive values. The two steps after
        // it make the set current and hand it to the remaining stages, which the cascade runs
        // through as well.
        computeMorphTargetCoefficients (s.type, x, s.qScale, fs, first, s.gainDivisor, s.applyGainDivisor, s.trimGain,
                                        s.drive);
        first.working = first.target;
        spreadFirstStageDesign (f.stages);
    }
};

RoutingSample routingOf (const FilterSample& a, const FilterSample& b, bool morphActive, double m)
{
    RoutingSample in;
    // Left, right, filter input and dry input all differ, so a swapped channel or a mix-up of in
    // and dry changes the result.
    in.inLeft = 0.3;
    in.inRight = -0.45;
    in.dryLeft = 0.11;
    in.dryRight = -0.22;
    in.a = a;
    in.b = b;
    in.morphActive = morphActive;
    in.morph = m;
    in.stageGain = 0.05;
    return in;
}

TEST (FilterRouting, FirstMatchingArrangementWins)
{
    using A = FilterArrangement;
    struct Row { std::string name; FilterSample a, b; bool morphActive; double m; A expected; };
    // Order decides. Under morph, an analog filter or two EQ types give crossfade even at m 0;
    // another pair gives coefficientMorph, or A alone when m is 0. Without morph, m is ignored:
    // the serial row has 0.7.
    const Row rows[] {
        { "morph, two EQ types, m 0: crossfade", filterOf (4), filterOf (9), true, 0.0, A::crossfade },
        { "morph, A analog: crossfade", filterOf (12), filterOf (0), true, 0.4, A::crossfade },
        { "morph, B analog at 0: crossfade", filterOf (2), filterOf (15), true, 0.0, A::crossfade },
        { "morph, digital pair", filterOf (0), filterOf (1), true, 0.4, A::coefficientMorph },
        { "morph, EQ and digital", filterOf (6), filterOf (1), true, 0.4, A::coefficientMorph },
        { "morph, digital pair at 0: A alone", filterOf (0), filterOf (1), true, 0.0, A::aAlone },
        { "both on, no morph: serial", filterOf (12), filterOf (5), false, 0.7, A::serial },
        { "A only", filterOf (3), off(), false, 0.0, A::aAlone },
        { "B only", off(), filterOf (13), false, 0.0, A::bAlone },
        { "neither", off(), off(), false, 0.0, A::none },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (chooseArrangement (row.a, row.b, row.morphActive, row.m), row.expected);
    }
}

TEST (FilterRouting, CrossfadeWeighsBothFiltersWithEqualPower)
{
    for (const double m : { 0.0, 0.5, 1.0 })
    {
        SCOPED_TRACE ("m " + std::to_string (m));
        TwoFilters f;
        auto a = filterOf (12, 0.6), b = filterOf (2, 0.1);
        a.compensationGain = 1.3;
        b.compensationGain = 0.8;
        TwoFilters::design (f.b, b, 0.5);
        auto reference = f;

        const auto in = routingOf (a, b, true, m);
        const auto out = routeFilters (in, f.pair());

        // Both filters start from the same input, in parallel. processFilter includes the filter's
        // own dry blend (B's wet is 0.4) and compensation, so nothing is left for a final blend.
        double aL = in.inLeft, aR = in.inRight, bL = in.inLeft, bR = in.inRight;
        processFilter (aL, aR, reference.a.records(), a, in.stageGain);
        processFilter (bL, bR, reference.b.records(), b, in.stageGain);
        // Quarter-circle weights keep weightA^2 + weightB^2 at 1: at m 0.5 both are 0.7071, where
        // a linear fade would give 0.5.
        const double weightA = std::cos (m * 1.5707963267948966), weightB = std::sin (m * 1.5707963267948966);
        EXPECT_EQ (out.left, bL * weightB + aL * weightA);
        EXPECT_EQ (out.right, bR * weightB + aR * weightA);
        EXPECT_FALSE (out.applyFinalBlend);

        // B runs even where its weight is 0.
        EXPECT_EQ (f.b.stages[0].zL1, reference.b.stages[0].zL1);
        // Rules out a trivial match of two untouched stages. At m 0 B's memory still follows the
        // input, so raising m later doesn't bring in a stale filter.
        EXPECT_NE (f.b.stages[0].zL1, 0.0);
    }
    EXPECT_NEAR (std::cos (0.25 * 3.141592653589793), 0.7071068, 5e-8);
}

TEST (FilterRouting, CrossfadeOfTwoEqTypesSkipsTheirDryBlend)
{
    TwoFilters f;
    auto a = filterOf (4), b = filterOf (10);
    a.wet = b.wet = 0.3; // ignored by EQ types
    TwoFilters::design (f.a, a, 0.4);
    TwoFilters::design (f.b, b, 0.4);
    auto reference = f;

    const auto in = routingOf (a, b, true, 0.25);
    const auto out = routeFilters (in, f.pair());

    double aL = in.inLeft, aR = in.inRight, bL = in.inLeft, bR = in.inRight;
    // The stage gain here is 0 while routing gets 0.05; equal results show that these EQ sections
    // don't depend on it. runFilterSections does no dry blend, so a wet of 0.3 taking effect in
    // the routing would show as a difference.
    runFilterSections (aL, aR, reference.a.records(), a, 0.0);
    runFilterSections (bL, bR, reference.b.records(), b, 0.0);
    const double weightA = std::cos (0.25 * 1.5707963267948966), weightB = std::sin (0.25 * 1.5707963267948966);
    EXPECT_EQ (out.left, bL * weightB + aL * weightA);
    EXPECT_EQ (out.right, bR * weightB + aR * weightA);
}

/** The coefficient morph worked through on copies: blended cascade values, the morph path's own
    drive around the cascade, then trim and compensation. */
RoutedSample morphedByHand (TwoFilters& f, const RoutingSample& in, const BiquadCoefficients& morphed)
{
    const double m = in.morph;
    const auto lerp = [m] (double x, double y) { return (1 - m) * x + m * y; };
    auto& st = f.a.stages;
    // The blend goes into A's stages and spreads to all four, since the morph runs through A's
    // memory and leaves B's alone.
    st[0].working = morphed;
    spreadFirstStageDesign (st);
    const double d = lerp (in.a.drive, in.b.drive);
    // processClipped before the cascade and processSaturated after it share one stage per channel,
    // which keeps state between calls, so this order must hold.
    double l = f.morph[0].processClipped (in.inLeft, d), r = f.morph[1].processClipped (in.inRight, d);
    double pl = 0, pr = 0;
    // The divisor applies as soon as one of the two filters asks for it, and then with the blended
    // value.
    processBiquadCascade (l, r, pl, pr, st[0], st[1], st[2], st[3], lerp (in.a.gainDivisor, in.b.gainDivisor),
                          in.a.applyGainDivisor || in.b.applyGainDivisor, lerp (in.a.polesSquared, in.b.polesSquared));
    applyGain (l, r, lerp (in.a.trimGain, in.b.trimGain));
    l = f.morph[0].processSaturated (l, d);
    r = f.morph[1].processSaturated (r, d);
    applyGain (l, r, lerp (in.a.compensationGain, in.b.compensationGain));
    // The wet share is A's own and not blended; the flag leaves the dry blend to the caller.
    return { l, r, true, in.a.wet };
}

BiquadCoefficients average (const BiquadCoefficients& x, const BiquadCoefficients& y)
{
    return { 0.5 * x.b0 + 0.5 * y.b0, 0.5 * x.b1 + 0.5 * y.b1, 0.5 * x.b2 + 0.5 * y.b2, 0.5 * x.a1 + 0.5 * y.a1,
             0.5 * x.a2 + 0.5 * y.a2 };
}

TEST (FilterRouting, PlainMorphAveragesTheWorkingSetsAndBlendsEveryValue)
{
    TwoFilters f;
    auto a = filterOf (0, 0.3), b = filterOf (3, 0.8);
    TwoFilters::design (f.a, a, 0.5);
    TwoFilters::design (f.b, b, 0.7);
    a.compensationGain = 1.2;
    b.compensationGain = 0.9;
    auto reference = f;
    // Taken first because routing overwrites A's working set. At m 0.5, polesSquared blends to 0.5
    // * 0.3 + 0.5 * 0.8 = 0.55 and compensation to 1.05.
    const auto averaged = average (f.a.stages[0].working, f.b.stages[0].working);

    const auto in = routingOf (a, b, true, 0.5);
    const auto out = routeFilters (in, f.pair());
    const auto expected = morphedByHand (reference, in, averaged);

    expectSameCoefficients (f.a.stages[0].working, averaged);
    for (size_t k = 1; k < 4; ++k)
        expectSameCoefficients (f.a.stages[k].working, averaged);
    EXPECT_EQ (f.a.stages[0].cutoff, reference.a.stages[0].cutoff); // A keeps its cutoff and q
    EXPECT_EQ (out.left, expected.left);
    EXPECT_EQ (out.right, expected.right);
    EXPECT_TRUE (out.applyFinalBlend);
    EXPECT_EQ (out.finalWet, a.wet);
    EXPECT_EQ (f.b.stages[0].zL1, 0.0); // B's stages are only read
}

TEST (FilterRouting, EqMorphDrivesThroughTheMorphPathWithItsShareOfTheSlotDrive)
{
    TwoFilters f;
    auto a = filterOf (4), b = filterOf (1, 0.5);
    TwoFilters::design (f.a, a, 0.5);
    TwoFilters::design (f.b, b, 0.5);
    // The dcState checks at the end need a drive above 0 to mean something, so the test stops here
    // if the design gives none.
    ASSERT_GT (a.drive, 0.0);
    auto reference = f;

    const double m = 0.25;
    BiquadCoefficients blended = f.a.stages[0].working;
    const auto& bw = f.b.stages[0].working;
    blended = { 0.75 * blended.b0 + m * bw.b0, 0.75 * blended.b1 + m * bw.b1, 0.75 * blended.b2 + m * bw.b2,
                0.75 * blended.a1 + m * bw.a1, 0.75 * blended.a2 + m * bw.a2 };

    const auto in = routingOf (a, b, true, m);
    const auto out = routeFilters (in, f.pair());
    const auto expected = morphedByHand (reference, in, blended);
    EXPECT_DOUBLE_EQ (out.left, expected.left);
    EXPECT_DOUBLE_EQ (out.right, expected.right);

    // (1 - m) of the slot's drive, on the morph path's pair; A's own drive stages hold still.
    EXPECT_NE (f.morph[0].dcState, 0.0);
    EXPECT_EQ (f.morph[0].dcState, reference.morph[0].dcState);
    EXPECT_EQ (f.a.analog[0].dcState, 0.0);
}

TEST (FilterRouting, CutoffAndQMorphDesignsOneDenominatorForBothNumerators)
{
    TwoFilters f;
    auto a = filterOf (0), b = filterOf (1);
    TwoFilters::design (f.a, a, 0.4);
    TwoFilters::design (f.b, b, 0.8);

    auto in = routingOf (a, b, true, 0.5);
    in.blend = MorphBlend::cutoffAndQ;
    routeFilters (in, f.pair());

    // Averaged cutoff and Q; lowpass (K^2 n, 2 K^2 n, K^2 n) and highpass (n, -2n, n) numerators
    // averaged over the shared denominator.
    const double cutoff = 0.5 * f.a.stages[0].cutoff + 0.5 * f.b.stages[0].cutoff;
    const double q = 0.5 * 0.7071 + 0.5 * 1.0;
    // Cutoff is a fraction of the sample rate, so K is tan (pi * cutoff) with no division by fs; q
    // is 0.85355. With one shared denominator the numerators can be averaged without mixing two
    // sets of poles.
    const double k = std::tan (3.141592653589793 * cutoff), k2 = k * k, n = 1.0 / (k / q + 1.0 + k2);
    const BiquadCoefficients expected { 0.5 * k2 * n + 0.5 * n, 0.5 * 2 * k2 * n - 0.5 * 2 * n, 0.5 * k2 * n + 0.5 * n,
                                        2 * (k2 - 1) * n, (1 - k / q + k2) * n };
    const auto& w = f.a.stages[0].working;
    for (const auto& [actual, want] : { std::pair { w.b0, expected.b0 }, std::pair { w.b1, expected.b1 },
                                        std::pair { w.b2, expected.b2 }, std::pair { w.a1, expected.a1 },
                                        std::pair { w.a2, expected.a2 } })
        EXPECT_NEAR (actual, want, 1e-14);
}

TEST (FilterRouting, PoleMorphMovesThePolesGeometrically)
{
    TwoFilters f;
    auto a = filterOf (2), b = filterOf (3);
    TwoFilters::design (f.a, a, 0.3);
    TwoFilters::design (f.b, b, 0.9);
    const auto wa = f.a.stages[0].working, wb = f.b.stages[0].working;

    const double m = 0.3;
    auto in = routingOf (a, b, true, m);
    in.blend = MorphBlend::poles;
    routeFilters (in, f.pair());

    const auto& w = f.a.stages[0].working;
    EXPECT_NEAR (w.b0, 0.7 * wa.b0 + 0.3 * wb.b0, 1e-15);
    // exp2 of blended logs is a weighted geometric mean. For 1 - a2 of 0.01 and 0.16 at m 0.3 it
    // gives 0.0230, where a linear blend gives 0.055. A stable section has a1 > -2 and a2 < 1, so
    // the logs are defined.
    EXPECT_NEAR (w.a1, std::exp2 (0.7 * std::log2 (wa.a1 + 2) + 0.3 * std::log2 (wb.a1 + 2)) - 2, 1e-14);
    EXPECT_NEAR (w.a2, 1 - std::exp2 (0.7 * std::log2 (1 - wa.a2) + 0.3 * std::log2 (1 - wb.a2)), 1e-14);
}

TEST (FilterRouting, SerialBlendsBAgainstAsOutput)
{
    TwoFilters f;
    auto a = filterOf (0, 0.1), b = filterOf (13, 0.15); // both with a dry share
    a.compensationGain = 1.4;
    TwoFilters::design (f.a, a, 0.6);
    auto reference = f;

    const auto in = routingOf (a, b, false, 0.0);
    const auto out = routeFilters (in, f.pair());

    double l = in.inLeft, r = in.inRight;
    // A's output becomes B's input, and B's wet share of 0.6 is blended against that, not against
    // the original input. B needs no design, being analog.
    processFilter (l, r, reference.a.records(), a, in.stageGain);
    processFilter (l, r, reference.b.records(), b, in.stageGain);
    EXPECT_EQ (out.left, l);
    EXPECT_EQ (out.right, r);
    EXPECT_FALSE (out.applyFinalBlend);
}

TEST (FilterRouting, LoneFiltersLeaveTheirDryBlendToTheEndExceptEqTypes)
{
    struct Row { std::string name; FilterSample a, b; bool blends; double wet; };
    const Row rows[] {
        { "A digital", filterOf (1, 0.1), off(), true, 0.4 },
        { "A analog", filterOf (14, 0.2), off(), true, 0.8 },
        { "A EQ", filterOf (8), off(), false, 1.0 },
        { "B digital", off(), filterOf (2, 0.05), true, 0.2 },
        { "B EQ", off(), filterOf (11), false, 1.0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        TwoFilters f;
        auto a = row.a, b = row.b;
        a.compensationGain = b.compensationGain = 1.25;
        if (a.enabled)
            TwoFilters::design (f.a, a, 0.5);
        if (b.enabled)
            TwoFilters::design (f.b, b, 0.5);
        auto reference = f;

        const auto in = routingOf (a, b, false, 0.0);
        const auto out = routeFilters (in, f.pair());

        double l = in.inLeft, r = in.inRight;
        runFilterSections (l, r, a.enabled ? reference.a.records() : reference.b.records(), a.enabled ? a : b,
                           in.stageGain);
        // The sections give the wet signal without compensation, so routing itself applies the
        // 1.25; the dry blend comes later, with finalWet.
        EXPECT_EQ (out.left, 1.25 * l);
        EXPECT_EQ (out.right, 1.25 * r);
        EXPECT_EQ (out.applyFinalBlend, row.blends);
        if (row.blends)
        {
            EXPECT_DOUBLE_EQ (out.finalWet, row.wet);
        }
    }
}

TEST (FilterRouting, NoFilterGivesTheDryInput)
{
    TwoFilters f;
    const auto in = routingOf (off(), off(), false, 0.0);
    const auto out = routeFilters (in, f.pair());
    // The dry pair comes out, not the filter input: 0.11, where inLeft is 0.3.
    EXPECT_EQ (out.left, in.dryLeft);
    EXPECT_EQ (out.right, in.dryRight);
    EXPECT_FALSE (out.applyFinalBlend);
}

} // namespace
} // namespace jovra
