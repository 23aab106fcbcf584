#include "FilterCoefficientDesign.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace jovra
{

namespace
{
    /** One digital type's cutoff map (x^power * hertzScale / fs + offset), Q and divisor
        (divisorTop - (1 - x) * divisorSlope). */
    struct DigitalShape
    {
        double hertzScale;
        double power;
        double offset;
        double q;
        bool applyDivisor;
        double divisorTop;
        double divisorSlope;
    };

    // Q 0.7071 is the product's value, deliberately not 1/sqrt(2).
    constexpr std::array<DigitalShape, 4> digitalShapes { {
        { 18930.0, 3.0, 0.00162,   0.7071, true,  1.212, 0.496 }, // lowpass
        {  9500.0, 4.0, 0.00076,   1.0,    false, 1.0,   0.0   }, // highpass
        { 14300.0, 4.0, 0.00079,   0.314,  true,  1.0,   0.304 }, // bandpass
        {  4700.0, 3.0, 0.0009963, 0.618,  true,  0.91,  0.15  }, // notch
    } };

    constexpr double pi = 3.141592653589793;

    /** Anything that is not highpass, bandpass or notch designs as the lowpass. */
    int digitalIndex (int type) noexcept
    {
        return (type >= 1 && type <= 3) ? type : 0;
    }

    const DigitalShape& shapeOf (int type) noexcept
    {
        return digitalShapes[static_cast<size_t> (digitalIndex (type))];
    }

    bool isEqType (int type, EqStageDesigner eqDesigner) noexcept
    {
        return type >= firstEqFilterType && eqDesigner != nullptr;
    }
} // namespace

double digitalCutoff (int type, double x, double sampleRate) noexcept
{
    const auto& shape = shapeOf (type);
    return std::pow (x, shape.power) * shape.hertzScale / sampleRate + shape.offset;
}

double digitalQ (int type) noexcept
{
    return shapeOf (type).q;
}

bool appliesGainDivisor (int type) noexcept
{
    return type < firstEqFilterType && shapeOf (type).applyDivisor;
}

double gainDivisorFor (int type, double x) noexcept
{
    if (! appliesGainDivisor (type))
        return 1.0;

    const auto& shape = shapeOf (type);
    return shape.divisorTop - (1.0 - x) * shape.divisorSlope;
}

BilinearTerms bilinearTerms (double normalisedCutoff, double q) noexcept
{
    // Past half the sample rate tan(pi f) turns negative and the poles leave the unit circle: a
    // digital cutoff can get there below 44.1 kHz, and the filter would then ring from silence.
    // std::min keeps a NaN cutoff as it is.
    const double k = std::tan (pi * std::min (normalisedCutoff, maximumDesignedCutoff));
    const double kOverQ = k / q;
    const double kSquared = k * k;
    return { kSquared, kOverQ, 1.0 / (kOverQ + 1.0 + kSquared) };
}

BiquadCoefficients designDigitalBiquad (int type, const BilinearTerms& t) noexcept
{
    BiquadCoefficients c;
    c.a1 = 2.0 * (t.kSquared - 1.0) * t.norm;
    c.a2 = (1.0 - t.kOverQ + t.kSquared) * t.norm;

    switch (digitalIndex (type))
    {
        case 1: // highpass
            c.b0 = t.norm;
            c.b1 = -2.0 * t.norm;
            c.b2 = t.norm;
            break;
        case 2: // bandpass, 0 dB at the centre
            c.b0 = t.kOverQ * t.norm;
            c.b1 = 0.0;
            c.b2 = -c.b0;
            break;
        case 3: // notch
            c.b0 = (t.kSquared + 1.0) * t.norm;
            c.b1 = 2.0 * (t.kSquared - 1.0) * t.norm;
            c.b2 = c.b0;
            break;
        default: // lowpass
            c.b0 = t.kSquared * t.norm;
            c.b1 = 2.0 * c.b0;
            c.b2 = c.b0;
            break;
    }

    return c;
}

BiquadCoefficients designDigitalBiquad (int type, double normalisedCutoff, double q) noexcept
{
    return designDigitalBiquad (type, bilinearTerms (normalisedCutoff, q));
}

void computeMorphTargetCoefficients (int type, double x, double sampleRate, BiquadStage& stage,
                                     double& gainDivisor, bool& applyGainDivisor, double& trimGain,
                                     EqStageDesigner eqDesigner) noexcept
{
    gainDivisor = 1.0;
    applyGainDivisor = false;
    trimGain = 1.0;

    if (isEqType (type, eqDesigner))
    {
        const auto design = eqDesigner (type, x, sampleRate);
        copyTargetToPrevious (stage);
        stage.target = design.coefficients;
        stage.cutoff = design.normalisedFrequency;
        stage.q = 1.0;
        trimGain = design.outputGain;
        return;
    }

    type = digitalIndex (type); // an EQ type without a designer runs as the lowpass
    stage.cutoff = digitalCutoff (type, x, sampleRate);
    stage.q = digitalQ (type);

    if (appliesGainDivisor (type))
    {
        gainDivisor = gainDivisorFor (type, x);
        applyGainDivisor = true;
    }

    copyTargetToPrevious (stage);
    stage.target = designDigitalBiquad (type, stage.cutoff, stage.q);
}

void computeFilterCoefficients (int type, double x, double sampleRate, BiquadStage& stage, double& trimGain,
                                EqStageDesigner eqDesigner) noexcept
{
    trimGain = 1.0;

    if (isEqType (type, eqDesigner))
    {
        applyEqStageDesign (stage, eqDesigner (type, x, sampleRate), trimGain);
        return;
    }

    // The stored cutoff stays the block's value: the drive is derived from it.
    stage.working = designDigitalBiquad (type, digitalCutoff (type, x, sampleRate), stage.q);
}

} // namespace jovra
