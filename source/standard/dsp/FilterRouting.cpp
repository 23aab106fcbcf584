/*
 * Picks one arrangement for the two filters from their types, switches and the morph, runs a
 * stereo sample through it and reports whether a dry blend is still due. The choice is made anew
 * for each sample from the values passed in, while the filters' sections and the morph's drive
 * pair belong to the caller and carry their state between samples.
 */
#include "FilterRouting.h"

#include "dsp/BiquadCascade.h"
#include "dsp/DspLimits.h"

#include <cmath>

namespace jovra
{

namespace
{
    constexpr double halfPi = 1.5707963267948966;

    double lerp (double a, double b, double m) noexcept
    {
        return (1.0 - m) * a + m * b;
    }

    RoutedSample crossfade (const RoutingSample& in, const FilterPair& f) noexcept
    {
        const double v = limitToUnit (in.morph);
        // At 0.5 both weights are about 0.707, and their squares add up to 1 at any position,
        // which keeps the power of uncorrelated signals steady.
        const double weightA = std::cos (v * halfPi);
        const double weightB = std::sin (v * halfPi);

        // Each filter gets its own copy of the input, since processFilter overwrites the samples
        // it is given.
        double aL = in.inLeft, aR = in.inRight;
        processFilter (aL, aR, f.a, in.a, in.stageGain);
        double bL = in.inLeft, bR = in.inRight;
        processFilter (bL, bR, f.b, in.b, in.stageGain);

        return { bL * weightB + aL * weightA, bR * weightB + aR * weightA, false, 1.0 };
    }

    /** One cascade on A's stages; B's stages are only read. Every other per-filter value is
        blended by m as well, and the EQ drive runs on the morph path's own analog pair. */
    RoutedSample coefficientMorph (const RoutingSample& in, const FilterPair& f) noexcept
    {
        const double m = in.morph;
        auto& stages = f.a.stages;
        stages[0].working = morphCoefficients (in.blend, stages[0], in.a.type, f.b.stages[0], in.b.type, m);
        // Has to follow the line above, because the first stage's blended design is what the
        // stages then share.
        shareFirstStageDesign (stages);

        const double poles = lerp (in.a.polesSquared, in.b.polesSquared, m);
        const double divisor = lerp (in.a.gainDivisor, in.b.gainDivisor, m);
        // One filter asking for the divisor switches it on for the blend.
        const bool applyDivisor = in.a.applyGainDivisor || in.b.applyGainDivisor;
        const double trim = lerp (in.a.trimGain, in.b.trimGain, m);
        const double drive = lerp (in.a.drive, in.b.drive, m);
        const double compensation = lerp (in.a.compensationGain, in.b.compensationGain, m);

        // Both drive halves pass the sample through at amounts up to 1e-6.
        double l = f.morphDrive[0].processClipped (in.inLeft, drive);
        double r = f.morphDrive[1].processClipped (in.inRight, drive);
        double prevL = 0.0, prevR = 0.0;
        processBiquadCascade (l, r, prevL, prevR, stages[0], stages[1], stages[2], stages[3], divisor, applyDivisor,
                              poles);
        applyGain (l, r, trim);
        // The second drive half runs after the cascade and trim, with the same blended amount and
        // on the same per-channel stage as the first half.
        l = f.morphDrive[0].processSaturated (l, drive);
        r = f.morphDrive[1].processSaturated (r, drive);
        applyGain (l, r, compensation);

        // The wet share is A's own, not a blend with B's.
        return { l, r, true, in.a.wet };
    }

    RoutedSample serial (const RoutingSample& in, const FilterPair& f) noexcept
    {
        double l = in.inLeft, r = in.inRight;
        processFilter (l, r, f.a, in.a, in.stageGain);
        processFilter (l, r, f.b, in.b, in.stageGain);
        return { l, r, false, 1.0 };
    }

    /** A lone filter blends with the dry input after the output chain, not here; an EQ type has
        no dry share at all. */
    RoutedSample alone (const RoutingSample& in, FilterSections& filter, const FilterSample& s) noexcept
    {
        double l = in.inLeft, r = in.inRight;
        runFilter (l, r, filter, s, in.stageGain);
        return { l, r, ! s.isEq, s.wet };
    }
} // namespace

FilterArrangement chooseArrangement (const FilterSample& a, const FilterSample& b, bool morphActive,
                                     double m) noexcept
{
    // Neither this test nor the next looks at the enabled flags.
    if (morphActive && ((a.isEq && b.isEq) || a.isAnalog || b.isAnalog))
        return FilterArrangement::crossfade;
    // At m = 0 an active morph falls through here: the serial case needs the morph off, so A runs
    // alone if enabled, otherwise B if enabled.
    if (morphActive && m > 0.0)
        return FilterArrangement::coefficientMorph;
    if (! morphActive && a.enabled && b.enabled)
        return FilterArrangement::serial;
    if (a.enabled)
        return FilterArrangement::aAlone;
    if (b.enabled)
        return FilterArrangement::bAlone;
    return FilterArrangement::none;
}

RoutedSample routeFilters (const RoutingSample& in, const FilterPair& filters) noexcept
{
    switch (chooseArrangement (in.a, in.b, in.morphActive, in.morph))
    {
        case FilterArrangement::crossfade:        return crossfade (in, filters);
        case FilterArrangement::coefficientMorph: return coefficientMorph (in, filters);
        case FilterArrangement::serial:           return serial (in, filters);
        case FilterArrangement::aAlone:           return alone (in, filters.a, in.a);
        case FilterArrangement::bAlone:           return alone (in, filters.b, in.b);
        case FilterArrangement::none:             break;
    }

    // With no filter on, the guarded host input goes out rather than the driven one.
    return { in.dryLeft, in.dryRight, false, 1.0 };
}

} // namespace jovra
