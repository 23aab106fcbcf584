#include "GarvoControls.h"

#include "GarvoParameters.h"

#include <cmath>

namespace jovra
{

namespace
{
    constexpr GarvoControlReader::Entries garvoControlEntries { {
        { "filterTypeA", &GarvoControls::filterTypeA },
        { "filterTypeB", &GarvoControls::filterTypeB },
        { "filterAEnabled", &GarvoControls::filterAEnabled },
        { "filterBEnabled", &GarvoControls::filterBEnabled },
        { "polesA", &GarvoControls::polesA },
        { "polesB", &GarvoControls::polesB },
        { "routingMode", &GarvoControls::routingMode },
        { "morphEnabled", &GarvoControls::morphEnabled },
        { "morph", &GarvoControls::morph },
        { "morphLfoSpeed", &GarvoControls::morphLfoSpeed },
        { "morphLfoDepth", &GarvoControls::morphLfoDepth },
        { "morphLfoSync", &GarvoControls::morphLfoSync },
        { "bypass", &GarvoControls::bypass },
        { "mix", &GarvoControls::mix },
        { "frequency", &GarvoControls::frequency },
        { "output", &GarvoControls::output },
        { "input", &GarvoControls::input },
        { "jOutputStage", &GarvoControls::jOutputStage },
        { "lfoASpeed", &GarvoControls::lfoASpeed },
        { "lfoADepth", &GarvoControls::lfoADepth },
        { "lfoASync", &GarvoControls::lfoASync },
        { "lfoBSpeed", &GarvoControls::lfoBSpeed },
        { "lfoBDepth", &GarvoControls::lfoBDepth },
        { "lfoBSync", &GarvoControls::lfoBSync },
        { "lfoLink", &GarvoControls::lfoLink },
        { "freqSmooth", &GarvoControls::freqSmooth },
        { "morphSmooth2", &GarvoControls::morphSmooth2 },
        { "morphSmooth3", &GarvoControls::morphSmooth3 },
    } };
} // namespace

GarvoControlReader::GarvoControlReader (juce::AudioProcessorValueTreeState& parameters)
    : RawParameterReader (parameters, garvoControlEntries)
{
}

int filterTypeIndex (float raw) noexcept
{
    const float truncated = std::trunc (raw);

    if (truncated >= static_cast<float> (numFilterTypes - 1))
        return numFilterTypes - 1;

    return truncated > 0.0f ? static_cast<int> (truncated) : 0;
}

} // namespace jovra
