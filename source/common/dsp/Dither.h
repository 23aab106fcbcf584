#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

/** 2^(e + 62), where e is the exponent std::frexp gives for x converted to float. For a normal
    float that is its biased exponent field minus 126, and the power of two is built directly as
    a double's bits: the library calls cost more than the rest of the dither together. Zero,
    subnormals and non-finite values (including doubles beyond the float range) are rare and
    keep the calls, so their answers stay the library's own. */
inline double ditherScale (double x) noexcept
{
    const float f = static_cast<float> (x);
    std::uint32_t bits = 0;
    std::memcpy (&bits, &f, sizeof bits);
    const std::uint32_t biasedExponent = (bits >> 23) & 0xffu;

    if (biasedExponent == 0 || biasedExponent == 0xffu)
    {
        int exponent = 0;
        std::frexp (f, &exponent);
        return std::ldexp (1.0, exponent + 62);
    }

    // (biased - 126) + 62 + 1023: always a normal double, 2^-63 to 2^190.
    const std::uint64_t powerBits = static_cast<std::uint64_t> (biasedExponent + 959u) << 52;
    double power = 0.0;
    std::memcpy (&power, &powerBits, sizeof power);
    return power;
}

/** Adds uniform noise of about 0.914 of one single-precision step at x's own exponent and
    advances the seed, so the conversion to float that follows is randomised, not truncated. */
inline double ditherSample (double x, std::uint32_t& seed) noexcept
{
    seed = xorshift32 (seed);
    return x + ditherScale (x) * (static_cast<double> (seed) - 2147483647.0) * 5.5e-36;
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
