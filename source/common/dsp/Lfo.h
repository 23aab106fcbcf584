#pragma once

#include "LfoDivisions.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

/** Free-running rate: 0.01 Hz at speed 0 to 20 Hz at speed 1, exponential in between. */
inline double freeLfoRateHz (float speed) noexcept
{
    return 0.01 * std::pow (2000.0, static_cast<double> (speed));
}

inline constexpr double defaultTempoBpm = 120.0;

/** A tempo that is not finite or is negative counts as no tempo at all: a NaN rate would turn
    every later sample into NaN. 0 stays 0. */
inline double usableTempoBpm (double bpm) noexcept
{
    return std::isfinite (bpm) && bpm >= 0.0 ? bpm : defaultTempoBpm;
}

/** Tempo-synced rate of the division that speed selects. A tempo of 0 gives 0 Hz, so the LFO
    stands still. */
inline double syncedLfoRateHz (float speed, double tempoBpm) noexcept
{
    tempoBpm = usableTempoBpm (tempoBpm);

    if (tempoBpm == 0.0)
        return 0.0;

    const double beats = divisions[static_cast<size_t> (divisionIndex (speed))].beats;
    return 1.0 / ((60.0 / tempoBpm) * beats);
}

/** The LFO's output at a phase (0..1): a sine, 0 at phase 0, rising. */
inline double lfoValueAt (double phase) noexcept
{
    constexpr double twoPi = 2.0 * 3.141592653589793;
    return std::sin (twoPi * phase);
}

/** phase += increment with a single wrap; returns the phase before the advance, which is where
    this sample's value is taken. A caller whose depth is 0 advances without taking the sine. */
inline double advanceLfoPhase (double& phase, double increment) noexcept
{
    const double before = phase;

    phase += increment;
    if (phase >= 1.0)
        phase -= 1.0;

    // Only a rate at or above the sample rate (an absurd but finite host tempo) gets here; one
    // wrap would let the phase climb until 2 pi phase overflows and the sine turns NaN.
    if (phase >= 1.0)
        phase = std::isfinite (phase) ? phase - std::floor (phase) : 0.0;

    return before;
}

/** One LFO sample: the sine of the phase before the advance, then the advance. A reset phase
    of 0 starts at 0, rising. */
inline double stepLfo (double& phase, double increment) noexcept
{
    return lfoValueAt (advanceLfoPhase (phase, increment));
}

/** Bipolar depth around the control the LFO moves: full depth sweeps it by +-0.5, clamped to
    0..1. A depth of 0 (or below) leaves the control exactly as it was. */
inline double applyLfoDepth (double base, double depth, double lfoValue) noexcept
{
    return depth > 0.0 ? std::clamp (base + depth * lfoValue * 0.5, 0.0, 1.0) : base;
}

/** applyLfoDepth with the LFO's value taken at phase, and only when the depth uses it. */
inline double applyLfoDepthAt (double base, double depth, double phase) noexcept
{
    return depth > 0.0 ? applyLfoDepth (base, depth, lfoValueAt (phase)) : base;
}

/** The controls of one LFO, as read once per block. */
struct LfoControls
{
    float speed = 0.0f;
    float depth = 0.0f;
    bool sync = false;
};

/** With the link on, LFO B takes LFO A's speed, sync and depth, and its own are ignored. */
inline LfoControls linkedLfoBControls (const LfoControls& a, const LfoControls& b, bool link) noexcept
{
    return link ? a : b;
}

struct LfoPairValues
{
    double a = 0.0, b = 0.0;
};

using LfoPairPhases = LfoPairValues;

/** Advances LFO A, then LFO B, by one sample and returns the phases their values are taken at.
    With the link on, B's phase is set to A's after A has advanced, so B runs exactly one
    increment ahead of A and stays tied to it. */
inline LfoPairPhases advanceLfoPair (double& phaseA, double& phaseB, double incrementA, double incrementB,
                                     bool link) noexcept
{
    LfoPairPhases phases;
    phases.a = advanceLfoPhase (phaseA, incrementA);

    if (link)
        phaseB = phaseA;

    phases.b = advanceLfoPhase (phaseB, incrementB);
    return phases;
}

/** LFO A, then LFO B, for one sample (see advanceLfoPair). */
inline LfoPairValues stepLfoPair (double& phaseA, double& phaseB, double incrementA, double incrementB,
                                  bool link) noexcept
{
    const auto phases = advanceLfoPair (phaseA, phaseB, incrementA, incrementB, link);
    return { lfoValueAt (phases.a), lfoValueAt (phases.b) };
}

} // namespace jovra
