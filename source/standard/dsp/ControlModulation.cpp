/*
 * Runs the LFO phase and applies LFO and envelope to the cutoff and morph controls. The LFO is
 * added first, and the envelope then scales its push by the room left from that shifted cutoff.
 */
#include "ControlModulation.h"

#include "DspLimits.h"

#include <cmath>

namespace jovra
{

double lfoValue (double& phase) noexcept
{
    if (! std::isfinite (phase))
        phase = 0.0;

    return std::sin (2.0 * 3.141592653589793 * phase);
}

void wrapLfoPhase (double& phase) noexcept
{
    phase = std::isfinite (phase) ? phase - std::floor (phase) : 0.0;
    if (phase >= 1.0) // a tiny negative phase rounds up to 1
        phase = 0.0;
}

double advanceLfo (double& phase, double increment) noexcept
{
    // Reads before stepping, so the first value belongs to the starting phase.
    const auto value = lfoValue (phase);
    stepLfoPhase (phase, increment);
    return value;
}

ModulatedControls modulateControls (double frequency, double morph, double lfo, double envelope,
                                    const ModulationControls& controls) noexcept
{
    auto F = frequency;
    auto m = morph;

    if (controls.lfoDepth > 0.0)
    {
        const auto d = controls.lfoDepth * lfo * 0.5;

        if (lfoReachesMorph (controls.lfoTarget) && controls.morphActive)
            m = limitToUnit (m + d);

        if (lfoReachesCutoff (controls.lfoTarget))
            F += d;
    }

    // Positive amounts use the room above F, negative ones the room below: from 0.6 with a full
    // envelope, +0.5 gives 0.8 and -0.5 gives 0.3.
    if (envelopeModulates (controls))
        F += controls.envAmount * envelope * (controls.envAmount >= 0.0 ? 1.0 - F : F);

    return { limitToUnit (F), m };
}

} // namespace jovra
