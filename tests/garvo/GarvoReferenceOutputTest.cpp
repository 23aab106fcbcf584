/*
 * Builds a table of 59 test rows and checks the processor's output for each against a hash
 * recorded in garvo.txt. garvoRows makes the fixed settings: 54 rows from crossing the
 * arrangements with the LFO set-ups, then five that switch parts on and off. garvoAutomation gives
 * the control values for a time and a row, and checkReferenceRow receives both. A change to row
 * order, to a derived setting or to a lane changes what is rendered, so the recorded hashes would
 * no longer match.
 */
#include "EditionFixture.h"
#include "GarvoArrangements.h"
#include "ReferenceOutput.h"

#include <cmath>
#include <string>

// The Garvo output for every filter arrangement with every LFO set-up, each row on its own filter
// types, rate, block size, smoothing, output stage and tempo, with the controls moving every block.
namespace
{
using namespace test_support;

constexpr int filterTypeCount = 12;
constexpr int blockSizes[] = { 1, 16, 441, 512 };
// Neighbouring entries go to filters A and B, so the two pole controls differ in every row that
// holds them still.
constexpr float fixedPoles[] = { 0.0f, 0.25f, 0.6f, 1.0f };

std::vector<ReferenceRow> garvoRows()
{
    std::vector<ReferenceRow> rows;
    // The running number of the combination. The settings below come from k by different divisors,
    // so they change at different paces and mix without a full cross product.
    int k = 0;
    for (const auto& topology : arrangements::topologies)
        for (const auto& lfo : arrangements::lfoSetups)
        {
            ReferenceRow row;
            // 5 shares no factor with 12, so filter B also visits all twelve types in twelve rows.
            // The pairs start 0/7, 1/0, 2/5, and A and B never get the same type.
            const int typeA = k % filterTypeCount, typeB = (5 * k + 7) % filterTypeCount;
            const bool freqSmooth = (k / 2) % 2 == 1, outputStage = k % 3 == 0;
            // The rate changes every four rows while the block size changes every row, so eight
            // consecutive rows cover the four sizes at both rates.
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
            // Row 6, for example, holds polesA at 0.6 and polesB at 1.0. The automation leaves
            // both ids out for such rows, or it would overwrite these values.
            if (! row.movesPoles)
                row.settings.insert (row.settings.end(), { { "polesA", fixedPoles[k % 4] },
                                                           { "polesB", fixedPoles[(k + 1) % 4] } });
            // The name spells out the derived choices, so a failure can be read without working
            // out k. The first row is "A alone, LFOs still, types 0/7, output stage, tempo, 44100
            // Hz, block 1".
            row.name = std::string (topology.name) + ", " + lfo.name + ", types " + std::to_string (typeA) + "/"
                       + std::to_string (typeB) + (freqSmooth ? ", freq smooth" : "")
                       + (outputStage ? ", output stage" : "") + (row.hostTempo ? ", tempo" : "")
                       + (row.movesPoles ? "" : ", poles still") + (row.bypassSpell ? ", bypass spell" : "") + ", "
                       + std::to_string ((int) row.sampleRate) + " Hz, block " + std::to_string (row.blockSize);
            rows.push_back (row);
            ++k;
        }

    // Filters, LFO depths, the morph and the smoothing switched on and off every few blocks: what a
    // filter or an LFO that sat unused does on the block it comes back.
    struct SwitchingRow
    {
        bool parallel;
        int typeA, typeB;
        double sampleRate;
        int blockSize;
        const char* morph;
    };
    const SwitchingRow switchingRows[] = {
        { false, 4, 7, 44100.0, 441, "linear morph" },
        { true, 9, 2, 48000.0, 16, "pole morph" },
        { false, 0, 3, 48000.0, 512, "cutoff and Q morph" },
        { true, 11, 5, 44100.0, 1, "linear morph" },
        { false, 1, 10, 44100.0, 16, "pole morph" },
    };
    for (const auto& s : switchingRows)
    {
        ReferenceRow row;
        row.sampleRate = s.sampleRate;
        row.blockSize = s.blockSize;
        // The 16-sample rows get a host tempo, and the same test below turns on LFO B's sync; LFO
        // A and the morph LFO run free in all five.
        row.hostTempo = s.blockSize == 16;
        row.movesMorph = true;
        row.switching = true;
        const bool cutoffAndQ = std::string (s.morph) == "cutoff and Q morph";
        const bool poles = std::string (s.morph) == "pole morph";
        row.settings = { { "routingMode", s.parallel ? 1.0f : 0.0f },
                         { "filterTypeA", (float) s.typeA },
                         { "filterTypeB", (float) s.typeB },
                         { "morphSmooth2", cutoffAndQ ? 1.0f : 0.0f },
                         { "morphSmooth3", poles ? 1.0f : 0.0f },
                         { "lfoASync", 0 },
                         { "lfoBSync", s.blockSize == 16 ? 1.0f : 0.0f },
                         { "morphLfoSync", 0 } };
        row.name = std::string ("switching, ") + (s.parallel ? "parallel" : "serial") + ", " + s.morph + ", types "
                   + std::to_string (s.typeA) + "/" + std::to_string (s.typeB) + ", "
                   + std::to_string ((int) row.sampleRate) + " Hz, block " + std::to_string (row.blockSize);
        rows.push_back (row);
    }
    return rows;
}

/** On/off by the time in a switching row: each control on its own period (in seconds). */
bool switchedOn (double t, double period, double phase)
{
    // On during the first half of each cycle, with phase as a fraction of a cycle. Filter B,
    // period 0.021 and phase 0.3, starts on, goes off at 0.0042 s and comes back at 0.0147 s.
    // Needs t of zero or more, as fmod keeps a negative sign.
    return std::fmod (t / period + phase, 1.0) < 0.5;
}

Settings garvoAutomation (double t, const ReferenceRow& row)
{
    auto moved = frequencyAndLevelLanes (t);
    moved.insert (moved.end(), { { "lfoASpeed", lane (t, 3.0, 0.0) },
                                 { "lfoBSpeed", lane (t, 2.0, 0.5) },
                                 { "morphLfoSpeed", lane (t, 2.5, 0.25) } });
    if (row.movesPoles)
        moved.insert (moved.end(), { { "polesA", lane (t, 7.0, 0.4) }, { "polesB", lane (t, 8.0, 0.9) } });
    // Written as 0, not left out, when the row does not move the morph, so the amount cannot rest
    // on the parameter's default.
    moved.push_back ({ "morph", row.movesMorph ? lane (t, 6.5, 0.6, 0.05f, 1.0f) : 0.0f });
    if (row.switching)
    {
        const auto onOff = [t] (double period, double phase, float on) { return switchedOn (t, period, phase) ? on : 0.0f; };
        // The switching rows leave these ids out of their fixed settings, so their values come
        // from here. The unequal periods make the parts drift against one another and meet in many
        // on/off combinations.
        moved.insert (moved.end(), { { "filterAEnabled", onOff (0.029, 0.0, 1.0f) },
                                     { "filterBEnabled", onOff (0.021, 0.3, 1.0f) },
                                     { "morphEnabled", onOff (0.047, 0.6, 1.0f) },
                                     { "lfoADepth", onOff (0.017, 0.2, 0.7f) },
                                     { "lfoBDepth", onOff (0.023, 0.7, 0.5f) },
                                     { "morphLfoDepth", onOff (0.019, 0.4, 0.6f) },
                                     { "lfoLink", onOff (0.061, 0.5, 1.0f) },
                                     { "freqSmooth", onOff (0.013, 0.1, 1.0f) } });
    }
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
