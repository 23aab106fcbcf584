#include "EditionFixture.h"
#include "GarvoArrangements.h"
#include "ReferenceOutput.h"

// The Garvo output for every filter arrangement with every LFO set-up, each row on its own filter
// types, rate, block size, smoothing, output stage and tempo, with the controls moving every block.
namespace
{
using namespace test_support;

constexpr int filterTypeCount = 12;
constexpr int blockSizes[] = { 1, 16, 441, 512 };
constexpr float fixedPoles[] = { 0.0f, 0.25f, 0.6f, 1.0f };

std::vector<ReferenceRow> garvoRows()
{
    std::vector<ReferenceRow> rows;
    int k = 0;
    for (const auto& topology : arrangements::topologies)
        for (const auto& lfo : arrangements::lfoSetups)
        {
            ReferenceRow row;
            const int typeA = k % filterTypeCount, typeB = (5 * k + 7) % filterTypeCount;
            const bool freqSmooth = (k / 2) % 2 == 1, outputStage = k % 3 == 0;
            row.sampleRate = (k / 4) % 2 == 0 ? 44100.0 : 48000.0;
            row.blockSize = blockSizes[k % 4];
            row.hostTempo = (k / 3) % 2 == 0;
            row.movesPoles = k % 5 != 1;
            row.movesMorph = topology.movesMorph;
            row.bypassSpell = k % 7 == 3;
            row.settings = topology.settings;
            row.settings.insert (row.settings.end(), lfo.settings.begin(), lfo.settings.end());
            row.settings.insert (row.settings.end(), { { "filterTypeA", (float) typeA },
                                                       { "filterTypeB", (float) typeB },
                                                       { "freqSmooth", freqSmooth ? 1.0f : 0.0f },
                                                       { "jOutputStage", outputStage ? 1.0f : 0.0f } });
            if (! row.movesPoles)
                row.settings.insert (row.settings.end(), { { "polesA", fixedPoles[k % 4] },
                                                           { "polesB", fixedPoles[(k + 1) % 4] } });
            row.name = std::string (topology.name) + ", " + lfo.name + ", types " + std::to_string (typeA) + "/"
                       + std::to_string (typeB) + (freqSmooth ? ", freq smooth" : "")
                       + (outputStage ? ", output stage" : "") + (row.hostTempo ? ", tempo" : "")
                       + (row.movesPoles ? "" : ", poles still") + (row.bypassSpell ? ", bypass spell" : "") + ", "
                       + std::to_string ((int) row.sampleRate) + " Hz, block " + std::to_string (row.blockSize);
            rows.push_back (row);
            ++k;
        }
    return rows;
}

Settings garvoAutomation (double t, const ReferenceRow& row)
{
    auto moved = frequencyAndLevelLanes (t);
    moved.insert (moved.end(), { { "lfoASpeed", lane (t, 3.0, 0.0) },
                                 { "lfoBSpeed", lane (t, 2.0, 0.5) },
                                 { "morphLfoSpeed", lane (t, 2.5, 0.25) } });
    if (row.movesPoles)
        moved.insert (moved.end(), { { "polesA", lane (t, 7.0, 0.4) }, { "polesB", lane (t, 8.0, 0.9) } });
    moved.push_back ({ "morph", row.movesMorph ? lane (t, 6.5, 0.6, 0.05f, 1.0f) : 0.0f });
    return moved;
}

class GarvoReferenceOutput : public testing::TestWithParam<ReferenceRow>
{
};

TEST_P (GarvoReferenceOutput, MatchesTheRecordedHash)
{
    checkReferenceRow<edition_fixture::Processor> ("garvo.txt", GetParam(), garvoAutomation, 11);
}

INSTANTIATE_TEST_SUITE_P (Table, GarvoReferenceOutput, testing::ValuesIn (garvoRows()), referenceRowTestName);
} // namespace
