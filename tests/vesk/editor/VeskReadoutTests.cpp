/*
 * Checks composeVeskLcdLines() by itself, without a processor or an editor: each table row is
 * copied into a VeskControls record and the four resulting lines are compared. The filter type
 * here is the raw index rather than a normalised value, so the table can also hold types outside 0
 * to 3.
 */
#include "VeskParameters.h"
#include "editor/VeskReadout.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct ReadoutCase
{
    const char* name;
    float type, frequency, input, poles, mix, smooth; // raw values, as the control record holds them
    std::array<const char*, 4> lines;
};

// Converting infinity to an integer is undefined in C++, so the type has to be limited before it
// becomes an index.
const float inf = std::numeric_limits<float>::infinity();

const ReadoutCase readoutCases[] = {
    { "defaults", 0, 0.5f, 0.5f, 0.5f, 1, 0, { "JOVRA", "VESK LP", "F: 50 I:50", "P: 50 M:100" } },
    { "highpass smoothed", 1, 0.5f, 0.5f, 0.5f, 1, 1, { "JOVRA", "VESK HP SM", "F: 50 I:50", "P: 50 M:100" } },
    { "bandpass", 2, 0.25f, 0.75f, 0.1f, 0.3f, 0, { "JOVRA", "VESK BP", "F: 25 I:75", "P: 10 M:30" } },
    { "notch", 3, 0.05f, 0.05f, 0.05f, 0.05f, 0, { "JOVRA", "VESK NT", "F:  5 I:5", "P:  5 M:5" } },
    { "0.999 truncates to 99", 0, 0.999f, 0.999f, 0.999f, 0.999f, 0, { "JOVRA", "VESK LP", "F: 99 I:99", "P: 99 M:99" } },
    { "full scale fills three places", 0, 1, 1, 1, 1, 0, { "JOVRA", "VESK LP", "F:100 I:100", "P:100 M:100" } },
    { "a type beyond the list is the notch", inf, 0, 0, 0, 0, 0, { "JOVRA", "VESK NT", "F:  0 I:0", "P:  0 M:0" } },
    { "a type below the list is the lowpass", -4, 0, 0, 0, 0, 0.5f, { "JOVRA", "VESK LP", "F:  0 I:0", "P:  0 M:0" } },
};

TEST (VeskReadout, ComposesTheControlsIntoTheFourLines)
{
    for (const auto& c : readoutCases)
    {
        // A new record for each row, so nothing carries over from the row before.
        jovra::VeskControls controls;
        controls.filterType = c.type;
        controls.frequency = c.frequency;
        controls.input = c.input;
        controls.poles = c.poles;
        controls.mix = c.mix;
        controls.freqSmooth = c.smooth;

        const auto lines = jovra::composeVeskLcdLines (controls);
        for (size_t line = 0; line < 4; ++line)
            EXPECT_EQ (lines[line], juce::String (c.lines[line])) << c.name << ", line " << line;
    }
}
} // namespace
