/*
 * Checks the names and ranges behind the parameters of this edition: the filter type choices, the
 * LCD names and short names, the envelope amount and the type parameter of a running processor.
 * The eight EQ names come from the slot bank, so the last test loads a bank file and passes it to
 * the name functions, while the other tests use the built-in names.
 */
#include "StandardParameters.h"
#include "JovraProcessor.h"
#include "eq/EqSlotBank.h"

#include <gtest/gtest.h>

using namespace jovra;

TEST (StandardParameters, ChoiceListTakesTheBankSlotNames)
{
    const auto choices = makeFilterTypeChoices();
    ASSERT_EQ (choices.size(), 16);
    const juce::StringArray expected { "Lowpass", "Highpass", "Bandpass", "Notch",
                                       "Tiger Root Palm", "Iron Gourd Lift", "Dragon Scoop Fist", "Temple Drum Heel",
                                       "Crane Veil Hat", "Phoenix Air Arc", "Shadow Tilt Step", "Mantis Focus Peak",
                                       "Analog LP", "Analog HP", "Analog BP", "Analog Notch" };
    // The position in the list is the type number, so the order counts as much as the names: the
    // slots fill places 4 to 11 and the analog types follow at 12.
    EXPECT_EQ (choices, expected);
    EXPECT_EQ (makeEnvModeChoices(), (juce::StringArray { "Peak", "RMS", "Punch", "AR" }));
}

TEST (StandardParameters, LcdNames)
{
    struct Case
    {
        int type;
        const char* lcd;
        const char* shortName;
    };
    // The last three cases lie outside the sixteen types. 16 reads as the lowpass, while 17 and -1
    // read as the first EQ slot.
    for (const auto& c : { Case { 0, "LOWPASS", "LP" }, Case { 3, "NOTCH", "NT" }, Case { 4, "TIGER ROOT PALM", "EQ1" },
                           Case { 11, "MANTIS FOCUS PEAK", "EQ8" }, Case { 12, "ANALOG LP", "ALP" },
                           Case { 15, "ANALOG NOTCH", "ANT" }, Case { 16, "LOWPASS", "LP" },
                           Case { 17, "TIGER ROOT PALM", "EQ1" }, Case { -1, "TIGER ROOT PALM", "EQ1" } })
    {
        EXPECT_EQ (getFilterTypeLcdName (c.type), c.lcd) << c.type;
        EXPECT_EQ (getFilterTypeShortName (c.type), c.shortName) << c.type;
    }
    // Any mode outside 0 to 3 in this list falls back to the name of mode 0.
    for (const auto& [mode, name] : { std::pair { 0, "PK" }, { 1, "RM" }, { 2, "PN" }, { 3, "AR" }, { 7, "PK" }, { -1, "PK" } })
        EXPECT_EQ (getEnvModeShortName (mode), name) << mode;
}

TEST (StandardParameters, BipolarEnvelopeAmountAndSixteenTypes)
{
    JovraProcessor p;
    auto* amount = p.parameters.getParameter ("envAmount");
    // getValue gives the normalised value, so a range of -1 to 1 has its middle at 0.5.
    EXPECT_FLOAT_EQ (amount->getValue(), 0.5f);
    EXPECT_FLOAT_EQ (amount->convertFrom0to1 (0.0f), -1.0f);
    EXPECT_FLOAT_EQ (amount->convertFrom0to1 (1.0f), 1.0f);

    auto* typeA = p.parameters.getParameter ("filterTypeA");
    // The normalised 1 picks the last of the sixteen choices, and the raw value below holds its
    // index, 15, not the normalised number.
    typeA->setValueNotifyingHost (1.0f);
    EXPECT_EQ (typeA->getCurrentValueAsText(), "Analog Notch");
    EXPECT_FLOAT_EQ (p.parameters.getRawParameterValue ("filterTypeA")->load(), 15.0f);
}

TEST (StandardParameters, ABankFileThatRenamesSlotsRenamesChoicesAndLcdNames)
{
    const auto bank = loadEqSlotBank (juce::File (JOVRA_TEST_FIXTURES_DIR).getChildFile ("banks/valid.json"));
    const auto choices = makeFilterTypeChoices (bank);
    EXPECT_EQ (choices[4], bank[0].uiName);
    EXPECT_EQ (choices[4], "Fixture One");
    EXPECT_EQ (getFilterTypeLcdName (4, bank), "FIXTURE ONE");
    // The fallback for a type out of range also takes its name from the bank passed in.
    EXPECT_EQ (getFilterTypeLcdName (-1, bank), "FIXTURE ONE");
    // Slots the file leaves out keep the plain default names, not the built-in ones.
    for (int slot = 0; slot < numEqSlots; ++slot)
    {
        EXPECT_EQ (choices[4 + slot], bank[(size_t) slot].uiName) << slot;
        EXPECT_EQ (getFilterTypeLcdName (4 + slot, bank), bank[(size_t) slot].uiName.toUpperCase()) << slot;
    }
    // The short name goes by slot number and stays EQ1 whatever name the loaded bank gives the
    // slot.
    EXPECT_EQ (getFilterTypeShortName (4), "EQ1");
}
