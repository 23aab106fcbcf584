/*
 * Turns button clicks into normalised parameter writes: each function looks up its parameters by
 * identifier, works out a value in 0..1 and sends it through the host-notifying setter.
 */
#include "ParameterClicks.h"

namespace jovra
{

void toggleBoolParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    if (auto* parameter = state.getParameter (parameterId))
        parameter->setValueNotifyingHost (parameter->getValue() < 0.5f ? 1.0f : 0.0f);
}

void selectExclusiveSmoothing (juce::AudioProcessorValueTreeState& state, const juce::String& ownId,
                               const juce::String& otherId)
{
    auto* own = state.getParameter (ownId);
    auto* other = state.getParameter (otherId);

    // Both must exist before either is written, so a missing partner cannot leave the switch half
    // done.
    if (own == nullptr || other == nullptr)
        return;

    if (own->getValue() < 0.5f)
    {
        own->setValueNotifyingHost (1.0f);
        other->setValueNotifyingHost (0.0f);
    }
    else
    {
        own->setValueNotifyingHost (0.0f);
    }
}

void setFilterType (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, int index)
{
    // The cast gives null for an unknown identifier as well as for another parameter type, so one
    // test covers both.
    auto* choice = dynamic_cast<juce::AudioParameterChoice*> (state.getParameter (parameterId));

    if (choice == nullptr)
        return;

    // An index outside the list selects its nearest end rather than handing the host a value
    // outside 0..1.
    const int divisor = juce::jmax (1, choice->choices.size() - 1);
    // With four choices the divisor is 3: index 2 is sent as 2/3, and index 7 is limited to 3 and
    // sent as 1.
    const int clamped = juce::jlimit (0, divisor, index);
    choice->setValueNotifyingHost (static_cast<float> (clamped) / static_cast<float> (divisor));
}

} // namespace jovra
