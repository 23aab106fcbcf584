#pragma once

#include "ProcessorDriver.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The recorded output of a table of configurations: one hash of the float output bits per row,
// committed as a fixture. Any change meant to leave the sound alone must leave every hash alone.
//
// To record the table anew (only when the sound is meant to change), run the edition's test binary
// with JOVRA_RECORD_REFERENCE=1 and --gtest_filter='ReferenceOutput*': each row prints a line
// "reference <hash> <row>" that goes into tests/fixtures/reference/<edition>.txt as "<hash> <row>".
namespace test_support
{

/** One configuration: fixed settings, the rate and block size, a host tempo or none, and which of
    the edition's automation lanes move every block. */
struct ReferenceRow
{
    std::string name;
    Settings settings;
    double sampleRate = 44100.0;
    int blockSize = 512;
    bool hostTempo = false;
    bool movesPoles = true;
    bool movesMorph = false;
    bool holdsFrequency = false; // the frequency stands still (the levels still move)
    bool bypassSpell = false;
    bool switching = false; // the edition switches filters, modulation and smoothing on and off as it renders
};

inline std::ostream& operator<< (std::ostream& os, const ReferenceRow& row) { return os << row.name; }

/** The controls an edition moves at time t (seconds into the render) for a row. */
using ReferenceAutomation = std::function<Settings (double t, const ReferenceRow& row)>;

/** Length of every render: long enough for the LFOs, the envelope and several probe runs. */
inline constexpr size_t referenceLength = 6144;

/** Noise on both channels with a loud spell in the middle (clip, drive, envelope), then a quiet
    tail; the same for every row. */
inline StereoSignal referenceInput()
{
    StereoSignal s (referenceLength);
    juce::Random random (0x7e57);
    for (size_t i = 0; i < referenceLength; ++i)
    {
        const float level = i >= 2048 && i < 2560 ? 1.6f : (i >= 5120 ? 0.05f : 0.5f);
        s.left[i] = level * (2.0f * random.nextFloat() - 1.0f);
        s.right[i] = level * (2.0f * random.nextFloat() - 1.0f);
    }
    return s;
}

/** FNV-1a over the bits of the output samples, left and right interleaved. */
inline std::uint64_t hashOutput (const StereoSignal& s)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto add = [&h] (float x)
    {
        std::uint32_t bits;
        std::memcpy (&bits, &x, sizeof bits);
        for (int b = 0; b < 4; ++b)
        {
            h ^= (bits >> (8 * b)) & 0xffu;
            h *= 0x100000001b3ull;
        }
    };
    for (size_t i = 0; i < s.size(); ++i)
    {
        add (s.left[i]);
        add (s.right[i]);
    }
    return h;
}

inline std::string hexHash (std::uint64_t h)
{
    std::ostringstream os;
    os << std::hex << std::setw (16) << std::setfill ('0') << h;
    return os.str();
}

/** Renders one row on a fresh processor: the automation is applied before every block at the
    block's start time, the bypass is on for a spell in rows that ask for it, and rand() (the dither
    seeds) starts from a state of the row's own. */
template <typename Processor>
std::uint64_t renderReferenceRow (const ReferenceRow& row, const ReferenceAutomation& automate, unsigned seed)
{
    Processor processor;
    FixedTempoPlayHead tempo (128.0);
    processor.setPlayHead (row.hostTempo ? &tempo : nullptr);
    applySettings (processor, row.settings);
    applySettings (processor, automate (0.0, row));

    std::srand (seed);
    prepare (processor, row.sampleRate, 512);

    StereoSignal output = referenceInput();
    juce::MidiBuffer midi;
    const auto step = (size_t) row.blockSize;
    for (size_t start = 0; start < output.size(); start += step)
    {
        const double t = (double) start / row.sampleRate;
        applySettings (processor, automate (t, row));
        if (row.bypassSpell)
        {
            const bool bypassed = start >= 3072 && start < 4096;
            applySettings (processor, { { "bypass", bypassed ? 1.0f : 0.0f } });
        }
        const auto n = (int) std::min (step, output.size() - start);
        float* channels[] = { output.left.data() + start, output.right.data() + start };
        juce::AudioBuffer<float> block (channels, 2, n);
        processor.processBlock (block, midi);
    }
    return hashOutput (output);
}

/** The committed hashes of an edition: "<hash> <row name>" a line. */
inline std::map<std::string, std::string> readReferenceHashes (const juce::File& file)
{
    std::map<std::string, std::string> hashes;
    std::ifstream in (file.getFullPathName().toStdString());
    std::string line;
    while (std::getline (in, line))
    {
        const auto space = line.find (' ');
        if (space != std::string::npos)
            hashes[line.substr (space + 1)] = line.substr (0, space);
    }
    return hashes;
}

/** Checks one row against the edition's fixture, or prints its line when recording. */
template <typename Processor>
void checkReferenceRow (const char* fixtureName, const ReferenceRow& row, const ReferenceAutomation& automate,
                        unsigned seed)
{
    const auto hash = hexHash (renderReferenceRow<Processor> (row, automate, seed));
    if (std::getenv ("JOVRA_RECORD_REFERENCE") != nullptr)
    {
        std::cout << "reference " << hash << " " << row.name << std::endl;
        return;
    }

    // One table per fixture file: a test binary checks rows of several fixtures.
    static std::map<std::string, std::map<std::string, std::string>> fixtures;
    auto loaded = fixtures.find (fixtureName);
    if (loaded == fixtures.end())
        loaded = fixtures
                     .emplace (fixtureName,
                               readReferenceHashes (juce::File (JOVRA_TEST_FIXTURES_DIR)
                                                        .getChildFile ("reference")
                                                        .getChildFile (fixtureName)))
                     .first;
    const auto& hashes = loaded->second;
    const auto found = hashes.find (row.name);
    ASSERT_NE (found, hashes.end()) << "no recorded hash for " << row.name << " in " << fixtureName;
    EXPECT_EQ (hash, found->second) << "the output of " << row.name << " changed";
}

/** gtest names: the row's position (names in the table carry spaces and signs). */
inline std::string referenceRowTestName (const testing::TestParamInfo<ReferenceRow>& info)
{
    return "row" + std::to_string (info.index);
}

/** A slow wave in 0..1 for automation lanes: its own rate and phase per lane, so lanes never move
    in step. */
inline float lane (double t, double hz, double phase, float low = 0.0f, float high = 1.0f)
{
    const double s = 0.5 + 0.5 * std::sin (2.0 * 3.141592653589793 * (hz * t + phase));
    return low + (high - low) * (float) s;
}

/** The lanes every edition moves: the frequency over its whole range, the levels and the mix. */
inline Settings frequencyAndLevelLanes (double t)
{
    return { { "frequency", lane (t, 9.0, 0.1) },
             { "input", lane (t, 6.0, 0.3, 0.2f, 0.9f) },
             { "output", lane (t, 4.0, 0.7, 0.4f, 1.0f) },
             { "mix", lane (t, 5.0, 0.2, 0.5f, 1.0f) } };
}

} // namespace test_support
