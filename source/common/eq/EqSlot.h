#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

namespace jovra
{

/** The shape of one EQ frame. The names are those of the bank JSON ("Peak" or "JPeak", ...). */
enum class EqFrameType : std::int32_t
{
    Peak = 0,      // bell at the design frequency
    LowPeak = 1,   // bell whose centre stays at or below the split frequency
    HighPeak = 2,  // bell whose centre stays at or above the split frequency
    LowShelf = 3,
    HighShelf = 4
};

/** One EQ-morph shape: two frames and the numbers that design and blend them. The member names
    are the bank JSON keys; the ranges are those the reader clamps to. Each edition's design reads
    what it needs (the Garvo design only the frames, the morph and the trim). */
struct EqSlot
{
    juce::String uiName;
    EqFrameType frameA = EqFrameType::Peak;
    EqFrameType frameB = EqFrameType::Peak;
    float bakedMorph = 0.5f;      // 0 = frame A .. 1 = frame B
    float frameAGainDb = 0.0f;    // -18..18
    float frameAReso = 1.0f;      // 0.3..8, peak Q or shelf slope
    float frameBGainDb = 0.0f;    // -18..18
    float frameBReso = 1.0f;      // 0.3..8
    float bakedDrive = 0.0f;      // 0..1
    float bakedSplitHz = 2000.0f; // 200..12000, between the LowPeak and HighPeak ranges
    float bakedTrimDb = 0.0f;     // -12..12
};

constexpr int numEqSlots = 8;

/** Slot k belongs to filter type 4 + k. */
using EqSlotBank = std::array<EqSlot, numEqSlots>;

/** Eight slots at their defaults, named "Slot 1" to "Slot 8". */
EqSlotBank makeDefaultEqSlotBank();

} // namespace jovra
