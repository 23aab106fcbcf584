/*
 * Builds the default bank, whose slots differ only in their one-based names.
 */
#include "EqSlot.h"

namespace jovra
{

EqSlotBank makeDefaultEqSlotBank()
{
    EqSlotBank bank;

    for (int i = 0; i < numEqSlots; ++i)
        bank[(size_t) i].uiName = "Slot " + juce::String (i + 1);

    return bank;
}

} // namespace jovra
