/*
 * Reads a bank file into text under a byte limit, with empty text standing for every refusal.
 */
#include "EqSlotBankFile.h"

namespace jovra
{

juce::String readEqSlotBankFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};

    const auto size = file.getSize();

    if (size <= 0 || size > maximumEqSlotBankFileBytes)
        return {};

    juce::FileInputStream in (file);

    if (in.failedToOpen())
        return {};

    // Bounded even if the file grew since getSize().
    juce::MemoryBlock data;
    // Asking for one byte over the limit lets the next test tell an oversized file from one
    // exactly at it.
    in.readIntoMemoryBlock (data, (ssize_t) (maximumEqSlotBankFileBytes + 1));

    if ((juce::int64) data.getSize() > maximumEqSlotBankFileBytes)
        return {};

    return juce::String::createStringFromData (data.getData(), (int) data.getSize());
}

} // namespace jovra
