/*
 * Computes the drive curves of one channel and runs the two halves of its analog drive around a
 * filter that the caller applies in between. Both halves share the remembered drive parameters and
 * the noise seed, while the DC tracker and the two lowpass states belong to the output half alone.
 * prepare has to run before audio, since it designs the lowpass and sets the rate that the curves
 * depend on.
 */
#include "AnalogStage.h"

#include "DspLimits.h"
#include "dsp/BiquadStage.h"
#include "dsp/FilterCoefficientDesign.h"
#include "dsp/InputStage.h"
#include "dsp/MaximumDesignedCutoff.h"

#include <algorithm>
#include <cmath>

namespace jovra
{

namespace
{
constexpr double denormalThreshold = 1.18e-23;
constexpr double noiseScale = 1.18e-17;
constexpr double referenceRate = 44100.0;
constexpr double referenceDcCoefficient = 0.00069;
constexpr double lowpassHz = 15500.0;
constexpr double lowpassQ = 0.935;
constexpr int lowpassType = 0; // the digital lowpass of the common design
constexpr double bypassAmount = 1.0e-6;
constexpr double saturation = 0.1768;

double finiteOrZero (double x) noexcept { return std::isfinite (x) ? x : 0.0; }
} // namespace

double addDenormalNoise (double x, std::uint32_t& seed) noexcept
{
    // The negated test also returns NaN unchanged.
    if (! (std::abs (x) < denormalThreshold))
        return x;

    // Xorshift maps 0 to 0 for good, so a zero seed has to be replaced first.
    auto s = seed != 0 ? seed : std::uint32_t { 17 };
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    seed = s;
    // Centres the random value on zero, giving noise within about 5.9e-18 either way.
    return (static_cast<double> (s) / 4294967295.0 - 0.5) * noiseScale;
}

void AnalogStage::prepare (double newSampleRate) noexcept
{
    const auto r = newSampleRate > 1.0 ? newSampleRate : referenceRate;
    sampleRate = r;
    rateRatio = r / referenceRate;
    // Scaled down as the rate rises, so the DC tracker keeps about the same time constant: at 88.2
    // kHz the ratio is 2 and the coefficient 0.000345.
    dcCoefficient = referenceDcCoefficient / rateRatio;

    // Held at maximumDesignedCutoff below about 34.4 kHz so the design stays stable.
    auto f = lowpassHz / r;
    if (f > maximumDesignedCutoff)
        f = maximumDesignedCutoff;
    else if (f < 20.0 / r)
        f = 20.0 / r;

    lowpass = designDigitalBiquad (lowpassType, f, lowpassQ);

    preZ1 = preZ2 = postZ1 = postZ2 = dcState = 0.0;
}

// More drive raises the input gain and lowers the output scale. An amount of 0.5 gives base 0.525,
// input gain 2^4 = 16 and output scale 0.675; an amount of 1 gives 0.9, 81 and 0.35.
AnalogDriveParams AnalogStage::computeParams (double amount) const noexcept
{
    const auto x = limitToUnit (amount);
    const auto base = 0.75 * x + 0.15;

    AnalogDriveParams p;
    // The digital lowpass's cutoff map and divisor, taken at base.
    p.cutoff = digitalCutoff (lowpassType, base, sampleRate);
    p.compensation = gainDivisorFor (lowpassType, base);
    p.driveGain = driveGain (p.cutoff);
    const auto g2 = (10.0 * (0.2 * x + 0.1)) * (10.0 * (0.2 * x + 0.1));
    p.inputGain = g2 * g2; // (2x + 1)^4
    p.outputScale = (1.0 - x) * 0.65 + 0.35;
    return p;
}

const AnalogDriveParams& AnalogStage::paramsFor (double amount) noexcept
{
    // The rate is part of the key although the lambda ignores it: computeParams reads the member,
    // so a result from before a rate change must not be reused.
    return driveParams.get ([this] (double a, double) { return computeParams (a); }, amount, sampleRate);
}

double AnalogStage::processClipped (double x, double amount) noexcept
{
    if (! (amount > bypassAmount))
        return x;

    x = addDenormalNoise (x, noiseSeed);
    const auto& p = paramsFor (amount);
    // std::clamp lets NaN through: the stage does not screen samples, only its states.
    const auto y = std::clamp (x * p.inputGain, -1.0, 1.0);
    // The second clip is needed because driveGain and the divisor can rescale the clipped sample.
    return std::clamp (p.driveGain * y / p.compensation, -1.0, 1.0);
}

double AnalogStage::processSaturated (double x, double amount) noexcept
{
    // Bypassing returns before any state is touched, so the DC tracker and lowpasses keep their
    // last values until drive returns.
    if (! (amount > bypassAmount))
        return x;

    x = addDenormalNoise (x, noiseSeed);
    const auto& p = paramsFor (amount);

    auto d = std::abs (dcState) < 1.0e-30 ? 0.0 : finiteOrZero (dcState);
    const auto u = x / p.compensation;
    // A slow one-pole average of the input. At 44.1 kHz a constant u of 1 moves d from 0 to
    // 0.00069 on the first sample, and subtracting d then removes the offset gradually.
    d = (1.0 - dcCoefficient) * d + dcCoefficient * u;
    dcState = finiteOrZero (d);
    const auto v = u - d;

    // Unclamped lowpasses (stable at every rate); only the saturator sees the clip.
    const auto w = stepBiquad (lowpass, v, preZ1, preZ2);
    const auto c = std::clamp (w, -1.0, 1.0);
    const auto c2 = c * c;
    // The fifth-power term bends only loud samples: at full drive an input of 1 becomes 0.8232,
    // while 0.1 is almost unchanged.
    const auto s = c - limitToUnit (amount) * saturation * c * c2 * c2;
    const auto y = stepBiquad (lowpass, s, postZ1, postZ2);

    preZ1 = finiteOrZero (preZ1);
    preZ2 = finiteOrZero (preZ2);
    postZ1 = finiteOrZero (postZ1);
    postZ2 = finiteOrZero (postZ2);
    return y * p.outputScale;
}

} // namespace jovra
