/*
 * Gives the slot bank tests their comparisons and expected values. expectSameBank goes through
 * expectSameSlot for each slot, so a mismatch is reported with slot and field, and
 * builtInBankTable creates its slots with makeSlot. PrintTo sits in jovra and not in jovra::test
 * because googletest finds it by argument-dependent lookup, in the namespace of the enum.
 */
#pragma once

#include "eq/EqSlot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace jovra
{

inline void PrintTo (EqFrameType type, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names must follow the enum's order, and the 5
    // below must grow with the table. A value outside it, say 7, prints as EqFrameType(7).
    static const char* const names[] = { "Peak", "LowPeak", "HighPeak", "LowShelf", "HighShelf" };
    const auto index = static_cast<int> (type);
    *os << (index >= 0 && index < 5 ? names[index] : "EqFrameType(" + std::to_string (index) + ")");
}

namespace test
{

inline void expectSameSlot (const EqSlot& actual, const EqSlot& expected)
{
    // Converted to std::string so that googletest prints readable text on a mismatch. Each check
    // is non-fatal, so one run reports all differing fields.
    EXPECT_EQ (actual.uiName.toStdString(), expected.uiName.toStdString());
    EXPECT_EQ (actual.frameA, expected.frameA);
    EXPECT_EQ (actual.frameB, expected.frameB);
    EXPECT_EQ (actual.bakedMorph, expected.bakedMorph);
    EXPECT_EQ (actual.frameAGainDb, expected.frameAGainDb);
    EXPECT_EQ (actual.frameAReso, expected.frameAReso);
    EXPECT_EQ (actual.frameBGainDb, expected.frameBGainDb);
    EXPECT_EQ (actual.frameBReso, expected.frameBReso);
    EXPECT_EQ (actual.bakedDrive, expected.bakedDrive);
    EXPECT_EQ (actual.bakedSplitHz, expected.bakedSplitHz);
    EXPECT_EQ (actual.bakedTrimDb, expected.bakedTrimDb);
}

inline void expectSameBank (const EqSlotBank& actual, const EqSlotBank& expected)
{
    for (size_t i = 0; i < actual.size(); ++i)
    {
        // Counts from 0, so "slot 0" is the one named "Slot 1" by default.
        SCOPED_TRACE ("slot " + std::to_string (i));
        expectSameSlot (actual[i], expected[i]);
    }
}

inline EqSlot makeSlot (const char* name, EqFrameType a, EqFrameType b, float morph, float aGain, float aReso,
                        float bGain, float bReso, float drive, float splitHz, float trimDb)
{
    // Filled by position: the order must match the member order of EqSlot. Swapping two of the
    // floats would still compile.
    return { name, a, b, morph, aGain, aReso, bGain, bReso, drive, splitHz, trimDb };
}

/** The bank the module ships with, written out independently of the resource. */
inline EqSlotBank builtInBankTable()
{
    using F = EqFrameType;
    // A change to the built-in text has to be repeated here by hand.
    return { {
        makeSlot ("Tiger Root Palm", F::LowPeak, F::LowShelf, 0.72f, 8.5f, 1.3f, 9.5f, 0.95f, 0.08f, 900.0f, -0.8f),
        makeSlot ("Iron Gourd Lift", F::LowPeak, F::HighShelf, 0.4f, 6.5f, 1.55f, 5.5f, 0.9f, 0.07f, 1200.0f, -0.5f),
        makeSlot ("Dragon Scoop Fist", F::LowPeak, F::HighShelf, 0.46f, 11.0f, 2.1f, 8.0f, 1.15f, 0.1f, 950.0f, -1.1f),
        makeSlot ("Temple Drum Heel", F::LowShelf, F::HighShelf, 0.44f, 10.5f, 1.0f, -7.0f, 0.85f, 0.12f, 1800.0f, -1.4f),
        makeSlot ("Crane Veil Hat", F::LowPeak, F::HighShelf, 0.38f, 4.0f, 1.8f, -8.5f, 1.05f, 0.05f, 2000.0f, -0.4f),
        makeSlot ("Phoenix Air Arc", F::Peak, F::HighShelf, 0.6f, 8.0f, 1.45f, 7.5f, 0.88f, 0.06f, 2600.0f, -0.3f),
        makeSlot ("Shadow Tilt Step", F::LowShelf, F::HighShelf, 0.55f, -6.0f, 0.95f, 8.0f, 1.0f, 0.07f, 1800.0f, -0.6f),
        makeSlot ("Mantis Focus Peak", F::LowPeak, F::HighPeak, 0.64f, 10.5f, 2.8f, 9.0f, 2.3f, 0.09f, 2400.0f, -1.0f),
    } };
}

} // namespace test
} // namespace jovra
