#include "GarvoParameters.h"

namespace jovra
{

namespace
{
struct FilterTypeNames
{
    const char* choice;
    const char* lcd;
    const char* shortName;
};

constexpr FilterTypeNames filterTypeNames[numFilterTypes] = {
    { "Lowpass", "LOWPASS", "LP" },
    { "Highpass", "HIGHPASS", "HP" },
    { "Bandpass", "BANDPASS", "BP" },
    { "Notch", "NOTCH", "NT" },
    { "Peak->LowShelf", "PEAK->LOWSHELF", "PEAK->LS" },
    { "Peak->HighShelf", "PEAK->HIGHSHELF", "PEAK->HS" },
    { "LowPeak->LowShelf", "LOWPEAK->LOWSHELF", "LPk->LS" },
    { "HighPeak->HighShelf", "HIGHPEAK->HIGHSHELF", "HPk->HS" },
    { "LowPeak->HighShelf", "LOWPEAK->HIGHSHELF", "LPk->HS" },
    { "HighPeak->LowShelf", "HIGHPEAK->LOWSHELF", "HPk->LS" },
    { "LowShelf->HighShelf", "LOWSHELF->HIGHSHELF", "LS->HS" },
    { "LowPeak->HighPeak", "LOWPEAK->HIGHPEAK", "LPk->HPk" },
};

const FilterTypeNames& namesOf (int type)
{
    return (type >= 0 && type < numFilterTypes) ? filterTypeNames[type] : filterTypeNames[0];
}
} // namespace

juce::StringArray makeFilterTypeChoices()
{
    juce::StringArray choices;
    for (const auto& names : filterTypeNames)
        choices.add (names.choice);
    return choices;
}

const char* getFilterTypeLcdName (int type) { return namesOf (type).lcd; }
const char* getFilterTypeShortName (int type) { return namesOf (type).shortName; }

} // namespace jovra
