#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace jovra
{

/** The result of a pure function for the arguments it was last asked about. The arguments are
    compared by their bits, not by value, so a hit hands back the very double a fresh call would
    return (-0 and +0 differ, every NaN is its own key); anything else computes afresh. A default
    one holds nothing, so a record that is reset to its initial value recomputes on first use.
    Plain values only: it lives in the audio state that owns it and costs a compare per hit. Its
    flag is a whole word, so a record of doubles has no padding bytes and two signal-path states
    compare exactly byte for byte. */
template <typename Result, size_t numArguments = 1>
class RememberedResult
{
public:
    template <typename Compute, typename... Arguments>
    const Result& get (Compute&& compute, Arguments... arguments) noexcept
    {
        static_assert (sizeof... (Arguments) == numArguments, "one key per argument");
        const std::array<std::uint64_t, numArguments> key { bitsOf (arguments)... };

        if (! held || ! sameKey (key))
        {
            result = compute (arguments...);
            heldKey = key;
            held = 1;
        }

        return result;
    }

private:
    bool sameKey (const std::array<std::uint64_t, numArguments>& key) const noexcept
    {
        bool same = true;
        for (size_t k = 0; k < numArguments; ++k)
            same = same && key[k] == heldKey[k];
        return same;
    }

    static std::uint64_t bitsOf (double x) noexcept
    {
        std::uint64_t bits;
        std::memcpy (&bits, &x, sizeof bits);
        return bits;
    }

    std::array<std::uint64_t, numArguments> heldKey {};
    std::uint64_t held = 0; // 0 or 1
    Result result {};
};

} // namespace jovra
