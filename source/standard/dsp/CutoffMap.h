#pragma once

namespace jovra
{

/** Exponential cutoff map of the standard edition: 20 Hz at 0, about 632 Hz at 0.5, 20 kHz
    at 1, held within [20 Hz, 0.45 fs] (the ceiling wins when the rate is too low for both).
    A NaN control reads as 0. */
double mapCutoffHz (double x, double sampleRate) noexcept;

} // namespace jovra
