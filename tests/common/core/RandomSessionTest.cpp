/*
 * Plays a random host session against one processor and checks every block and every state load. A
 * single generator decides what happens between blocks, the block size and the input, so adding,
 * removing or moving a draw changes all that follows for a given seed. A separate probe decides
 * beforehand whether the edition filters at all, which selects the rule its output is held to. A
 * second processor serves only to load saved states for comparison. The session ends after the
 * first block with a failure, whose text holds what is needed to repeat it.
 */
#include "BadInputCases.h"
#include "CountedProcessBlock.h"
#include "EditionFixture.h"
#include "StateBlob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A long host session, seeded and reproducible: thousands of blocks of random sizes (0 to 8192)
// with sample-rate changes, parameter jumps, bypass toggles and state loads (valid, another
// edition's, corrupt) between them, and input of noise, silence, DC, full-scale squares, denormals,
// NaN and infinities. After every block: nothing allocated or locked in processBlock; a bypassed
// block is its input bit for bit, NaN included; otherwise the output is finite, and within the
// output chain's peak when the input lies within [-1, 1]. After every load every parameter lies in
// its range, and a state saved at any point restores to the same values. JOVRA_SESSION_SEED picks
// another session; a failure names the seed and the block.
namespace
{
using Processor = edition_fixture::Processor;
using test_support::StereoSignal;

constexpr int sessionBlocks = 3000;
// Also the size given to prepare, so no block is longer than the processor was told to expect.
constexpr int largestBlock = 8192;

enum class Input
{
    noise,
    silence,
    dc,
    square,
    denormals,
    nonFinite,
    // Not a kind of input but the number of kinds, used as the bound of the random choice; it has
    // to stay last.
    count
};

const char* nameOf (Input input)
{
    switch (input)
    {
        case Input::noise: return "noise";
        case Input::silence: return "silence";
        case Input::dc: return "DC";
        case Input::square: return "full-scale square";
        case Input::denormals: return "denormals";
        case Input::nonFinite: return "noise with NaN and infinities";
        // Listed in place of a default, so that the compiler can warn when a new kind has no name.
        case Input::count: break;
    }
    return "?";
}

// Writes only the first n samples of both channels. The rest keeps the contents of earlier blocks,
// which is why the comparisons take n as well.
void fillInput (juce::AudioBuffer<float>& buffer, int n, Input input, juce::Random& random)
{
    // Level and period are drawn once per call, so both channels carry the same DC or square. They
    // are drawn for the other kinds too.
    const auto level = random.nextFloat() * 2.0f - 1.0f;
    // Between 2 and 401, so half a period is at least one sample and the square can take both
    // signs. A period of 5 gives two samples at 1 and three at -1.
    const auto period = 2 + random.nextInt (400);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < n; ++i)
        {
            float x = 0.0f;
            switch (input)
            {
                case Input::noise: x = random.nextFloat() * 2.0f - 1.0f; break;
                case Input::silence: break;
                case Input::dc: x = level; break;
                case Input::square: x = (i % period) < period / 2 ? 1.0f : -1.0f; break;
                case Input::denormals:
                    // The factor runs from 1 to 2^22, while the smallest normal float is 2^23
                    // times denorm_min, so each product stays denormal.
                    x = std::numeric_limits<float>::denorm_min() * (float) (1 + random.nextInt (1 << 22)) * (random.nextBool() ? 1.0f : -1.0f);
                    break;
                case Input::nonFinite:
                {
                    const float specials[] { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                             -std::numeric_limits<float>::infinity() };
                    // About one sample in sixteen is special, so the processor also meets ordinary
                    // samples after a NaN or an infinity has passed through.
                    x = random.nextInt (16) == 0 ? specials[random.nextInt (3)] : random.nextFloat() * 2.0f - 1.0f;
                    break;
                }
                case Input::count: break;
            }
            buffer.setSample (ch, i, x);
        }
}

// The comparison is negated so that NaN, for which every ordering test is false, counts as
// outside. An empty block counts as inside.
bool withinUnitRange (const juce::AudioBuffer<float>& buffer, int n)
{
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < n; ++i)
            if (! (std::abs (buffer.getSample (ch, i)) <= 1.0f))
                return false;
    return true;
}

// Compares memory instead of floats: a NaN then equals its own copy, and 0 differs from -0. With n
// at zero the answer is true.
bool sameBits (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int n)
{
    for (int ch = 0; ch < 2; ++ch)
        if (std::memcmp (a.getReadPointer (ch), b.getReadPointer (ch), sizeof (float) * (size_t) n) != 0)
            return false;
    return true;
}

// In each parameter's own range, as the state stores them: a switch automated to 0.49 is off.
std::vector<float> valuesOf (juce::AudioProcessor& p)
{
    std::vector<float> values;
    for (auto* param : p.getParameters())
    {
        const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*param);
        // A mirror can hold only what the state stored, so without this snapping a switch at 0.49
        // would differ from its restored 0.
        values.push_back (ranged.convertFrom0to1 (ranged.getValue()));
    }
    return values;
}

juce::MemoryBlock save (juce::AudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// Empty when every parameter is inside its range, as the host and the audio thread see it.
std::string parameterOutsideItsRange (Processor& p)
{
    for (auto* param : p.getParameters())
    {
        auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*param);
        const auto raw = p.parameters.getRawParameterValue (ranged.getParameterID())->load();
        const auto& range = ranged.getNormalisableRange();
        // Written as a negated "inside", so a NaN in either value is reported too. The normalised
        // and the raw value are stored separately and must both hold.
        if (! (ranged.getValue() >= 0.0f && ranged.getValue() <= 1.0f && raw >= range.start && raw <= range.end))
            return ranged.getParameterID().toStdString() + " = " + std::to_string (raw);
    }
    return {};
}

// A blob another edition could have written: its descriptor texts and its parameters at random
// values in their own ranges, some of which this edition shares.
juce::MemoryBlock foreignBlob (juce::Random& random)
{
    struct Edition
    {
        const char* id;
        const char* name;
        const std::vector<test_support::ExpectedParameter>& parameters;
    };
    const Edition editions[] { { "garvo", "JovraGarvo2", test_support::garvoParameters() },
                               { "main", "Jovra2", test_support::standardParameters() },
                               { "vesk", "JovraVesk2", test_support::veskParameters() } };
    const Edition* others[2] {};
    int count = 0;
    // The running edition is recognised by the address of its list, so expectedParameters must
    // return one of these three objects and not a copy. The limit on count keeps the writes within
    // others.
    for (const auto& e : editions)
        if (&e.parameters != &edition_fixture::expectedParameters() && count < 2)
            others[count++] = &e;
    const auto& edition = *others[random.nextInt (count)];

    juce::String xml;
    xml << "<Parameters pluginVersion=\"2.1.1\" variantId=\"" << edition.id << "\" variantDisplayName=\"" << edition.name << "\">";
    for (const auto& p : edition.parameters)
    {
        // A stepped parameter gets a whole index from 0 to one below its number of choices. A
        // continuous one is scaled from its start up to 1: with a start of -1, a draw of 0.25
        // gives -0.5.
        const auto value = p.numChoices > 0 ? (float) random.nextInt (p.numChoices)
                                            : p.rangeStart + random.nextFloat() * (1.0f - p.rangeStart);
        xml << "<PARAM id=\"" << p.id << "\" value=\"" << value << "\"/>";
    }
    return test_support::makeStateBlob (xml + "</Parameters>");
}

// A real blob, damaged the way files and transfers damage data.
juce::MemoryBlock corruptBlob (juce::MemoryBlock blob, juce::Random& random)
{
    // Points into the function's own copy of the blob. Resizing or replacing the blob may move the
    // memory, so the cases that do so do not use this pointer afterwards.
    auto* bytes = static_cast<juce::uint8*> (blob.getData());
    switch (random.nextInt (5))
    {
        case 0:
            // The mask is never zero, so each XOR changes the byte it hits.
            for (int i = 0; i < 1 + random.nextInt (8); ++i)
                bytes[random.nextInt ((int) blob.getSize())] ^= (juce::uint8) (1 + random.nextInt (255));
            break;
        // The bound is excluded, so at least one byte is cut off, and the blob may even end up
        // empty.
        case 1: blob.setSize ((size_t) random.nextInt ((int) blob.getSize())); break;
        case 2: random.fillBitsRandomly (blob.getData(), blob.getSize()); break;
        // Bytes 4 to 7 hold the length, so this leaves the magic and the XML intact.
        case 3: bytes[4 + random.nextInt (4)] = (juce::uint8) random.nextInt (256); break;
        default:
        {
            const char* values[] { "nan", "-inf", "1e300", "1e99999999999", "", "x", "0x10", "-0" };
            auto text = juce::String::fromUTF8 (static_cast<const char*> (blob.getData()) + 8, (int) blob.getSize() - 9);
            // Puts a bad number in front and keeps the old one under another name, so value="0.5"
            // becomes value="nan" x="0.5". The XML stays well formed and gets a fresh header, so
            // the damage reaches the reading of values.
            text = text.replaceFirstOccurrenceOf ("value=\"", juce::String ("value=\"") + values[random.nextInt (8)] + "\" x=\"");
            blob = test_support::makeStateBlob (text);
            break;
        }
    }
    return blob;
}

// The interim processors that do not filter yet pass every block through: they are held to the
// bypass rule (their input bit for bit) instead of to a finite output from non-finite input.
bool passesAudioThrough()
{
    Processor p;
    test_support::prepare (p, 48000.0, 512);
    juce::AudioBuffer<float> input (2, 512), output (2, 512);
    // A generator of its own, so that the probe takes no draws from the session.
    juce::Random random (3);
    fillInput (input, 512, Input::noise, random);
    output.makeCopyOf (input);
    juce::MidiBuffer midi;
    p.processBlock (output, midi);
    // Relies on a filtering processor at its defaults changing at least one bit of the noise.
    return sameBits (input, output, 512);
}

unsigned sessionSeed()
{
    // Read as decimal; text that does not start with a number gives seed 0.
    if (const auto* text = std::getenv ("JOVRA_SESSION_SEED"))
        return (unsigned) std::strtoul (text, nullptr, 10);
    return 20261221u;
}
} // namespace

TEST (RandomSession, ThousandsOfBlocksOfWhatAHostMaySend)
{
    const auto seed = sessionSeed();
    const bool passThrough = passesAudioThrough();
    juce::Random random ((juce::int64) seed);

    // The mirror is never prepared, as it only loads states and plays no audio.
    Processor processor, mirror;
    double sampleRate = 48000.0;
    test_support::prepare (processor, sampleRate, largestBlock);
    // Kept as the fixed source for corrupt blobs, so that damage always starts from the same sound
    // state.
    const auto firstSave = save (processor);

    juce::AudioBuffer<float> input (2, largestBlock), output (2, largestBlock);
    juce::MidiBuffer midi;
    auto* bypass = processor.parameters.getParameter ("bypass");
    std::optional<std::string> failure;

    for (int block = 0; block < sessionBlocks && ! failure; ++block)
    {
        std::ostringstream what;
        what << "seed " << seed << ", block " << block << " at " << sampleRate << " Hz: ";
        // The text is read when a failure occurs, so it includes the input kind and block size
        // only for failures found after those were appended.
        const auto fail = [&] (const std::string& why) { failure = what.str() + why; };

        // About 60 changes in 3000 blocks, each preparing the processor afresh at a rate from 8000
        // to 384000 Hz.
        if (random.nextInt (50) == 0)
        {
            sampleRate = 8000.0 + random.nextDouble() * (384000.0 - 8000.0);
            test_support::prepare (processor, sampleRate, largestBlock);
        }
        if (random.nextInt (10) == 0)
            for (auto* param : processor.getParameters())
                if (param != bypass && random.nextBool())
                    param->setValueNotifyingHost (random.nextFloat());
        if (random.nextInt (20) == 0)
            bypass->setValueNotifyingHost (bypass->getValue() < 0.5f ? 1.0f : 0.0f);
        if (random.nextInt (30) == 0)
        {
            const auto kind = random.nextInt (3);
            // The valid case loads the processor's own present state; the foreign one may change
            // only the parameters both editions share.
            const auto blob = kind == 0 ? save (processor) : kind == 1 ? foreignBlob (random) : corruptBlob (firstSave, random);
            processor.setStateInformation (blob.getData(), (int) blob.getSize());
            if (const auto outside = parameterOutsideItsRange (processor); ! outside.empty())
                fail ("after loading a " + std::string (kind == 0 ? "valid" : kind == 1 ? "foreign" : "corrupt")
                      + " state, " + outside + " lies outside its range");
        }
        if (random.nextInt (30) == 0)
        {
            const auto saved = save (processor);
            mirror.setStateInformation (saved.getData(), (int) saved.getSize());
            // Exact comparison: a value that moved by one bit on its way through the text would
            // fail.
            if (valuesOf (mirror) != valuesOf (processor))
                fail ("a saved state restores to other values");
        }

        // The added 1 makes the largest size possible, as nextInt excludes its bound; 0 is
        // possible too.
        const auto n = random.nextInt (largestBlock + 1);
        const auto kind = static_cast<Input> (random.nextInt ((int) Input::count));
        what << nameOf (kind) << ", " << n << " samples";
        fillInput (input, n, kind, random);
        // The input stays untouched as the reference, since the processor works in place on the
        // copy.
        output.makeCopyOf (input, true);

        // Read after the jumps, toggles and loads, so it is the setting this block is processed
        // with.
        const bool bypassed = processor.parameters.getRawParameterValue ("bypass")->load() > 0.5f;
        // Refers to the memory of output without copying, so the processor sees a block of exactly
        // n samples and its results are found in output.
        juce::AudioBuffer<float> inPlace (output.getArrayOfWritePointers(), 2, n);
        const auto violations = test_support::processBlockCounted (processor, inPlace, midi);

        if (violations.any())
            fail (std::to_string (violations.allocations) + " allocation(s) and " + std::to_string (violations.locks)
                  + " lock(s) in processBlock");
        else if (bypassed || passThrough)
        {
            if (! sameBits (input, output, n))
                fail (bypassed ? "a bypassed block changed its input" : "the pass-through changed its input");
        }
        else
        {
            // Input outside the unit range has no peak to hold to, so the bound becomes the
            // largest float. The negated comparison below then fails for NaN and infinities alone.
            const auto bound = withinUnitRange (input, n) ? test_support::wetPeakBound (sampleRate) : std::numeric_limits<float>::max();
            for (int ch = 0; ch < 2 && ! failure; ++ch)
                for (int i = 0; i < n && ! failure; ++i)
                    if (const auto y = output.getSample (ch, i); ! (std::abs (y) <= bound))
                        fail ("output " + std::to_string (y) + " at sample " + std::to_string (i) + " (bound "
                              + std::to_string (bound) + ")");
        }
    }

    // An empty text means success; otherwise the comparison prints the failure in full.
    EXPECT_EQ (failure.value_or (""), "");
    // Says openly that this run checked less, since the finite output and peak rules were not
    // applied.
    if (passThrough)
        std::cout << "[ note ] this edition passes audio through; its session checks the bypass rule only\n";
}
