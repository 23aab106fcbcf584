#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <utility>
#include <vector>

namespace test_support
{

/** Records what the host is told while it lives, in order: parameter identifier and normalised
    value, as setValueNotifyingHost reports them to the processor's listeners. */
class HostNotifications final : public juce::AudioProcessorListener
{
public:
    explicit HostNotifications (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
    ~HostNotifications() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor* p, int index, float newValue) override
    {
        const auto* parameter = dynamic_cast<juce::AudioProcessorParameterWithID*> (p->getParameters()[index]);
        calls.emplace_back (parameter != nullptr ? parameter->paramID : juce::String ("?"), newValue);
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    /** How often the host was told of one parameter. */
    int countFor (const juce::String& parameterId) const
    {
        int count = 0;
        for (const auto& call : calls)
            if (call.first == parameterId)
                ++count;
        return count;
    }

    std::vector<std::pair<juce::String, float>> calls;

private:
    juce::AudioProcessor& processor;
};

} // namespace test_support
