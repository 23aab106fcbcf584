/*
 * Supplies constant tables of expected parameter facts that tests can compare with a processor's
 * real parameters. Each function owns one table and returns a reference to it, and a row is filled
 * by position, with its trailing fields falling back to defaults. An edition fixture selects its
 * table by wrapping the matching function, as the vesk one does with veskParameters(). The tables
 * hold plain data and create no processor, so a deliberate parameter change has to be entered here
 * by hand.
 */
#pragma once

#include <vector>

// The host-visible parameter set of each edition, as a host sees it: identifier, name, default
// (in the parameter's own range: floats 0..1, bools 0/1, choices the index) and version hint.
namespace test_support
{
// Rows are aggregate-initialised by position, so reordering or inserting a field silently changes
// what the numbers in every table mean. New fields belong at the end, with a default value.
struct ExpectedParameter
{
    const char* id;
    const char* name;
    // For a choice this is a zero-based index and must stay below numChoices: filterTypeB's 2
    // selects the third entry.
    float defaultValue;
    int numChoices; // 0 for floats, 2 for bools, the choice count for choices
    // Rows that stop after numChoices get 1. In { "bypass", "Bypass", 0, 2 } the final 2 is
    // therefore the choice count, while in { "bypass", "Bypass", 0, 2, 2 } the last 2 is the hint.
    int versionHint = 1;
    // Lower end of the parameter's own range; only a row whose range does not start at 0 needs to
    // spell it out.
    float rangeStart = 0.0f;
};

// Every row here gives its version hint explicitly as 2, so a row added without one would expect
// 1.
inline const std::vector<ExpectedParameter>& garvoParameters()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers running during static initialisation still get a filled table.
    static const std::vector<ExpectedParameter> table {
        { "filterTypeA", "Filter Type A", 0, 12, 2 },    { "filterAEnabled", "Filter A Enabled", 1, 2, 2 },
        { "polesA", "Poles A", 0.5f, 0, 2 },             { "filterTypeB", "Filter Type B", 2, 12, 2 },
        { "filterBEnabled", "Filter B Enabled", 0, 2, 2 }, { "polesB", "Poles B", 0.5f, 0, 2 },
        { "routingMode", "Routing Mode", 0, 2, 2 },      { "lfoASpeed", "LFO A Speed", 0.25f, 0, 2 },
        { "lfoADepth", "LFO A Depth", 0, 0, 2 },         { "lfoASync", "LFO A Sync", 0, 2, 2 },
        { "lfoBSpeed", "LFO B Speed", 0.25f, 0, 2 },     { "lfoBDepth", "LFO B Depth", 0, 0, 2 },
        { "lfoBSync", "LFO B Sync", 0, 2, 2 },           { "lfoLink", "LFO Link", 0, 2, 2 },
        { "morphEnabled", "Morph Enabled", 0, 2, 2 },    { "morph", "Morph", 0, 0, 2 },
        { "morphLfoSpeed", "Morph LFO Speed", 0.25f, 0, 2 }, { "morphLfoDepth", "Morph LFO Depth", 0, 0, 2 },
        { "morphLfoSync", "Morph LFO Sync", 0, 2, 2 },   { "frequency", "Frequency", 0.5f, 0, 2 },
        { "input", "Input", 0.5f, 0, 2 },                { "output", "Output", 1, 0, 2 },
        { "mix", "Mix", 1, 0, 2 },                       { "jOutputStage", "JOutputStage", 0, 2, 2 },
        { "bypass", "Bypass", 0, 2, 2 },                 { "freqSmooth", "Freq Smooth", 0, 2, 2 },
        { "morphSmooth2", "Morph Smooth 2", 0, 2, 2 },   { "morphSmooth3", "Morph Smooth 3", 0, 2, 2 },
    };
    return table;
}

// All eight rows rely on the default hint of 1 and range start of 0. The row count has to agree
// with parameterCount in the vesk EditionFixture.h.
inline const std::vector<ExpectedParameter>& veskParameters()
{
    static const std::vector<ExpectedParameter> table {
        { "filterType", "Filter Type", 0, 4 }, { "frequency", "Frequency", 0.5f, 0 }, { "poles", "Poles", 0.5f, 0 },
        { "input", "Input", 0.5f, 0 },         { "output", "Output", 1, 0 },          { "mix", "Mix", 1, 0 },
        { "bypass", "Bypass", 0, 2 },          { "freqSmooth", "Freq Smooth", 0, 2 },
    };
    return table;
}
inline const std::vector<ExpectedParameter>& standardParameters()
{
    // Hints are mixed: filterTypeA, filterTypeB, morphSmooth2 and morphSmooth3 expect 2, the
    // others 1. envAmount writes out its hint of 1 only because the range start of -1 comes after
    // it; its default of 0 thus lies above the bottom of its range.
    static const std::vector<ExpectedParameter> table {
        { "filterTypeA", "Filter Type A", 0, 16, 2 },  { "filterAEnabled", "Filter A Enabled", 1, 2 },
        { "filterTypeB", "Filter Type B", 2, 16, 2 },  { "filterBEnabled", "Filter B Enabled", 0, 2 },
        { "morphEnabled", "Morph Enabled", 0, 2 },     { "morph", "Morph", 0, 0 },
        { "envMode", "Envelope Mode", 0, 4 },          { "envAmount", "Envelope Amount", 0, 0, 1, -1.0f },
        { "envAttack", "Envelope Attack", 0.2f, 0 },   { "envRelease", "Envelope Release", 0.35f, 0 },
        { "envSensitivity", "Envelope Sensitivity", 0.55f, 0 }, { "envShape", "Envelope Shape", 0.5f, 0 },
        { "lfoTarget", "LFO Target", 0, 3 },           { "bypass", "Bypass", 0, 2 },
        { "mix", "Mix", 1, 0 },                        { "frequency", "Frequency", 0.5f, 0 },
        { "output", "Output", 1, 0 },                  { "input", "Input", 0.5f, 0 },
        { "resonance", "Resonance", 0.5f, 0 },         { "eqQA", "EQ Q A", 0.5f, 0 },
        { "eqQB", "EQ Q B", 0.5f, 0 },                 { "jOutputStage", "JOutputStage", 0, 2 },
        { "lfoSpeed", "LFO Speed", 0.25f, 0 },         { "lfoDepth", "LFO Depth", 0, 0 },
        { "lfoSync", "LFO Sync", 0, 2 },               { "freqSmooth", "Freq Smooth", 0, 2 },
        { "morphSmooth2", "Morph Smooth 2", 0, 2, 2 }, { "morphSmooth3", "Morph Smooth 3", 0, 2, 2 },
    };
    return table;
}
} // namespace test_support
