#pragma once

#include <cstdint>
#include <cstring>

namespace jovra
{

/** A double's bits: what a remembered result is looked up by. */
inline std::uint64_t bitsOfDouble (double x) noexcept
{
    std::uint64_t bits = 0;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

/** The last argument and result of a pure function of one double. The argument is compared by
    its bits, so every argument (NaN and -0 included) gets exactly the function's own result, and
    whatever the record holds it never changes an output: it only saves a repeated call, as when
    both filters design at the same frequency. Kept in the signal path, used by the audio thread. */
struct LastResult
{
    template <typename Function>
    double operator() (double argument, Function&& function) noexcept
    {
        const auto bits = bitsOfDouble (argument);

        if (! (known && bits == argumentBits))
        {
            result = function (argument);
            argumentBits = bits;
            known = 1;
        }

        return result;
    }

    std::uint64_t argumentBits = 0;
    double result = 0.0;
    std::uint64_t known = 0; // 0 or 1; a whole word, so the record has no padding bytes
};

} // namespace jovra
