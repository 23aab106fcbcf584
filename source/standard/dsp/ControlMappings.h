#pragma once

namespace jovra
{

// Curves from the standard edition's 0..1 controls to times, gains and factors. Every control is
// limited to [0, 1] first (NaN reads as 0).

/** Envelope detector gain: 0.25 .. 8 (32^x / 4). */
double sensitivityGain (double x) noexcept;

/** Envelope attack time: 2 .. 1000 ms. */
double attackTimeMs (double x) noexcept;

/** Envelope release time: 20 .. 6000 ms. */
double releaseTimeMs (double x) noexcept;

/** One-pole coefficient for a time constant; never shorter than one sample. */
double smoothingCoefficient (double ms, double sampleRate) noexcept;

/** Envelope shape curve: shape 0.5 is linear, towards 0 small envelopes are raised (exponent down
    to 0.25), towards 1 only strong ones come through (exponent up to 6). */
double applyEnvelopeShape (double envelope, double shape) noexcept;

/** Smoothstep weight of the high-cutoff trim: 0 up to x = 0.7, 1 at x = 1. */
double highCutoffWeight (double x) noexcept;

/** EQ Q factor 64^(x - 0.5): 0.125 .. 8, 1 at the centre. */
double eqQFromControl (double x) noexcept;

} // namespace jovra
