#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace jovra
{

/** What a block is processed at when the host reports no usable rate (0 before it has set one):
    every design divides by the rate. */
inline constexpr double fallbackSampleRate = 44100.0;

/** Below about 15 Hz the DC tracker's coefficient passes 2 and its state runs off to infinity.
    No audio runs anywhere near that, so every rate under 1 kHz counts as unusable as well. */
inline constexpr double lowestUsableSampleRate = 1000.0;

inline double usableSampleRate (double sampleRate) noexcept
{
    return sampleRate >= lowestUsableSampleRate && std::isfinite (sampleRate) ? sampleRate : fallbackSampleRate;
}

/** A NaN or infinite host sample counts as silence: once inside a filter state it would stay
    there for the rest of the session. */
inline double finiteOrSilence (float sample) noexcept
{
    return std::isfinite (sample) ? static_cast<double> (sample) : 0.0;
}

/** The dither can lift a sample at the very top of the float range past it, and converting that
    would give an infinity; such a sample is held at the largest float instead. */
inline float toHostSample (double y) noexcept
{
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float> (std::clamp (y, -largest, largest));
}

} // namespace jovra
