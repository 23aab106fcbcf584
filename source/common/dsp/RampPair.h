#pragma once

namespace jovra
{

/** A smoothed control is a previous/current pair: once per processed block the pair shifts, and
    sample i of n takes (1 - w) * current + w * previous with w = (n - 1 - i) / n. The first
    sample is already one n-th of the way and the last lands exactly on the current value, so
    consecutive blocks join without a step. */
inline void shiftRamp (double& previous, double& current, double next) noexcept
{
    previous = current;
    current = next;
}

/** The previous value's share at sample i of a block of n (n > 0). */
inline double rampWeight (int i, int n) noexcept
{
    return static_cast<double> (n - 1 - i) / static_cast<double> (n);
}

inline double rampValue (double previous, double current, double weight) noexcept
{
    return (1.0 - weight) * current + weight * previous;
}

/** One smoothed control as a value: the pair that shiftRamp and rampValue work on, held
    together so an owner keeps its ramps beside the state they drive. Trivially copyable. */
struct RampPair
{
    double previous = 0.0;
    double current = 0.0;

    constexpr RampPair() noexcept = default;
    constexpr explicit RampPair (double value) noexcept : previous (value), current (value) {}

    void shift (double next) noexcept { shiftRamp (previous, current, next); }

    double at (double weight) const noexcept { return rampValue (previous, current, weight); }
};

} // namespace jovra
