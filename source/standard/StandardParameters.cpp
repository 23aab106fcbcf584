#include "StandardParameters.h"


namespace jovra
{

namespace
{
struct FixedTypeNames
{
    int type;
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

const FixedTypeNames* fixedNamesOf (int type)
{
    for (const auto& names : fixedTypes)
        if (names.type == type)
            return &names;
    return nullptr;
}

int bankSlotOf (int type) { return (type >= 4 && type <= 11) ? type - 4 : 0; }
} // namespace

juce::StringArray makeFilterTypeChoices (const EqSlotBank& bank)
{
    juce::StringArray choices;
    for (int type = 0; type < numFilterTypes; ++type)
    {
        if (const auto* names = fixedNamesOf (type))
            choices.add (names->choice);
        else
            choices.add (bank[(size_t) bankSlotOf (type)].uiName);
    }
    return choices;
}

juce::StringArray makeEnvModeChoices() { return { "Peak", "RMS", "Punch", "AR" }; }

juce::String getFilterTypeLcdName (int type, const EqSlotBank& bank)
{
    if (const auto* names = fixedNamesOf (type))
        return names->lcd;
    return bank[(size_t) bankSlotOf (type)].uiName.toUpperCase();
}

juce::String getFilterTypeShortName (int type)
{
    if (const auto* names = fixedNamesOf (type))
        return names->shortName;
    return "EQ" + juce::String (bankSlotOf (type) + 1);
}

juce::String getEnvModeShortName (int mode)
{
    static constexpr const char* shortNames[] = { "PK", "RM", "PN", "AR" };
    return (mode >= 0 && mode < 4) ? shortNames[mode] : shortNames[0];
}

} // namespace jovra
