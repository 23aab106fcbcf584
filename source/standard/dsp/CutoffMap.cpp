/*
 * Maps a control to hertz exponentially, testing the ceiling first: at a 40 Hz rate it returns 18,
 * not 20.
 */
#include "CutoffMap.h"

#include "DspLimits.h"
#include "dsp/MaximumDesignedCutoff.h"

#include <cmath>

namespace jovra
{

double mapCutoffHz (double x, double sampleRate) noexcept
{
    const auto hz = 20.0 * std::pow (1000.0, limitToUnit (x));
    const auto ceiling = maximumDesignedCutoff * sampleRate;

    if (hz > ceiling)
        return ceiling;

    return hz < 20.0 ? 20.0 : hz;
}

} // namespace jovra
