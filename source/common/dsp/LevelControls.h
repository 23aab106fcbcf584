#pragma once

#include <cmath>

namespace jovra
{

/** 10^(2 input - 1) (1.0 at the default 0.5); with the output stage switch (10 input)^4, which
    spans 0 to 10,000 and runs into the hard clip after it. */
inline double inputGainFor (float input, bool outputStage) noexcept
{
    const auto x = static_cast<double> (input);
    return outputStage ? std::pow (10.0 * x, 4.0) : std::pow (10.0, 2.0 * x - 1.0);
}

/** output * 10, or output alone with the output stage switch. */
inline double outputGainFor (float output, bool outputStage) noexcept
{
    const auto x = static_cast<double> (output);
    return outputStage ? x : x * 10.0;
}

} // namespace jovra
