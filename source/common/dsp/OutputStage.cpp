/*
 * Runs the end of the signal path one stereo sample at a time. Both channels share each lowpass's
 * coefficients but keep their own states, and the coefficients start at zero, so the design must
 * run before the first sample.
 */
#include "OutputStage.h"

#include "BiquadStage.h"
#include "FilterCoefficientDesign.h"
#include "MaximumDesignedCutoff.h"

#include <cmath>

namespace jovra
{

void designOutputLowpass (OutputLowpass& lp, double sampleRate) noexcept
{
    // At 22,050 Hz the ratio is 0.703, so 0.45 is used.
    lp.cutoff = std::min (15500.0 / sampleRate, maximumDesignedCutoff);
    lp.q = 0.935;
    lp.coefficients = designDigitalBiquad (0 /* lowpass */, lp.cutoff, lp.q);
}

namespace
{
    void removeDc (double& x, double& state, double r) noexcept
    {
        // Keeps a state that decays in silence from reaching denormal numbers.
        if (std::abs (state) < 1.18e-37)
            state = 0.0;

        state = (1.0 - r) * state + r * x;
        x -= state;
    }

    void runLowpass (OutputLowpass& lp, double& left, double& right) noexcept
    {
        left = stepBiquad (lp.coefficients, left, lp.zL1, lp.zL2);
        right = stepBiquad (lp.coefficients, right, lp.zR1, lp.zR2);
    }
} // namespace

void processOutputStage (double dcCoefficient, double& left, double& right, double outputGain,
                         double& dcStateL, double& dcStateR, OutputLowpass& lp1, OutputLowpass& lp2) noexcept
{
    removeDc (left, dcStateL, dcCoefficient);
    removeDc (right, dcStateR, dcCoefficient);

    runLowpass (lp1, left, right);
    left = saturate (left);
    right = saturate (right);
    runLowpass (lp2, left, right);

    // Applied after the saturation, so it sets the level without changing the distortion.
    if (outputGain != 1.0)
    {
        left *= outputGain;
        right *= outputGain;
    }
}

} // namespace jovra
