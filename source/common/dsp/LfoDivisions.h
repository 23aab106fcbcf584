#pragma once

#include <array>

namespace jovra
{

/** A tempo division: its display text and its length in quarter-note beats. */
struct LfoDivision
{
    const char* name;
    double beats;
};

/** The 27 synced rates, plain / dotted / triplet from "4/1" down to "1/64". The triplet lengths
    are the rounded decimals the product has always used (10.667, not 32/3). */
inline constexpr std::array<LfoDivision, 27> divisions { {
    { "4/1", 16.0 },  { "4/1D", 24.0 },   { "4/1T", 10.667 },
    { "2/1", 8.0 },   { "2/1D", 12.0 },   { "2/1T", 5.333 },
    { "1/1", 4.0 },   { "1/1D", 6.0 },    { "1/1T", 2.667 },
    { "1/2", 2.0 },   { "1/2D", 3.0 },    { "1/2T", 1.333 },
    { "1/4", 1.0 },   { "1/4D", 1.5 },    { "1/4T", 0.667 },
    { "1/8", 0.5 },   { "1/8D", 0.75 },   { "1/8T", 0.333 },
    { "1/16", 0.25 }, { "1/16D", 0.375 }, { "1/16T", 0.167 },
    { "1/32", 0.125 },{ "1/32D", 0.1875 },{ "1/32T", 0.0833 },
    { "1/64", 0.0625 },{ "1/64D", 0.09375 },{ "1/64T", 0.04167 },
} };

/** Row of the divisions table that a 0..1 speed control selects: speed * 26 + 0.5 in single
    precision, truncated and limited to 0..26 (the editors' read-outs use the same rule). */
inline int divisionIndex (float speed) noexcept
{
    const float row = speed * 26.0f + 0.5f;

    if (! (row >= 0.0f)) // also catches NaN, which must not reach the integer conversion
        return 0;

    return row >= 26.0f ? 26 : static_cast<int> (row);
}

} // namespace jovra
