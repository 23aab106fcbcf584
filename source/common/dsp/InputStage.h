#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace jovra
{

/** Replaces a near-zero input sample by tiny positive noise taken from the channel's dither
    seed (read, not advanced), so silence never drives the filters into denormal numbers. */
inline double denormalGuard (double x, std::uint32_t seed) noexcept
{
    constexpr double threshold = 1.18e-23;
    constexpr double noiseScale = 1.18e-17;
    return std::abs (x) < threshold ? static_cast<double> (seed) * noiseScale : x;
}

/** The drive rises with filter A's normalised cutoff: brighter settings are driven harder. */
inline double driveGain (double cutoff) noexcept
{
    return cutoff * 3.712 + 0.1;
}

/** Input gain, hard clip to [-1, 1], then drive, on one guarded sample. */
inline double driveInput (double x, double inputGain, double drive) noexcept
{
    if (inputGain != 1.0)
        x *= inputGain;

    return std::clamp (x, -1.0, 1.0) * drive;
}

} // namespace jovra
