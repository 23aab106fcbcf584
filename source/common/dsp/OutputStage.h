#pragma once

#include "BiquadCoefficients.h"

#include <algorithm>

namespace jovra
{

/** One fixed stereo lowpass of the output chain. Every field starts at zero; the coefficients
    are redesigned every block from the current sample rate. It runs without a clamp, which the
    cutoff limit of designOutputLowpass (maximumDesignedCutoff) makes safe at any rate. */
struct OutputLowpass
{
    double cutoff = 0.0;
    double q = 0.0;
    BiquadCoefficients coefficients { 0.0, 0.0, 0.0, 0.0, 0.0 };
    double zL1 = 0.0, zL2 = 0.0;
    double zR1 = 0.0, zR2 = 0.0;
};

/** DC tracker coefficient: 0.00069 at 44,100 Hz, scaled so the corner stays near 4.84 Hz. */
inline double dcCoefficient (double sampleRate) noexcept
{
    return 0.00069 / (sampleRate * 2.2675736961451248e-05);
}

/** 15.5 kHz, Q 0.935, capped at maximumDesignedCutoff (0.45 of the sample rate) so the pole stays
    inside the unit circle below 31 kHz. Only the coefficients change; the states carry on. */
void designOutputLowpass (OutputLowpass& lp, double sampleRate) noexcept;

/** Hard clip to [-1, 1], then y - 0.1768 y^5 (at most +-0.8232). */
inline double saturate (double y) noexcept
{
    y = std::clamp (y, -1.0, 1.0);
    const double y2 = y * y;
    return y - 0.1768 * (y2 * y2 * y);
}

/** DC removal, first lowpass, clip and saturation, second lowpass and output gain on one
    stereo sample. */
void processOutputStage (double dcCoefficient, double& left, double& right, double outputGain,
                         double& dcStateL, double& dcStateR, OutputLowpass& lp1, OutputLowpass& lp2) noexcept;

/** The output chain's state: its two lowpasses and the DC trackers of both channels. */
struct OutputChain
{
    OutputLowpass lowpass1 {};
    OutputLowpass lowpass2 {};
    double dcStateL = 0.0, dcStateR = 0.0;
};

/** Designs both lowpasses for the rate; the states carry on. */
inline void designOutputChain (OutputChain& chain, double sampleRate) noexcept
{
    designOutputLowpass (chain.lowpass1, sampleRate);
    designOutputLowpass (chain.lowpass2, sampleRate);
}

/** The output stage on one stereo sample with the chain's own state. */
inline void processOutputStage (double dcCoefficient, double& left, double& right, double outputGain,
                                OutputChain& chain) noexcept
{
    processOutputStage (dcCoefficient, left, right, outputGain, chain.dcStateL, chain.dcStateR, chain.lowpass1,
                        chain.lowpass2);
}

/** The dry blends after the output chain (pole blend, mix): wetShare below 1 mixes the dry
    sample back in, anything else leaves the wet sample as it is. */
inline double blendWithDry (double dry, double wet, double wetShare) noexcept
{
    return wetShare < 1.0 ? (1.0 - wetShare) * dry + wetShare * wet : wet;
}

} // namespace jovra
