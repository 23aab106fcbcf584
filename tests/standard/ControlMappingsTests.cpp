/*
 * Checks the curves that turn 0..1 control positions into gains, times, coefficients and weights.
 * Each test passes a table of named lambdas to one shared checker, which evaluates a row and
 * compares it within that row's own tolerance. Besides the ends and some points between, the
 * tables cover out-of-range and NaN input, which must act as a defined in-range value.
 */
#include "dsp/ControlMappings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace jovra
{
namespace
{

// At namespace scope the lambdas below can use it without a capture.
const double nan = std::numeric_limits<double>::quiet_NaN();

// The call is stored rather than its result, so it runs inside the row's trace and a failure
// carries the row's name. A tolerance of 0.0 demands the exact value.
struct MappingRow
{
    std::string name;
    std::function<double()> evaluate;
    double expected;
    double tolerance;
};

void checkRows (const std::vector<MappingRow>& rows)
{
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_NEAR (row.evaluate(), row.expected, row.tolerance);
    }
}

TEST (ControlMappings, SensitivityGain)
{
    // The rows follow 0.25 * 32^x, five octaves across the control: 0.55 gives 2^(2.75 - 2) =
    // 1.68179.
    checkRows ({
        { "0", [] { return sensitivityGain (0.0); }, 0.25, 1.0e-12 },
        { "0.5", [] { return sensitivityGain (0.5); }, 1.41421, 5.0e-6 },
        { "0.55 (default)", [] { return sensitivityGain (0.55); }, 1.68179, 5.0e-6 },
        { "1", [] { return sensitivityGain (1.0); }, 8.0, 1.0e-12 },
        { "above 1 acts as 1", [] { return sensitivityGain (2.0); }, 8.0, 1.0e-12 },
        { "NaN acts as 0", [] { return sensitivityGain (nan); }, 0.25, 1.0e-12 },
    });
}

TEST (ControlMappings, EnvelopeTimesAndCoefficients)
{
    // Attack is 2 * 500^x ms and release 20 * 300^x ms. The coefficient is exp(-1 / samples): 2 ms
    // at 44.1 kHz is 88.2 samples, giving 0.98873. Times under one sample count as one sample, so
    // 0.01 ms (0.441 samples) gives exp(-1), as do a zero time and a NaN rate.
    checkRows ({
        { "attack 0.2 (default)", [] { return attackTimeMs (0.2); }, 6.93145, 5.0e-6 },
        { "attack 0", [] { return attackTimeMs (0.0); }, 2.0, 1.0e-12 },
        { "attack 1", [] { return attackTimeMs (1.0); }, 1000.0, 1.0e-9 },
        { "release 0.35 (default)", [] { return releaseTimeMs (0.35); }, 147.2389, 5.0e-5 },
        { "release 0", [] { return releaseTimeMs (0.0); }, 20.0, 1.0e-12 },
        { "release 1", [] { return releaseTimeMs (1.0); }, 6000.0, 1.0e-9 },
        { "release below 0 acts as 0", [] { return releaseTimeMs (-1.0); }, 20.0, 1.0e-12 },
        { "default attack at 44.1 kHz", [] { return smoothingCoefficient (attackTimeMs (0.2), 44100.0); }, 0.9967339, 5.0e-8 },
        { "default release at 44.1 kHz", [] { return smoothingCoefficient (releaseTimeMs (0.35), 44100.0); }, 0.9998460, 5.0e-8 },
        { "2 ms at 44.1 kHz", [] { return smoothingCoefficient (attackTimeMs (0.0), 44100.0); }, 0.9887262, 5.0e-8 },
        { "shorter than a sample", [] { return smoothingCoefficient (0.01, 44100.0); }, std::exp (-1.0), 1.0e-15 },
        { "zero time", [] { return smoothingCoefficient (0.0, 44100.0); }, std::exp (-1.0), 1.0e-15 },
        { "NaN rate", [] { return smoothingCoefficient (5.0, nan); }, std::exp (-1.0), 1.0e-15 },
    });
}

TEST (ControlMappings, EnvelopeShapeCurve)
{
    // The shape picks an exponent for the envelope: with 0.5 as input the rows correspond to
    // powers 0.25, 0.6, 1, 3.5 and 6, so shape 1 gives 0.5^6 = 0.015625. The envelope is held to
    // 0..1 first, which is why 1.7 gives exactly 1.
    checkRows ({
        { "shape 0", [] { return applyEnvelopeShape (0.5, 0.0); }, 0.8408964, 5.0e-8 },
        { "shape 0.25", [] { return applyEnvelopeShape (0.5, 0.25); }, 0.6597540, 5.0e-8 },
        { "shape 0.5 is linear", [] { return applyEnvelopeShape (0.5, 0.5); }, 0.5, 0.0 },
        { "shape 0.75", [] { return applyEnvelopeShape (0.5, 0.75); }, 0.0883883, 5.0e-8 },
        { "shape 1", [] { return applyEnvelopeShape (0.5, 1.0); }, 0.015625, 1.0e-12 },
        { "shape above 1 acts as 1", [] { return applyEnvelopeShape (0.5, 4.0); }, 0.015625, 1.0e-12 },
        { "envelope above 1 is held at 1", [] { return applyEnvelopeShape (1.7, 0.0); }, 1.0, 0.0 },
        { "negative envelope is held at 0", [] { return applyEnvelopeShape (-0.3, 0.0); }, 0.0, 0.0 },
        { "NaN envelope reads as 0", [] { return applyEnvelopeShape (nan, 0.8); }, 0.0, 0.0 },
        { "NaN shape reads as 0", [] { return applyEnvelopeShape (0.5, nan); }, 0.8408964, 5.0e-8 },
    });
}

TEST (ControlMappings, EqQFactor)
{
    // The Q is 8^(2x - 1), symmetric about 1 at the centre: 0.25 gives 8^-0.5 = 0.35355 and 0.75
    // its reciprocal.
    checkRows ({
        { "0", [] { return eqQFromControl (0.0); }, 0.125, 1.0e-12 },
        { "0.25", [] { return eqQFromControl (0.25); }, 0.3535534, 5.0e-8 },
        { "0.5", [] { return eqQFromControl (0.5); }, 1.0, 0.0 },
        { "0.75", [] { return eqQFromControl (0.75); }, 2.8284271, 5.0e-8 },
        { "1", [] { return eqQFromControl (1.0); }, 8.0, 1.0e-12 },
        { "above 1 acts as 1", [] { return eqQFromControl (1.5); }, 8.0, 1.0e-12 },
        { "below 0 acts as 0", [] { return eqQFromControl (-0.5); }, 0.125, 1.0e-12 },
    });
}

TEST (ControlMappings, HighCutoffWeight)
{
    // A smoothstep 3t^2 - 2t^3 with t = (x - 0.7) / 0.3: at 0.8, t is 1/3 and the weight 7/27 =
    // 0.25926. It is flat on both sides, so the weight enters and leaves the range without a jump.
    checkRows ({
        { "0", [] { return highCutoffWeight (0.0); }, 0.0, 0.0 },
        { "0.7", [] { return highCutoffWeight (0.7); }, 0.0, 0.0 },
        { "0.8", [] { return highCutoffWeight (0.8); }, 0.2592593, 5.0e-8 },
        { "0.85", [] { return highCutoffWeight (0.85); }, 0.5, 1.0e-12 },
        { "0.9", [] { return highCutoffWeight (0.9); }, 0.7407407, 5.0e-8 },
        { "1", [] { return highCutoffWeight (1.0); }, 1.0, 1.0e-12 },
        { "above 1", [] { return highCutoffWeight (1.2); }, 1.0, 0.0 },
        { "NaN", [] { return highCutoffWeight (nan); }, 0.0, 0.0 },
    });
}

} // namespace
} // namespace jovra
