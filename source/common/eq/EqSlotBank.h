#pragma once

#include "EqSlot.h"

namespace jovra
{

/** The module's bank: built on the first call (thread-safe) with loadEqSlotBank from the
    configured bank file, immutable afterwards, destroyed when the module unloads. The module's
    static initialisation makes that first call, so no processor ever sees it being built. */
const EqSlotBank& getEqSlotBank();

/** Slot 0 of getEqSlotBank(), set by the module's static initialisation (null before it). The
    audio thread reads slots through it with no lock and no initialisation check. */
extern const EqSlot* const eqSlots;

/** Filter types 4..11 select slots 0..7. */
inline bool isEqMorphFilterType (int filterType) noexcept
{
    return filterType >= 4 && filterType <= 11;
}

/** filterType - 4 for the EQ-morph types, 0 for any other type. */
inline int eqSlotIndexForFilterType (int filterType) noexcept
{
    return isEqMorphFilterType (filterType) ? filterType - 4 : 0;
}

/** The slot a filter type selects; slot 0 for a type that selects none. */
inline const EqSlot& getEqSlotForFilterType (int filterType)
{
    // eqSlots is set at module load; the bank call only serves a caller inside static initialisation.
    const auto* slots = eqSlots != nullptr ? eqSlots : getEqSlotBank().data();
    return slots[static_cast<size_t> (eqSlotIndexForFilterType (filterType))];
}

/** The bank file location fixed by the build (JOVRA_BANK_FILE); a default juce::File (no file)
    when none is configured or the configured path is not absolute. */
juce::File configuredEqSlotBankFile();

/** The bank text built into the module. */
juce::String builtInEqSlotBankText();

/** Defaults, then the bank file when it reads and parses as a bank text, otherwise the built-in
    text. A file that parses replaces the built-in text entirely: what it leaves out keeps the
    plain defaults. */
EqSlotBank loadEqSlotBank (const juce::File& bankFile = configuredEqSlotBankFile());

} // namespace jovra
