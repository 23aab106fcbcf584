#pragma once

namespace jovra
{

/** The single-precision product value x 100, truncated toward zero, as the read-outs have always
    shown it: 0.999 reads 99, never 100. */
inline int readoutPercent (float value) noexcept
{
    return static_cast<int> (value * 100.0f);
}

} // namespace jovra
