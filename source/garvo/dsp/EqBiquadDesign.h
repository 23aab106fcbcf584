#pragma once

#include "eq/EqSectionDesign.h"
#include "eq/EqSlotFrames.h"

namespace jovra
{

/** The Garvo edition's EQ-morph sections: the common peak, and the shelves at the textbook's
    fixed slope of 2 (sqrt(2) K, sqrt(2V) K). */

/** 20 * 1000^x Hz for the 0..1 frequency control (x limited to 0..1, NaN reads as 0). */
double mapCutoffHz (double cutoffPosition) noexcept;

/** Shelf of gainDb at 0 Hz, unity at half the sample rate. */
BiquadCoefficients designLowShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept;

/** Unity at 0 Hz, gainDb at half the sample rate. */
BiquadCoefficients designHighShelfBiquad (double sampleRate, double frequencyHz, double gainDb) noexcept;

} // namespace jovra
