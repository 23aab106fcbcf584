#include "StandardControls.h"

#include <cmath>

namespace jovra
{

namespace
{
    constexpr StandardControlReader::Entries standardControlEntries { {
        { "filterTypeA", &StandardControls::filterTypeA },
        { "filterAEnabled", &StandardControls::filterAEnabled },
        { "filterTypeB", &StandardControls::filterTypeB },
        { "filterBEnabled", &StandardControls::filterBEnabled },
        { "morphEnabled", &StandardControls::morphEnabled },
        { "morph", &StandardControls::morph },
        { "envMode", &StandardControls::envMode },
        { "envAmount", &StandardControls::envAmount },
        { "envAttack", &StandardControls::envAttack },
        { "envRelease", &StandardControls::envRelease },
        { "envSensitivity", &StandardControls::envSensitivity },
        { "envShape", &StandardControls::envShape },
        { "lfoTarget", &StandardControls::lfoTarget },
        { "bypass", &StandardControls::bypass },
        { "mix", &StandardControls::mix },
        { "frequency", &StandardControls::frequency },
        { "output", &StandardControls::output },
        { "resonance", &StandardControls::resonance },
        { "eqQA", &StandardControls::eqQA },
        { "eqQB", &StandardControls::eqQB },
        { "input", &StandardControls::input },
        { "jOutputStage", &StandardControls::jOutputStage },
        { "lfoSpeed", &StandardControls::lfoSpeed },
        { "lfoDepth", &StandardControls::lfoDepth },
        { "lfoSync", &StandardControls::lfoSync },
        { "freqSmooth", &StandardControls::freqSmooth },
        { "morphSmooth2", &StandardControls::morphSmooth2 },
        { "morphSmooth3", &StandardControls::morphSmooth3 },
    } };
} // namespace

StandardControlReader::StandardControlReader (juce::AudioProcessorValueTreeState& parameters)
    : RawParameterReader (parameters, standardControlEntries)
{
}

int choiceIndex (float raw, int first, int last) noexcept
{
    const float truncated = std::trunc (raw);

    if (truncated >= static_cast<float> (last))
        return last;

    return truncated > static_cast<float> (first) ? static_cast<int> (truncated) : first;
}

} // namespace jovra
