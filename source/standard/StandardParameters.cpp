/*
 * Lists the standard parameters with their defaults, ranges and the control fields they fill, and
 * supplies the texts for their choices. Filter names have two sources: a small fixed table answers
 * for the digital and analog types, and an index it lacks is looked up in the EQ slot bank. Choice
 * lists, LCD names and short names share that lookup, so the same index names the same filter in
 * all three.
 */
#include "StandardParameters.h"

namespace jovra
{

namespace
{
struct FixedTypeNames
{
    int type;
    // Null for type 16, so only code that stays below numFilterTypes may read it.
    const char* choice;
    const char* lcd;
    const char* shortName;
};

// Digital and analog types; 4 to 11 come from the bank. Index 16 is no choice but keeps the
// lowpass names for the LCD.
constexpr FixedTypeNames fixedTypes[] = {
    { 0, "Lowpass", "LOWPASS", "LP" },
    { 1, "Highpass", "HIGHPASS", "HP" },
    { 2, "Bandpass", "BANDPASS", "BP" },
    { 3, "Notch", "NOTCH", "NT" },
    { 12, "Analog LP", "ANALOG LP", "ALP" },
    { 13, "Analog HP", "ANALOG HP", "AHP" },
    { 14, "Analog BP", "ANALOG BP", "ABP" },
    { 15, "Analog Notch", "ANALOG NOTCH", "ANT" },
    { 16, nullptr, "LOWPASS", "LP" },
};

// Searches by the type field, not by array position, because the rows jump from 3 to 12. A null
// result tells the callers to ask the bank instead.
const FixedTypeNames* fixedNamesOf (int type)
{
    for (const auto& names : fixedTypes)
        if (names.type == type)
            return &names;
    return nullptr;
}

// A wrapper without parameters for the table's choices column, since a default argument is not
// part of a function pointer's type.
juce::StringArray filterTypeChoices() { return makeFilterTypeChoices(); }

using namespace parameter_kinds;
} // namespace

// The two numbers after the kind are the default and the version hint; the trailing -1 is
// envAmount's minimum, which makes it bipolar. Fields are bound by member pointer, not by
// position, so the row order may differ from the struct's: input follows output here but follows
// eqQB there.
constexpr ParameterTable<StandardControls, numStandardParameters> standardParameterTable { {
    { ids::filterTypeA, "Filter Type A", choice, 0, 2, &StandardControls::filterTypeA, filterTypeChoices },
    { ids::filterAEnabled, "Filter A Enabled", toggle, 1, 1, &StandardControls::filterAEnabled },
    { ids::filterTypeB, "Filter Type B", choice, 2, 2, &StandardControls::filterTypeB, filterTypeChoices },
    { ids::filterBEnabled, "Filter B Enabled", toggle, 0, 1, &StandardControls::filterBEnabled },
    { ids::morphEnabled, "Morph Enabled", toggle, 0, 1, &StandardControls::morphEnabled },
    { ids::morph, "Morph", level, 0, 1, &StandardControls::morph },
    { ids::envMode, "Envelope Mode", choice, 0, 1, &StandardControls::envMode, makeEnvModeChoices },
    { ids::envAmount, "Envelope Amount", level, 0, 1, &StandardControls::envAmount, nullptr, -1.0f },
    { ids::envAttack, "Envelope Attack", level, 0.2f, 1, &StandardControls::envAttack },
    { ids::envRelease, "Envelope Release", level, 0.35f, 1, &StandardControls::envRelease },
    { ids::envSensitivity, "Envelope Sensitivity", level, 0.55f, 1, &StandardControls::envSensitivity },
    { ids::envShape, "Envelope Shape", level, 0.5f, 1, &StandardControls::envShape },
    { ids::lfoTarget, "LFO Target", choice, 0, 1, &StandardControls::lfoTarget, makeLfoTargetChoices },
    { ids::bypass, "Bypass", toggle, 0, 1, &StandardControls::bypass },
    { ids::mix, "Mix", level, 1, 1, &StandardControls::mix },
    { ids::frequency, "Frequency", level, 0.5f, 1, &StandardControls::frequency },
    { ids::output, "Output", level, 1, 1, &StandardControls::output },
    { ids::input, "Input", level, 0.5f, 1, &StandardControls::input },
    { ids::resonance, "Resonance", level, 0.5f, 1, &StandardControls::resonance },
    { ids::eqQA, "EQ Q A", level, 0.5f, 1, &StandardControls::eqQA },
    { ids::eqQB, "EQ Q B", level, 0.5f, 1, &StandardControls::eqQB },
    { ids::jOutputStage, "JOutputStage", toggle, 0, 1, &StandardControls::jOutputStage },
    { ids::lfoSpeed, "LFO Speed", level, 0.25f, 1, &StandardControls::lfoSpeed },
    { ids::lfoDepth, "LFO Depth", level, 0, 1, &StandardControls::lfoDepth },
    { ids::lfoSync, "LFO Sync", toggle, 0, 1, &StandardControls::lfoSync },
    { ids::freqSmooth, "Freq Smooth", toggle, 0, 1, &StandardControls::freqSmooth },
    { ids::morphSmooth2, "Morph Smooth 2", toggle, 0, 2, &StandardControls::morphSmooth2 },
    { ids::morphSmooth3, "Morph Smooth 3", toggle, 0, 2, &StandardControls::morphSmooth3 },
} };

juce::StringArray makeFilterTypeChoices (const EqSlotBank& bank)
{
    juce::StringArray choices;
    // Stops at 15, so the null choice name of row 16 is not reached. Types 4 to 11 have no fixed
    // row and take the bank's names.
    for (int type = 0; type < numFilterTypes; ++type)
    {
        if (const auto* names = fixedNamesOf (type))
            choices.add (names->choice);
        else
            choices.add (bank[(size_t) eqSlotIndexForFilterType (type)].uiName);
    }
    return choices;
}

// The position in this list is the stored mode index, so the order must match the short names in
// getEnvModeShortName.
juce::StringArray makeEnvModeChoices() { return { "Peak", "RMS", "Punch", "AR" }; }

juce::StringArray makeLfoTargetChoices() { return { "Cutoff", "Morph", "Both" }; }

juce::String getFilterTypeLcdName (int type, const EqSlotBank& bank)
{
    if (const auto* names = fixedNamesOf (type))
        return names->lcd;
    return bank[(size_t) eqSlotIndexForFilterType (type)].uiName.toUpperCase();
}

juce::String getFilterTypeShortName (int type)
{
    if (const auto* names = fixedNamesOf (type))
        return names->shortName;
    // Slot indices count from 0 but the label counts from 1, so slot index 0 reads "EQ1".
    return "EQ" + juce::String (eqSlotIndexForFilterType (type) + 1);
}

juce::String getEnvModeShortName (int mode)
{
    static constexpr const char* shortNames[] = { "PK", "RM", "PN", "AR" };
    // The range check comes before the array access: mode 2 gives "PN", while -1 or 4 gives "PK".
    return (mode >= 0 && mode < 4) ? shortNames[mode] : shortNames[0];
}

} // namespace jovra
