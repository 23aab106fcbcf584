/*
 * Keeps the filter-type names and the parameter table as compile-time data. Both filter-type
 * parameters get their choices from makeFilterTypeChoices, which reads the same name rows as the
 * LCD and short-name lookups, so the three spellings stay in step. Each parameter row ties an
 * identifier to the GarvoControls field it fills.
 */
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

// The row number is the filter-type index, so moving a row would attach its names to another type.
// An extra row fails to compile, but a missing one leaves null pointers at the end.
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
    // The range test comes before the array access, so -1 or 12 yields row 0 instead of reading
    // outside the table.
    return (type >= 0 && type < numFilterTypes) ? filterTypeNames[type] : filterTypeNames[0];
}

using namespace parameter_kinds;
} // namespace

// The extern declaration in the header gives this constexpr object external linkage. Being a
// compile-time constant, it is ready before any static GarvoControls is constructed. Rows reach
// their fields through member pointers, so their order need not follow the struct's. The number
// after the kind is the default: Filter Type B starts at 2, the Bandpass row. Adding a parameter
// also means raising numGarvoParameters.
constexpr ParameterTable<GarvoControls, numGarvoParameters> garvoParameterTable { {
    { ids::filterTypeA, "Filter Type A", choice, 0, 2, &GarvoControls::filterTypeA, makeFilterTypeChoices },
    { ids::filterAEnabled, "Filter A Enabled", toggle, 1, 2, &GarvoControls::filterAEnabled },
    { ids::polesA, "Poles A", level, 0.5f, 2, &GarvoControls::polesA },
    { ids::filterTypeB, "Filter Type B", choice, 2, 2, &GarvoControls::filterTypeB, makeFilterTypeChoices },
    { ids::filterBEnabled, "Filter B Enabled", toggle, 0, 2, &GarvoControls::filterBEnabled },
    { ids::polesB, "Poles B", level, 0.5f, 2, &GarvoControls::polesB },
    { ids::routingMode, "Routing Mode", toggle, 0, 2, &GarvoControls::routingMode },
    { ids::lfoASpeed, "LFO A Speed", level, 0.25f, 2, &GarvoControls::lfoASpeed },
    { ids::lfoADepth, "LFO A Depth", level, 0, 2, &GarvoControls::lfoADepth },
    { ids::lfoASync, "LFO A Sync", toggle, 0, 2, &GarvoControls::lfoASync },
    { ids::lfoBSpeed, "LFO B Speed", level, 0.25f, 2, &GarvoControls::lfoBSpeed },
    { ids::lfoBDepth, "LFO B Depth", level, 0, 2, &GarvoControls::lfoBDepth },
    { ids::lfoBSync, "LFO B Sync", toggle, 0, 2, &GarvoControls::lfoBSync },
    { ids::lfoLink, "LFO Link", toggle, 0, 2, &GarvoControls::lfoLink },
    { ids::morphEnabled, "Morph Enabled", toggle, 0, 2, &GarvoControls::morphEnabled },
    { ids::morph, "Morph", level, 0, 2, &GarvoControls::morph },
    { ids::morphLfoSpeed, "Morph LFO Speed", level, 0.25f, 2, &GarvoControls::morphLfoSpeed },
    { ids::morphLfoDepth, "Morph LFO Depth", level, 0, 2, &GarvoControls::morphLfoDepth },
    { ids::morphLfoSync, "Morph LFO Sync", toggle, 0, 2, &GarvoControls::morphLfoSync },
    { ids::frequency, "Frequency", level, 0.5f, 2, &GarvoControls::frequency },
    { ids::input, "Input", level, 0.5f, 2, &GarvoControls::input },
    { ids::output, "Output", level, 1, 2, &GarvoControls::output },
    { ids::mix, "Mix", level, 1, 2, &GarvoControls::mix },
    { ids::jOutputStage, "JOutputStage", toggle, 0, 2, &GarvoControls::jOutputStage },
    { ids::bypass, "Bypass", toggle, 0, 2, &GarvoControls::bypass },
    { ids::freqSmooth, "Freq Smooth", toggle, 0, 2, &GarvoControls::freqSmooth },
    { ids::morphSmooth2, "Morph Smooth 2", toggle, 0, 2, &GarvoControls::morphSmooth2 },
    { ids::morphSmooth3, "Morph Smooth 3", toggle, 0, 2, &GarvoControls::morphSmooth3 },
} };

// Builds a new list on each call, in row order, so a position in the list equals the filter-type
// index. The parameter table stores this function rather than a list because a juce::StringArray
// allocates and could not sit in a constexpr table.
juce::StringArray makeFilterTypeChoices()
{
    juce::StringArray choices;
    for (const auto& names : filterTypeNames)
        choices.add (names.choice);
    return choices;
}

// The returned pointers refer to string literals, so they stay valid for the program's life and
// must not be freed.
const char* getFilterTypeLcdName (int type) { return namesOf (type).lcd; }
const char* getFilterTypeShortName (int type) { return namesOf (type).shortName; }

} // namespace jovra
