/*
 * Builds a table of processor runs and compares each run with its recorded hash. standardRows
 * makes 40 rows by crossing the arrangements with the modulations, and derives the other settings
 * from a running counter. It then adds five rows with the frequency held still. Each row becomes
 * one parameterised test, which hands the row and standardAutomation to checkReferenceRow. The
 * automation reads flags in the row to decide which controls move.
 */
#include "EditionFixture.h"
#include "ReferenceOutput.h"
#include "StandardArrangements.h"

// The standard output for every filter arrangement with every modulation set-up, each row on its
// own pair of the sixteen types, envelope mode, rate, block size, smoothing, output stage and tempo,
// with the controls moving every block (far enough that the loudness probe runs again) or, in some
// rows, all but the frequency and levels standing still.
namespace
{
using namespace test_support;

constexpr int filterTypeCount = 16;
constexpr int envelopeModeCount = 4;
constexpr int blockSizes[] = { 1, 16, 441, 512 };

std::vector<ReferenceRow> standardRows()
{
    std::vector<ReferenceRow> rows;
    // Each setting below follows k at its own pace, so that the settings combine in many ways
    // without a full cross product. For k = 3 this gives types 3 and 6, envelope mode 0, smoothing
    // and output stage on, 44100 Hz, blocks of 512, no host tempo, moving shape controls and a
    // bypass spell. A changed formula changes the run behind a recorded hash.
    int k = 0;
    for (const auto& topology : arrangements::topologies)
        for (const auto& modulation : arrangements::modulations)
        {
            ReferenceRow row;
            // 5 has no factor in common with 16, so filter B also takes every type once in any 16
            // rows in a row. The pairs repeat after that: k = 0 and k = 16 both give 0 and 7, but
            // in different arrangements.
            const int typeA = k % filterTypeCount, typeB = (5 * k + 7) % filterTypeCount;
            // With five modulations, k / 5 is the index of the arrangement, so all the rows of one
            // arrangement share an envelope mode.
            const int envMode = (k / 5) % envelopeModeCount;
            const bool freqSmooth = (k / 2) % 2 == 1, outputStage = k % 3 == 0;
            row.sampleRate = (k / 4) % 2 == 0 ? 44100.0 : 48000.0;
            row.blockSize = blockSizes[k % 4];
            row.hostTempo = (k / 3) % 2 == 0;
            // Leaves the shape controls still in every row with the second modulation, and in
            // every seventh row counting from k = 2.
            row.movesPoles = k % 5 != 1 && k % 7 != 2;
            row.movesMorph = topology.movesMorph;
            row.bypassSpell = k % 7 == 3;
            row.settings = topology.settings;
            row.settings.insert (row.settings.end(), modulation.settings.begin(), modulation.settings.end());
            row.settings.insert (row.settings.end(), { { "filterTypeA", (float) typeA },
                                                       { "filterTypeB", (float) typeB },
                                                       { "envMode", (float) envMode },
                                                       { "freqSmooth", freqSmooth ? 1.0f : 0.0f },
                                                       { "jOutputStage", outputStage ? 1.0f : 0.0f } });
            row.name = std::string (topology.name) + ", " + modulation.name + ", types " + std::to_string (typeA)
                       + "/" + std::to_string (typeB) + ", envelope mode " + std::to_string (envMode)
                       + (freqSmooth ? ", freq smooth" : "") + (outputStage ? ", output stage" : "")
                       + (row.hostTempo ? ", tempo" : "") + (row.movesPoles ? "" : ", shape controls still")
                       + (row.bypassSpell ? ", bypass spell" : "") + ", " + std::to_string ((int) row.sampleRate)
                       + " Hz, block " + std::to_string (row.blockSize);
            rows.push_back (row);
            ++k;
        }

    // The smoothed frequency standing still with nothing modulating it, so every sample designs
    // again at the cutoff of the one before.
    struct StillRow
    {
        const char* topology;
        int typeA, typeB;
        double sampleRate;
        int blockSize;
    };
    // The first column must match a name in the arrangements exactly, because the loop below
    // copies the routing from the entry whose name is equal.
    const StillRow stillRows[] { { "A alone", 1, 0, 48000.0, 512 },
                                 { "A alone", 6, 0, 44100.0, 441 },
                                 { "serial", 3, 10, 48000.0, 16 },
                                 { "plain morph", 0, 2, 44100.0, 1 },
                                 { "B alone", 0, 14, 44100.0, 512 } };
    for (const auto& still : stillRows)
    {
        ReferenceRow row;
        for (const auto& topology : arrangements::topologies)
            if (std::string (topology.name) == still.topology)
            {
                row.settings = topology.settings;
                row.movesMorph = topology.movesMorph;
            }
        row.sampleRate = still.sampleRate;
        row.blockSize = still.blockSize;
        row.holdsFrequency = true;
        // Modulation is switched off here and smoothing on, since these rows take nothing from the
        // modulation table.
        row.settings.insert (row.settings.end(), { { "lfoDepth", 0.0f },
                                                   { "envAmount", 0.0f },
                                                   { "filterTypeA", (float) still.typeA },
                                                   { "filterTypeB", (float) still.typeB },
                                                   { "freqSmooth", 1.0f } });
        row.name = std::string (still.topology) + ", smoothed frequency still, types " + std::to_string (still.typeA)
                   + "/" + std::to_string (still.typeB) + ", " + std::to_string ((int) row.sampleRate) + " Hz, block "
                   + std::to_string (row.blockSize);
        rows.push_back (row);
    }
    return rows;
}

Settings standardAutomation (double t, const ReferenceRow& row)
{
    auto moved = frequencyAndLevelLanes (t);
    // Replaces the first lane, so frequencyAndLevelLanes has to return the frequency in first
    // place. Otherwise a level would be lost and the frequency would go on moving.
    if (row.holdsFrequency)
        moved.front() = { "frequency", 0.62f };
    if (row.movesPoles)
        moved.insert (moved.end(), { { "resonance", lane (t, 7.0, 0.4) },
                                     { "eqQA", lane (t, 8.0, 0.9) },
                                     { "eqQB", lane (t, 5.5, 0.15) },
                                     { "lfoSpeed", lane (t, 3.0, 0.0) },
                                     { "envAttack", lane (t, 4.5, 0.8) },
                                     { "envRelease", lane (t, 3.5, 0.35) },
                                     { "envSensitivity", lane (t, 6.5, 0.05) },
                                     { "envShape", lane (t, 2.5, 0.55) } });
    // The morph is sent in every row, and a row that does not move it gets a steady 0. This is
    // what keeps the arrangement with morph on at its start.
    moved.push_back ({ "morph", row.movesMorph ? lane (t, 6.5, 0.6, 0.05f, 1.0f) : 0.0f });
    return moved;
}

class StandardReferenceOutput : public testing::TestWithParam<ReferenceRow>
{
};

TEST_P (StandardReferenceOutput, MatchesTheRecordedHash)
{
    checkReferenceRow<edition_fixture::Processor> ("standard.txt", GetParam(), standardAutomation, 13);
}

// standardRows runs once, when the tests are registered, and its 45 rows become 45 tests.
// GoogleTest needs a different name for each, which referenceRowTestName supplies.
INSTANTIATE_TEST_SUITE_P (Table, StandardReferenceOutput, testing::ValuesIn (standardRows()), referenceRowTestName);
} // namespace
