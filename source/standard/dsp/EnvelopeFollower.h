#pragma once

#include "dsp/RememberedResult.h"

namespace jovra
{

/** Detection modes, in the order of the "envMode" choices. */
enum class EnvelopeMode : int
{
    Peak = 0,
    RMS = 1,
    Punch = 2,
    AR = 3
};

/** The detector gain and the attack and release coefficients for the last control values (and
    rate) they were computed from: the controls ramp per sample but mostly stand still. */
struct EnvelopeCurves
{
    RememberedResult<double> sensitivityGain;
    RememberedResult<double, 2> attackCoefficient;
    RememberedResult<double, 2> releaseCoefficient;
};

/** Follower state; lives across blocks and is cleared only on reset. */
struct EnvelopeFollowerState
{
    double envelope = 0.0;
    double previousPeak = 0.0;
    double arLevel = 0.0;
    bool arAttacking = false;
    EnvelopeCurves curves {};
};

/** The ramped 0..1 envelope controls of the current sample. */
struct EnvelopeControls
{
    double attack = 0.2;
    double release = 0.35;
    double sensitivity = 0.55;
    double shape = 0.5;
};

/** Advances the follower by one stereo sample (the clipped input before the drive) and returns the
    shaped envelope in 0..1. AR is a one-shot: a rising peak step of more than 0.03 above 0.08
    attacks toward 1; past 0.995 it releases toward 0 until the next trigger. A mode outside the
    four acts as Peak. */
double updateEnvelope (EnvelopeFollowerState& state, double left, double right, EnvelopeMode mode,
                       const EnvelopeControls& controls, double sampleRate) noexcept;

/** updateEnvelope without the shape curve: advances the follower and returns its envelope
    (state.envelope), for a caller that shapes it only when something uses it. */
double advanceEnvelope (EnvelopeFollowerState& state, double left, double right, EnvelopeMode mode,
                       const EnvelopeControls& controls, double sampleRate) noexcept;

} // namespace jovra
