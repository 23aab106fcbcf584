#pragma once

#include "dsp/StandardFilterStages.h"
#include "dsp/MorphBlend.h"

namespace jovra
{

/** How the two filters run in one sample. */
enum class FilterArrangement
{
    crossfade,        // both on the same input, equal-power weights
    coefficientMorph, // A's stages with coefficients moved toward B's
    serial,           // A into B
    aAlone,
    bAlone,
    none
};

/** First match wins: the crossfade when the morph is active and the filters cannot share a
    cascade (both EQ types, or either analog), even at m = 0; the coefficient morph when it is
    active and m > 0; A into B when both are on without the morph; then whichever is on. */
FilterArrangement chooseArrangement (const FilterSample& a, const FilterSample& b, bool morphActive,
                                     double m) noexcept;

/** What one sample of routing needs besides the filters' records. */
struct RoutingSample
{
    double inLeft = 0.0, inRight = 0.0;   // driven input
    double dryLeft = 0.0, dryRight = 0.0; // guarded host input, for the no-filter case
    FilterSample a, b;
    bool morphActive = false;
    double morph = 0.0;    // m after the LFO
    double stageGain = 0.0; // SVF g, 0 when neither filter is analog
    MorphBlend blend = MorphBlend::linear;
};

/** The two filters' sections and the coefficient morph's own analog drive pair (left, right). */
struct FilterPair
{
    FilterSections& a;
    FilterSections& b;
    AnalogStage* morphDrive;
};

/** The routed sample and whether the signal path still blends it with the dry input by
    finalWet after the output chain (A alone, B alone, the coefficient morph: the arrangements
    that have not blended inside). */
struct RoutedSample
{
    double left = 0.0, right = 0.0;
    bool applyFinalBlend = false;
    double finalWet = 1.0;
};

RoutedSample routeFilters (const RoutingSample& in, const FilterPair& filters) noexcept;

} // namespace jovra
