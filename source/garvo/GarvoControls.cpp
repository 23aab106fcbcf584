#include "GarvoControls.h"

#include "GarvoParameters.h"

namespace jovra
{

GarvoControls::GarvoControls() noexcept { setDefaults (*this, garvoParameterTable); }

GarvoControlReader::GarvoControlReader (juce::AudioProcessorValueTreeState& parameters)
    : RawParameterReader (parameters, garvoParameterTable)
{
}

int filterTypeIndex (float raw) noexcept { return choiceIndex (raw, 0, numFilterTypes - 1); }

} // namespace jovra
