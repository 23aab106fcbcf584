#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <cmath>

namespace jovra
{

/** Copies the raw values of a fixed set of parameters into a plain struct of floats, once per
    block. The value-tree state's atomics are looked up by identifier at construction, so the
    audio thread reads its controls without a string or a lock, and each value once, so a host
    automating mid-block cannot make the block disagree with itself. */
template <typename Controls, size_t numControls>
class RawParameterReader
{
public:
    struct Entry
    {
        const char* identifier;
        float Controls::*field;
    };
    using Entries = std::array<Entry, numControls>;

    RawParameterReader (juce::AudioProcessorValueTreeState& parameters, const Entries& entriesToRead)
        : entries (entriesToRead)
    {
        for (size_t i = 0; i < numControls; ++i)
        {
            values[i] = parameters.getRawParameterValue (entries[i].identifier);
            jassert (values[i] != nullptr); // an identifier the layout does not have
        }
    }

    /** The values in the entries' order. A field keeps its default when its identifier was not
        found or when its raw value is not finite: JUCE's float parameters pass a NaN that a host
        sends straight through to the raw value, and one NaN control would stay in the filter
        and LFO states for the rest of the session. */
    Controls read() const noexcept
    {
        Controls controls;

        for (size_t i = 0; i < numControls; ++i)
        {
            if (values[i] == nullptr)
                continue;

            const auto value = values[i]->load (std::memory_order_relaxed);
            if (std::isfinite (value))
                controls.*(entries[i].field) = value;
        }

        return controls;
    }

private:
    Entries entries;
    std::array<const std::atomic<float>*, numControls> values {};
};

} // namespace jovra
