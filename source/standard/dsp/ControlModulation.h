#pragma once

#include <cmath>

namespace jovra
{

/** Returns sin(2 pi phase) for this sample, then advances the phase by increment (rate / fs) and
    wraps it into [0, 1). A non-finite phase restarts at 0. */
double advanceLfo (double& phase, double increment) noexcept;

/** advanceLfo's two halves: the value at the phase, and the step to the next sample's phase.
    Each restarts a non-finite phase at 0, so skipping the value changes no phase. */
double lfoValue (double& phase) noexcept;

/** Brings a phase outside [0, 1) back into it; a non-finite one restarts at 0. */
void wrapLfoPhase (double& phase) noexcept;

inline void stepLfoPhase (double& phase, double increment) noexcept
{
    if (! std::isfinite (phase))
        phase = 0.0;

    phase += increment;
    if (phase >= 1.0)
        phase -= 1.0;

    // Only reachable with a rate at or above the sample rate, a negative or a non-finite increment.
    if (! (phase >= 0.0 && phase < 1.0))
        wrapLfoPhase (phase);
}

/** "lfoTarget" choice indices; other values select no target. */
namespace LfoTarget
{
constexpr int cutoff = 0;
constexpr int morph = 1;
constexpr int both = 2;
}

/** Block and ramped values that steer the modulation of one sample. */
struct ModulationControls
{
    double lfoDepth = 0.0;   // 0..1
    int lfoTarget = LfoTarget::cutoff;
    double envAmount = 0.0;  // -1..1, ramped
    bool morphActive = false;
};

struct ModulatedControls
{
    double cutoff = 0.0; // Fc, 0..1
    double morph = 0.0;
};

/** Adds the LFO (at most +-0.5) and the envelope to the cutoff control, and the LFO to the morph
    position when the morph is active. A positive envelope amount pulls the cutoff toward 1, a
    negative one toward 0, in proportion to the distance left. */
ModulatedControls modulateControls (double frequency, double morph, double lfo, double envelope,
                                    const ModulationControls& controls) noexcept;

// The predicates below run every sample, so they live here where the signal path inlines them.

inline bool lfoReachesCutoff (int target) noexcept { return target == LfoTarget::cutoff || target == LfoTarget::both; }
inline bool lfoReachesMorph (int target) noexcept { return target == LfoTarget::morph || target == LfoTarget::both; }

/** Whether modulateControls reads the envelope: an amount beyond 0.001 either way. */
inline bool envelopeModulates (const ModulationControls& controls) noexcept
{
    return std::abs (controls.envAmount) > 0.001;
}

/** Whether modulateControls reads the LFO value (a depth and a target it reaches); when it does
    not, any value gives the same result. */
inline bool lfoModulates (const ModulationControls& controls) noexcept
{
    return controls.lfoDepth > 0.0
        && (lfoReachesCutoff (controls.lfoTarget) || (lfoReachesMorph (controls.lfoTarget) && controls.morphActive));
}

/** True when the LFO or the envelope moves the cutoff, so the filters must be redesigned every
    sample instead of ramping between block designs. */
inline bool modulatesCutoff (const ModulationControls& controls) noexcept
{
    return (controls.lfoDepth > 0.0 && lfoReachesCutoff (controls.lfoTarget)) || envelopeModulates (controls);
}

} // namespace jovra
