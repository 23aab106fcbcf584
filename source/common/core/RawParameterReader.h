#pragma once

#include "ParameterTable.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace jovra
{

/** Copies the raw values of an edition's parameters into its control record, once per block.
    The value-tree state's atomics are looked up by identifier at construction, so the audio thread
    reads its controls without a string or a lock, and each value once, so a host automating
    mid-block cannot make the block disagree with itself. The values are read in the order of the
    record's fields, which is the order a block takes them. */
template <typename Controls, size_t numControls>
class RawParameterReader
{
    static_assert (sizeof (Controls) == numControls * sizeof (float), "each field of a control record is one parameter's");

public:
    using Table = ParameterTable<Controls, numControls>;

    RawParameterReader (juce::AudioProcessorValueTreeState& parameters, const Table& table)
    {
        setDefaults (defaults, table);

        std::array<const ParameterRow<Controls>*, numControls> rows {};
        for (size_t i = 0; i < numControls; ++i)
            rows[i] = &table[i];
        std::sort (rows.begin(), rows.end(), [this] (auto* a, auto* b) { return offsetOf (a->field) < offsetOf (b->field); });

        for (size_t i = 0; i < numControls; ++i)
        {
            fields[i] = rows[i]->field;
            values[i] = parameters.getRawParameterValue (rows[i]->identifier);
            jassert (values[i] != nullptr); // an identifier the layout does not have
        }
    }

    /** The values in the record's order. A field keeps its default when its identifier was not
        found or when its raw value is not finite: JUCE's float parameters pass a NaN that a host
        sends straight through to the raw value, and one NaN control would stay in the filter
        and LFO states for the rest of the session. */
    Controls read() const noexcept
    {
        auto controls = defaults;

        for (size_t i = 0; i < numControls; ++i)
        {
            if (values[i] == nullptr)
                continue;

            const auto value = values[i]->load (std::memory_order_relaxed);
            if (std::isfinite (value))
                controls.*(fields[i]) = value;
        }

        return controls;
    }

private:
    std::ptrdiff_t offsetOf (float Controls::*field) const noexcept
    {
        return reinterpret_cast<const char*> (&(defaults.*field)) - reinterpret_cast<const char*> (&defaults);
    }

    Controls defaults;
    std::array<float Controls::*, numControls> fields {};
    std::array<const std::atomic<float>*, numControls> values {};
};

} // namespace jovra
