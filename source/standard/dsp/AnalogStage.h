#pragma once

#include "dsp/RememberedResult.h"
#include "dsp/BiquadCoefficients.h"

#include <cstdint>

namespace jovra
{

/** Replaces a near-silent sample (|x| < 1.18e-23) with tiny xorshift noise so the analog
    stage's recursive filters never run on denormals. Each stage owns its seed; a seed of 0
    restarts from 17. Larger samples and NaN pass through and leave the seed alone. */
double addDenormalNoise (double x, std::uint32_t& seed) noexcept;

/** Drive-dependent values of one analog stage sample. */
struct AnalogDriveParams
{
    double cutoff = 0.0;       // cycles per sample
    double compensation = 1.0; // level divisor
    double driveGain = 0.0;
    double inputGain = 1.0;
    double outputScale = 1.0;
};

/** Analog-style drive around an EQ-morph filter, one channel: a hard-clipping input half
    (processClipped) before the filter and a DC tracker, 15.5 kHz lowpass, quintic saturation
    and second lowpass (processSaturated) after it. Both halves take the same drive amount, which
    may ramp per sample; its curves are recomputed only when the amount (or the rate) changes.
    A never-prepared stage has zero lowpass coefficients and saturates to silence. */
struct AnalogStage
{
    double sampleRate = 44100.0;
    double rateRatio = 1.0;
    double dcCoefficient = 0.00069;
    BiquadCoefficients lowpass { 0.0, 0.0, 0.0, 0.0, 0.0 };
    double preZ1 = 0.0, preZ2 = 0.0;
    double postZ1 = 0.0, postZ2 = 0.0;
    double dcState = 0.0;
    std::uint32_t noiseSeed = 17;
    RememberedResult<AnalogDriveParams, 2> driveParams; // computeParams of the last amount and rate

    /** Sets the rate-dependent members and clears the filter and DC states; the noise seed
        carries on. A rate that is not above 1 Hz (or NaN) is taken as 44.1 kHz. */
    void prepare (double newSampleRate) noexcept;

    AnalogDriveParams computeParams (double amount) const noexcept;

    /** computeParams (amount), remembered for the last amount at the current rate. */
    const AnalogDriveParams& paramsFor (double amount) noexcept;

    /** Input half: boost into two hard clips. Amounts up to 1e-6 (or NaN) bypass the stage. */
    double processClipped (double x, double amount) noexcept;

    /** Output half. Amounts up to 1e-6 (or NaN) bypass the stage. A non-finite sample
        passes through, but the states it would poison are cleared so the next sample recovers. */
    double processSaturated (double x, double amount) noexcept;
};

} // namespace jovra
