/*
 * Works out one coefficient set for a morph position between two filters' first stages.
 * chooseMorphBlend turns the switches into a blend, and morphCoefficients carries it out from the
 * stages' stored cutoffs and Qs or from their working sets. It only reads the stages, so these
 * must be current before the call.
 */
#include "MorphBlend.h"

#include "FilterCoefficientDesign.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
    double lerp (double a, double b, double m) noexcept
    {
        return (1.0 - m) * a + m * b;
    }

    void blendNumerators (BiquadCoefficients& out, const BiquadCoefficients& a, const BiquadCoefficients& b,
                          double m) noexcept
    {
        out.b0 = lerp (a.b0, b.b0, m);
        out.b1 = lerp (a.b1, b.b1, m);
        out.b2 = lerp (a.b2, b.b2, m);
    }

    /** Geometric blend of two positive quantities; the floor keeps log2 finite. */
    double logBlend (double a, double b, double m) noexcept
    {
        constexpr double floor = 1e-20;
        return std::exp2 (lerp (std::log2 (std::max (a, floor)), std::log2 (std::max (b, floor)), m));
    }
} // namespace

MorphBlend chooseMorphBlend (bool cutoffAndQ, bool poles, bool eitherIsEqType) noexcept
{
    // Tested first because designDigitalBiquad would treat an EQ type as the lowpass.
    if (eitherIsEqType)
        return MorphBlend::linear;
    if (cutoffAndQ)
        return MorphBlend::cutoffAndQ;
    return poles ? MorphBlend::poles : MorphBlend::linear;
}

BiquadCoefficients morphCoefficients (MorphBlend blend, const BiquadStage& a, int typeA, const BiquadStage& b,
                                      int typeB, double m) noexcept
{
    BiquadCoefficients out;

    switch (blend)
    {
        case MorphBlend::cutoffAndQ:
        {
            const auto terms = bilinearTerms (lerp (a.cutoff, b.cutoff, m), lerp (a.q, b.q, m));
            const auto fromA = designDigitalBiquad (typeA, terms);
            blendNumerators (out, fromA, designDigitalBiquad (typeB, terms), m);
            out.a1 = fromA.a1; // one denominator for both numerators
            out.a2 = fromA.a2;
            break;
        }

        case MorphBlend::poles:
            blendNumerators (out, a.working, b.working, m);
            // For stable poles a1 + 2 and 1 - a2 are positive, as the logarithm needs. With a2 of
            // 0.99 and 0.75 at m 0.5, the distances 0.01 and 0.25 blend to 0.05, giving 0.95 where
            // linear gives 0.87.
            out.a1 = logBlend (a.working.a1 + 2.0, b.working.a1 + 2.0, m) - 2.0;
            out.a2 = 1.0 - logBlend (1.0 - a.working.a2, 1.0 - b.working.a2, m);
            break;

        case MorphBlend::linear:
            // Stable (a1, a2) pairs form a convex region, so a mix of two stays stable.
            blendNumerators (out, a.working, b.working, m);
            out.a1 = lerp (a.working.a1, b.working.a1, m);
            out.a2 = lerp (a.working.a2, b.working.a2, m);
            break;
    }

    return out;
}

} // namespace jovra
