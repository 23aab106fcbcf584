#pragma once

namespace jovra
{

/** Limits x to [low, high]; unlike std::clamp a NaN yields low, so a corrupt control
    can never leak NaN into a filter design or state. */
constexpr double limitTo (double x, double low, double high) noexcept
{
    return x > low ? (x < high ? x : high) : low;
}

constexpr double limitToUnit (double x) noexcept { return limitTo (x, 0.0, 1.0); }

} // namespace jovra
