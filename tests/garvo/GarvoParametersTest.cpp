/*
 * Checks the filter-type names and how host values map to types. One test walks a table of indexes
 * through the choice list, both filter-type parameters and the two name functions; the other
 * writes normalised values to filterTypeB and reads the raw index back. Both build a real
 * JovraProcessor, so they see the parameters as its own set-up registers them.
 */
#include "GarvoParameters.h"
#include "JovraProcessor.h"

#include <gtest/gtest.h>

using namespace jovra;

namespace
{
struct FilterTypeNamesCase
{
    int type;
    const char* choice; // nullptr: no choice of that index
    const char* lcd;
    const char* shortName;
};

// The choice names are fixed texts, not the bank's slot names: the built-in slot 0 is named
// differently from "Peak->LowShelf".
const FilterTypeNamesCase filterTypeNames[] = {
    { 0, "Lowpass", "LOWPASS", "LP" },
    { 1, "Highpass", "HIGHPASS", "HP" },
    { 2, "Bandpass", "BANDPASS", "BP" },
    { 3, "Notch", "NOTCH", "NT" },
    { 4, "Peak->LowShelf", "PEAK->LOWSHELF", "PEAK->LS" },
    { 5, "Peak->HighShelf", "PEAK->HIGHSHELF", "PEAK->HS" },
    { 6, "LowPeak->LowShelf", "LOWPEAK->LOWSHELF", "LPk->LS" },
    { 7, "HighPeak->HighShelf", "HIGHPEAK->HIGHSHELF", "HPk->HS" },
    { 8, "LowPeak->HighShelf", "LOWPEAK->HIGHSHELF", "LPk->HS" },
    { 9, "HighPeak->LowShelf", "HIGHPEAK->LOWSHELF", "HPk->LS" },
    { 10, "LowShelf->HighShelf", "LOWSHELF->HIGHSHELF", "LS->HS" },
    { 11, "LowPeak->HighPeak", "LOWPEAK->HIGHPEAK", "LPk->HPk" },
    { 12, nullptr, "LOWPASS", "LP" },
    { -1, nullptr, "LOWPASS", "LP" },
    { 1000, nullptr, "LOWPASS", "LP" },
};
} // namespace

TEST (GarvoParameters, FilterTypeNamesOfEveryIndex)
{
    const auto choices = makeFilterTypeChoices();
    // An ASSERT, since the loop below indexes the list and means nothing if its length is wrong.
    ASSERT_EQ (choices.size(), numFilterTypes);

    JovraProcessor p;
    const auto typeA = p.parameters.getParameter ("filterTypeA")->getAllValueStrings();
    const auto typeB = p.parameters.getParameter ("filterTypeB")->getAllValueStrings();

    for (const auto& c : filterTypeNames)
    {
        // Types 12, -1 and 1000 have no choice to look up, so they skip the list checks; the two
        // name functions must still answer them with type 0's names.
        if (c.choice != nullptr)
        {
            EXPECT_EQ (choices[c.type], c.choice) << c.type;
            EXPECT_EQ (typeA[c.type], c.choice) << c.type;
            EXPECT_EQ (typeB[c.type], c.choice) << c.type;
        }
        EXPECT_STREQ (getFilterTypeLcdName (c.type), c.lcd) << c.type;
        EXPECT_STREQ (getFilterTypeShortName (c.type), c.shortName) << c.type;
    }
}

TEST (GarvoParameters, HostNormalisedValuesSelectTheNearestFilterType)
{
    struct Case
    {
        float normalised;
        int index;
    };
    JovraProcessor p;
    auto* typeB = p.parameters.getParameter ("filterTypeB");
    // Twelve choices lie 1/11 apart, so the index is the normalised value times 11, rounded: 5.4 /
    // 11 gives 5 and 5.6 / 11 gives 6.
    for (const auto& c : { Case { 1.0f, 11 }, Case { 0.0f, 0 }, Case { 5.0f / 11.0f, 5 }, Case { 5.4f / 11.0f, 5 },
                           Case { 5.6f / 11.0f, 6 } })
    {
        typeB->setValueNotifyingHost (c.normalised);
        EXPECT_FLOAT_EQ (p.parameters.getRawParameterValue ("filterTypeB")->load(), (float) c.index) << c.normalised;
    }
    // The loop ends on type 6, so the last type is selected again before its text is read.
    typeB->setValueNotifyingHost (1.0f);
    EXPECT_EQ (typeB->getCurrentValueAsText(), "LowPeak->HighPeak");
}
