#pragma once

#include <cmath>

namespace jovra
{

/** A switch is on above 0.5. */
inline bool isOn (float raw) noexcept { return raw > 0.5f; }

/** A choice index: the raw value truncated toward zero, held to first..last (anything unordered
    is first). Limited in float first, so an absurd raw value never reaches the integer conversion. */
inline int choiceIndex (float raw, int first, int last) noexcept
{
    const float truncated = std::trunc (raw);

    if (truncated >= static_cast<float> (last))
        return last;

    return truncated > static_cast<float> (first) ? static_cast<int> (truncated) : first;
}

} // namespace jovra
