#include "ChoiceSteppers.h"

#include "StandardParameters.h"

namespace jovra
{

// The two steppers round the normalised value to an index in different precisions (the LFO
// target in single, the envelope mode in double), as each has always done; for the values a
// choice parameter can hold both give the same index.

void stepLfoTarget (juce::AudioProcessorValueTreeState& state)
{
    if (auto* parameter = state.getParameter (ids::lfoTarget))
    {
        const float v = parameter->getValue();
        const int index = juce::jlimit (0, 2, static_cast<int> (v + v + 0.5f));
        parameter->setValueNotifyingHost (static_cast<float> ((index + 1) % 3) * 0.5f);
    }
}

void stepEnvMode (juce::AudioProcessorValueTreeState& state)
{
    if (auto* parameter = state.getParameter (ids::envMode))
    {
        const double v = parameter->getValue();
        const int index = juce::jlimit (0, 3, static_cast<int> (v * 3.0 + 0.5));
        parameter->setValueNotifyingHost (static_cast<float> (static_cast<double> ((index + 1) % 4) / 3.0));
    }
}

} // namespace jovra
