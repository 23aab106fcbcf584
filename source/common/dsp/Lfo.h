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

/** One LFO sample: the sine of the phase before the advance, then phase += increment with a
    single wrap. A reset phase of 0 starts at 0, rising. */
inline double stepLfo (double& phase, double increment) noexcept
{
    constexpr double twoPi = 2.0 * 3.141592653589793;
    const double value = std::sin (twoPi * phase);

    phase += increment;
    if (phase >= 1.0)
        phase -= 1.0;

    // Only a rate at or above the sample rate (an absurd but finite host tempo) gets here; one
    // wrap would let the phase climb until 2 pi phase overflows and the sine turns NaN.
    if (phase >= 1.0)
        phase = std::isfinite (phase) ? phase - std::floor (phase) : 0.0;

    return value;
}

/** Bipolar depth around the control the LFO moves: full depth sweeps it by +-0.5, clamped to
    0..1. A depth of 0 (or below) leaves the control exactly as it was. */
inline double applyLfoDepth (double base, double depth, double lfoValue) noexcept
{
    return depth > 0.0 ? std::clamp (base + depth * lfoValue * 0.5, 0.0, 1.0) : base;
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

/** LFO A, then LFO B, for one sample. With the link on, B's phase is set to A's after A has
    advanced, so B runs exactly one increment ahead of A and stays tied to it. */
inline LfoPairValues stepLfoPair (double& phaseA, double& phaseB, double incrementA, double incrementB,
                                  bool link) noexcept
{
    LfoPairValues values;
    values.a = stepLfo (phaseA, incrementA);

    if (link)
        phaseB = phaseA;

    values.b = stepLfo (phaseB, incrementB);
    return values;
}

} // namespace jovra
