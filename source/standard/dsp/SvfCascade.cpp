/*
 * Turns a cutoff control into a stage gain and runs audio samples through one to four filter
 * stages in series. The gain is computed apart from the filtering, so one value can serve both
 * channels. Each channel keeps its own cascade state, which every processed sample updates, so
 * samples must arrive in time order.
 */
#include "SvfCascade.h"

#include "CutoffMap.h"
#include "DspLimits.h"
#include "dsp/MaximumDesignedCutoff.h"

#include <cmath>

namespace jovra
{

namespace
{
// The lower bound also stops decaying integrators from lingering in the slow denormal range.
double flushed (double x) noexcept
{
    return std::isfinite (x) && std::abs (x) >= 1.0e-30 ? x : 0.0;
}
} // namespace

SvfMode svfModeForFilterType (int filterType) noexcept
{
    switch (filterType)
    {
        case 13: return SvfMode::Highpass;
        case 14: return SvfMode::Bandpass;
        case 15: return SvfMode::Notch;
        default: return SvfMode::Lowpass;
    }
}

double svfStageGain (double cutoffControl, double sampleRate) noexcept
{
    // Written as a negated comparison so that a NaN rate is caught too.
    if (! (sampleRate > 0.0))
        return 0.0;

    // The tangent diverges at half the sample rate, so the upper limit bounds g; h at a quarter of
    // the rate gives g = 1.
    const auto h = limitTo (mapCutoffHz (cutoffControl, sampleRate), 20.0, maximumDesignedCutoff * sampleRate);
    return std::tan (3.141592653589793 * h / sampleRate);
}

double processSvfStage (double x, SvfStageState& s, SvfMode mode, double g, double k) noexcept
{
    const auto s1 = flushed (s.ic1);
    const auto s2 = flushed (s.ic2);

    // Closed-form solution of the stage's delay-free feedback loop, so no iteration is needed.
    const auto band = (g * (x - s2) + s1) / (1.0 + g * (g + k));
    const auto low = s2 + g * band;
    // Trapezoidal update: the next state is twice the new output minus the old state.
    s.ic1 = flushed (2.0 * band - s1);
    s.ic2 = flushed (2.0 * low - s2);
    const auto high = x - k * band - low;

    double y;
    switch (mode)
    {
        case SvfMode::Highpass: y = high; break;
        case SvfMode::Bandpass: y = band * limitTo (k, 0.0, 8.0); break;
        case SvfMode::Notch:    y = low + high; break;
        case SvfMode::Lowpass:
        default:                y = low; break;
    }

    if (! std::isfinite (y))
    {
        s.ic1 = s.ic2 = 0.0;
        return 0.0;
    }

    return y;
}

double processSvfCascade (double x, SvfCascadeState& s, SvfMode mode, double g, double k, double poles) noexcept
{
    const auto P = 4.0 * limitToUnit (poles);
    // For example, poles 0.625 gives P = 2.5 and weights 1, 0.5, 0: stage 3 is half mixed and
    // stage 4 is skipped.
    const double weights[] { limitTo (P - 1.0, 0.0, 1.0), limitTo (P - 2.0, 0.0, 1.0), limitTo (P - 3.0, 0.0, 1.0) };

    auto y = processSvfStage (x, s.stages[0], mode, g, k);

    for (size_t i = 0; i < 3; ++i)
        if (const auto w = weights[i]; w > 0.0)
            y = w * processSvfStage (y, s.stages[i + 1], mode, g, k) + (1.0 - w) * y;

    return flushed (y);
}

double processAnalogChannel (double x, int filterType, SvfCascadeState& state, double g, double q, double poles) noexcept
{
    const auto k = 1.0 / limitTo (q, 0.125, 8.0);
    return processSvfCascade (x, state, svfModeForFilterType (filterType), g, k, poles);
}

void processAnalogModel (double& left, double& right, int filterType, SvfCascadeState* states,
                         double g, double q, double poles) noexcept
{
    if (states == nullptr)
        return;

    left = processAnalogChannel (left, filterType, states[0], g, q, poles);
    right = processAnalogChannel (right, filterType, states[1], g, q, poles);
}

} // namespace jovra
