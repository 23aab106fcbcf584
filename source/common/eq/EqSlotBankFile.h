#pragma once

#include <juce_core/juce_core.h>

namespace jovra
{

/** A bank file is a few kilobytes; anything above this is not read at all. */
constexpr juce::int64 maximumEqSlotBankFileBytes = 1 << 20;

/** The text of a bank file, or empty text when there is no regular file at that location, it
    cannot be opened, it is empty or larger than maximumEqSlotBankFileBytes. Files that report no
    size (FIFOs, devices) are not opened, so a stray pipe cannot block the module load. Bytes that
    are not UTF-8 are read the way juce::File::loadFileAsString reads them. */
juce::String readEqSlotBankFile (const juce::File& file);

} // namespace jovra
