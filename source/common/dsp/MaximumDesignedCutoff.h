#pragma once

namespace jovra
{

/** The highest cutoff, in cycles per sample, that any section is designed at: the digital
    biquads, the output lowpass, the analog stages, the SVF cutoff, the standard cutoff map and
    the EQ frequencies and frame centres all keep to it. Below 0.5 the bilinear designs keep
    their poles inside the unit circle at every rate; from 44.1 kHz up no digital filter type's
    cutoff reaches it. */
inline constexpr double maximumDesignedCutoff = 0.45;

} // namespace jovra
