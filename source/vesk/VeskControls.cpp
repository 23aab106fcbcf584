#include "VeskControls.h"

namespace jovra
{

namespace
{
    constexpr VeskControlReader::Entries veskControlEntries { {
        { "filterType", &VeskControls::filterType },
        { "bypass", &VeskControls::bypass },
        { "freqSmooth", &VeskControls::freqSmooth },
        { "mix", &VeskControls::mix },
        { "input", &VeskControls::input },
        { "frequency", &VeskControls::frequency },
        { "output", &VeskControls::output },
        { "poles", &VeskControls::poles },
    } };
} // namespace

VeskControlReader::VeskControlReader (juce::AudioProcessorValueTreeState& parameters)
    : RawParameterReader (parameters, veskControlEntries)
{
}

} // namespace jovra
