#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace jovra
{

/** xorshift32; never reaches 0 from a non-zero state. */
inline std::uint32_t xorshift32 (std::uint32_t s) noexcept
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

/** Adds uniform noise of about 0.914 of one single-precision step at x's own exponent and
    advances the seed, so the conversion to float that follows is randomised, not truncated. */
inline double ditherSample (double x, std::uint32_t& seed) noexcept
{
    int exponent = 0;
    std::frexp (static_cast<float> (x), &exponent);
    seed = xorshift32 (seed);
    return x + std::ldexp (1.0, exponent + 62) * (static_cast<double> (seed) - 2147483647.0) * 5.5e-36;
}

/** Draws a fresh seed from the C library's generator (never seeded by the program), redrawing
    while it is below 16386. The product r * 0xFFFFFFFF wraps to 2^32 - r. */
inline void seedDither (std::uint32_t& seed) noexcept
{
    constexpr std::uint32_t seedFloor = 16386;
    seed = 1;

    while (seed < seedFloor)
        seed = static_cast<std::uint32_t> (std::rand()) * 0xFFFFFFFFu;
}

} // namespace jovra
