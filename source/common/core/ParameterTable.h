#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace jovra
{

enum class ParameterKind
{
    level,  // a float, 0..1 unless the row says where it starts, in steps of 0.001
    toggle, // a bool
    choice  // a choice among the row's texts
};

/** The kinds by their short names, for the tables: `using namespace parameter_kinds;`. */
namespace parameter_kinds
{
    inline constexpr auto level = ParameterKind::level;
    inline constexpr auto toggle = ParameterKind::toggle;
    inline constexpr auto choice = ParameterKind::choice;
} // namespace parameter_kinds

/** One host parameter, stated once: what the host sees (identifier, name, kind, default, version
    hint, choices) and the field of the edition's control record that its raw value fills. The
    default is in the parameter's own units (a bool's 0 or 1, a choice's index), which is also its
    raw value, so the same number starts the control record. */
template <typename Controls>
struct ParameterRow
{
    const char* identifier;
    const char* name;
    ParameterKind kind;
    float defaultValue;
    int versionHint;
    float Controls::*field;
    juce::StringArray (*choices)() = nullptr;
    float rangeStart = 0.0f;
};

/** An edition's parameters in the host's order. */
template <typename Controls, size_t numParameters>
using ParameterTable = std::array<ParameterRow<Controls>, numParameters>;

/** Sets every field of a control record that the table fills to its parameter's default. */
template <typename Controls, size_t numParameters>
void setDefaults (Controls& controls, const ParameterTable<Controls, numParameters>& table) noexcept
{
    for (const auto& row : table)
        controls.*(row.field) = row.defaultValue;
}

/** The row of an identifier, or nullptr. */
template <typename Controls, size_t numParameters>
const ParameterRow<Controls>* findRow (const ParameterTable<Controls, numParameters>& table, const char* identifier) noexcept
{
    for (const auto& row : table)
        if (juce::String (row.identifier) == identifier)
            return &row;
    return nullptr;
}

} // namespace jovra
