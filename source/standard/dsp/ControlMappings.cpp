/*
 * Maps unit controls to gains, times and factors, mostly on exponential curves so that equal
 * control steps give equal ratios.
 */
#include "ControlMappings.h"

#include "DspLimits.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

double sensitivityGain (double x) noexcept { return std::pow (32.0, limitToUnit (x)) * 0.25; }

double attackTimeMs (double x) noexcept { return 2.0 * std::pow (500.0, limitToUnit (x)); }

double releaseTimeMs (double x) noexcept { return 20.0 * std::pow (300.0, limitToUnit (x)); }

double smoothingCoefficient (double ms, double sampleRate) noexcept
{
    // For example, 10 ms at 48 kHz is 480 samples, giving exp(-1/480), about 0.998.
    const auto samples = ms * 0.001 * sampleRate;
    return std::exp (-1.0 / (samples > 1.0 ? samples : 1.0));
}

double applyEnvelopeShape (double envelope, double shape) noexcept
{
    const auto e = limitToUnit (envelope);
    const auto s = 2.0 * limitToUnit (shape) - 1.0;

    if (std::abs (s) < 1.0e-6)
        return e;

    // Shape 0.25 gives s = -0.5 and exponent 0.6; at shape 0 the floor lifts 0.2 to 0.25.
    if (s < 0.0)
        return std::pow (e, std::max (1.0 + 0.8 * s, 0.25));

    return std::pow (e, 1.0 + 5.0 * s);
}

double highCutoffWeight (double x) noexcept
{
    // For x = 0.85, t and the weight are both 0.5.
    const auto t = limitToUnit ((x - 0.7) / 0.3);
    return t * t * (3.0 - 2.0 * t);
}

double eqQFromControl (double x) noexcept { return std::pow (64.0, limitToUnit (x) - 0.5); }

} // namespace jovra
