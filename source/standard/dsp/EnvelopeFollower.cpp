/*
 * Turns a stereo sample into a target level by the chosen detection mode, then glides the stored
 * envelope toward it. The attack and release coefficients are fetched through lambdas, so a sample
 * looks up just the one its direction needs. Punch and AR compare the new peak with the one kept
 * from the sample before. The shape curve is applied outside the recursion, so it does not feed
 * back into the state.
 */
#include "EnvelopeFollower.h"

#include "ControlMappings.h"
#include "DspLimits.h"

#include <cmath>

namespace jovra
{

namespace
{
/** std::fmax without the library call: the larger of the two, or the one that is not NaN. */
double largerOf (double a, double b) noexcept
{
    return (a >= b || b != b) ? a : b;
}

double rmsLevel (double left, double right, double gain) noexcept
{
    return limitToUnit (std::sqrt ((left * left + right * right) / 2.0) * gain);
}

/** attackCoefficient and releaseCoefficient hand over a coefficient when asked: a sample needs
    only one of them. */
template <typename Attack, typename Release>
double advanceAr (EnvelopeFollowerState& state, double peak, Attack&& attackCoefficient,
                  Release&& releaseCoefficient) noexcept
{
    // The flag latches: the attack keeps running once the peak falls, and a trigger during release
    // climbs from the level reached, not from 0.
    if (peak > 0.08 && peak - state.previousPeak > 0.03)
        state.arAttacking = true;

    const auto goal = state.arAttacking ? 1.0 : 0.0;
    const auto c = state.arAttacking ? attackCoefficient() : releaseCoefficient();
    // c is the share of the distance kept: from 0.2 toward 1 with c = 0.9 the level becomes 0.28.
    state.arLevel = (state.arLevel - goal) * c + goal;

    if (state.arAttacking && state.arLevel > 0.995)
        state.arAttacking = false;

    return state.arLevel;
}
} // namespace

double updateEnvelope (EnvelopeFollowerState& state, double left, double right, EnvelopeMode mode,
                       const EnvelopeControls& controls, double sampleRate) noexcept
{
    return applyEnvelopeShape (advanceEnvelope (state, left, right, mode, controls, sampleRate), controls.shape);
}

double advanceEnvelope (EnvelopeFollowerState& state, double left, double right, EnvelopeMode mode,
                        const EnvelopeControls& controls, double sampleRate) noexcept
{
    auto& curves = state.curves;
    const auto g = curves.sensitivityGain.get (sensitivityGain, controls.sensitivity);
    const auto peak = limitToUnit (largerOf (std::abs (left), std::abs (right)) * g);

    const auto ca = [&]
    {
        return curves.attackCoefficient.get ([] (double x, double fs)
                                             { return smoothingCoefficient (attackTimeMs (x), fs); },
                                             controls.attack, sampleRate);
    };
    const auto cr = [&]
    {
        return curves.releaseCoefficient.get ([] (double x, double fs)
                                              { return smoothingCoefficient (releaseTimeMs (x), fs); },
                                              controls.release, sampleRate);
    };

    double target;
    switch (mode)
    {
        case EnvelopeMode::RMS:   target = std::sqrt (rmsLevel (left, right, g)); break;
        // A jump in peak from 0.05 to 0.25 gives 0.5 + 1.75 * 0.2 = 0.85; a falling peak adds
        // nothing.
        case EnvelopeMode::Punch: target = limitToUnit (std::sqrt (peak) + 1.75 * std::fmax (peak - state.previousPeak, 0.0)); break;
        case EnvelopeMode::AR:    target = advanceAr (state, peak, ca, cr); break;
        case EnvelopeMode::Peak:
        default:                  target = std::sqrt (peak); break;
    }

    // Stored after the switch, which still needs the old value, and in every mode, so a mode
    // change finds a current peak.
    state.previousPeak = peak;

    if (mode == EnvelopeMode::AR)
    {
        // advanceAr has already smoothed this level.
        state.envelope = target;
    }
    else
    {
        const auto c = target > state.envelope ? ca() : cr();
        state.envelope = (state.envelope - target) * c + target;
    }

    return state.envelope;
}

} // namespace jovra
