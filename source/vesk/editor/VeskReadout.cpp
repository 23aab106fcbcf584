/*
 * Turns one set of Vesk controls into four short LCD strings, reading the filter type as a table
 * index and the levels as whole percentages.
 */
#include "VeskReadout.h"

#include "VeskParameters.h"
#include "ui/ReadoutValues.h"

namespace jovra
{

namespace
{
const char* const typeTags[] = { " LP", " HP", " BP", " NT" };

juce::String paddedPercent (float value)
{
    return juce::String (readoutPercent (value)).paddedLeft (' ', 3);
}
} // namespace

std::array<juce::String, 4> composeVeskLcdLines (const VeskControls& c)
{
    // A raw NaN becomes index 0, so the tag shown is " LP".
    const auto type = choiceIndex (c.filterType, 0, numFilterTypes - 1);

    return { "JOVRA",
             juce::String ("VESK") + typeTags[type] + (isOn (c.freqSmooth) ? " SM" : ""),
             "F:" + paddedPercent (c.frequency) + " I:" + juce::String (readoutPercent (c.input)),
             "P:" + paddedPercent (c.poles) + " M:" + juce::String (readoutPercent (c.mix)) };
}

} // namespace jovra
