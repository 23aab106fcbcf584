#pragma once

#include "dsp/BiquadCoefficients.h"

namespace jovra
{

/** Zölzer's second-order peak and shelving sections (bilinear transform, K = tan(pi fc / fs))
    and the small helpers the EQ-morph design builds on. Every frame design first holds its
    frequency within [20 Hz, 0.45 fs]; gains are limited to -18..18 dB and peak Q to 0.3..8.
    A NaN frequency reads as 20 Hz, a NaN gain as 0 dB and a NaN Q as 0.3. */

BiquadCoefficients identityBiquad() noexcept;

/** True when none of the five coefficients is NaN or infinite. */
bool isFiniteBiquad (const BiquadCoefficients& c) noexcept;

/** from + (to - from) t per coefficient, t limited to 0..1 (NaN reads as 0). */
BiquadCoefficients lerpBiquad (const BiquadCoefficients& from, const BiquadCoefficients& to, double t) noexcept;

/** 20 * 1000^x Hz for the 0..1 frequency control (x limited to 0..1, NaN reads as 0). */
double mapCutoffHz (double cutoffPosition) noexcept;

/** 20 Hz below 20 Hz, otherwise the smaller of f and 0.45 fs. */
double clampEqFrequency (double frequencyHz, double sampleRate) noexcept;

/** Sets k = tan(pi fc / fs) for the clamped frequency and norm = 1 / (1 + k/q + k^2); returns k^2. */
double bilinearPrewarp (double frequencyHz, double sampleRate, double q, double& k, double& norm) noexcept;

/** Bell with exactly gainDb at its centre, whatever q; a cut is the inverse of the boost. */
BiquadCoefficients designPeakBiquad (double sampleRate, double frequencyHz, double gainDb, double q) noexcept;

/** Shelf of gainDb at 0 Hz, unity at half the sample rate. */
BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept;

/** Unity at 0 Hz, gainDb at half the sample rate. */
BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept;

} // namespace jovra
