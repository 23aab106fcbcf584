/*
 * Defines the table that ties each Vesk parameter to its control field, and the filter-type names
 * its first row refers to.
 */
#include "VeskParameters.h"

namespace jovra
{

namespace
{
using namespace parameter_kinds;
} // namespace

// Rows stand in the host's order, fields in reading order, so the member pointer, not the
// position, links the two.
constexpr ParameterTable<VeskControls, numVeskParameters> veskParameterTable { {
    { ids::filterType, "Filter Type", choice, 0, 1, &VeskControls::filterType, makeFilterTypeChoices },
    { ids::frequency, "Frequency", level, 0.5f, 1, &VeskControls::frequency },
    { ids::poles, "Poles", level, 0.5f, 1, &VeskControls::poles },
    { ids::input, "Input", level, 0.5f, 1, &VeskControls::input },
    { ids::output, "Output", level, 1, 1, &VeskControls::output },
    { ids::mix, "Mix", level, 1, 1, &VeskControls::mix },
    { ids::bypass, "Bypass", toggle, 0, 1, &VeskControls::bypass },
    { ids::freqSmooth, "Freq Smooth", toggle, 0, 1, &VeskControls::freqSmooth },
} };

juce::StringArray makeFilterTypeChoices() { return { "Lowpass", "Highpass", "Bandpass", "Notch" }; }

} // namespace jovra
