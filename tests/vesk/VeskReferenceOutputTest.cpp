/*
 * Builds a table of 32 rows and runs each as its own parameterised test through checkReferenceRow.
 * A row is worked out from its index alone, so the table is the same on each run. When movesPoles
 * is clear, veskRows pins the pole count in the settings and veskAutomation leaves it out.
 */
#include "EditionFixture.h"
#include "ReferenceOutput.h"

// The Vesk output for every filter type with every block size, with and without frequency
// smoothing, at both rates, with the controls moving every block or the pole count standing still.
namespace
{
using namespace test_support;

constexpr int blockSizes[] = { 1, 16, 441, 512 };
constexpr float fixedPoles[] = { 0.0f, 0.25f, 0.6f, 1.0f };

std::vector<ReferenceRow> veskRows()
{
    std::vector<ReferenceRow> rows;
    for (int k = 0; k < 32; ++k)
    {
        ReferenceRow row;
        const int type = k % 4;
        const bool freqSmooth = (k / 16) % 2 == 1;
        row.blockSize = blockSizes[(k / 4) % 4];
        // Adding k / 4 flips the alternation with each block size; with k % 2 alone, type 0 would
        // only ever run at 44.1 kHz.
        row.sampleRate = (k + k / 4) % 2 == 0 ? 44100.0 : 48000.0;
        row.movesPoles = k % 3 != 2;
        row.bypassSpell = k % 7 == 3;
        row.settings = { { "filterType", (float) type }, { "freqSmooth", freqSmooth ? 1.0f : 0.0f } };
        // The product comes before the division: row 5 gives 15 / 4 = 3, so its poles stay at 1.0.
        if (! row.movesPoles)
            row.settings.push_back ({ "poles", fixedPoles[(k * 3 / 4) % 4] });
        row.name = "type " + std::to_string (type) + (freqSmooth ? ", freq smooth" : "")
                   + (row.movesPoles ? "" : ", poles still") + (row.bypassSpell ? ", bypass spell" : "") + ", "
                   + std::to_string ((int) row.sampleRate) + " Hz, block " + std::to_string (row.blockSize);
        rows.push_back (row);
    }
    return rows;
}

Settings veskAutomation (double t, const ReferenceRow& row)
{
    auto moved = frequencyAndLevelLanes (t);
    if (row.movesPoles)
        moved.push_back ({ "poles", lane (t, 7.0, 0.4) });
    return moved;
}

class VeskReferenceOutput : public testing::TestWithParam<ReferenceRow>
{
};

TEST_P (VeskReferenceOutput, MatchesTheRecordedHash)
{
    checkReferenceRow<edition_fixture::Processor> ("vesk.txt", GetParam(), veskAutomation, 17);
}

INSTANTIATE_TEST_SUITE_P (Table, VeskReferenceOutput, testing::ValuesIn (veskRows()), referenceRowTestName);
} // namespace
