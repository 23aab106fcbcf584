#include JOVRA_FUZZ_PROCESSOR_HEADER

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Hands arbitrary bytes to one edition's setStateInformation, as a host restoring a damaged or
// hostile project would, then checks what the host relies on afterwards: every parameter inside
// its range, a block of audio that stays finite, and a save that restores to the same values and
// saves again to the same bytes. A broken check aborts, which libFuzzer reports as a crash.
namespace
{
using Processor = JOVRA_FUZZ_PROCESSOR;

void check (bool condition, const char* what, const juce::String& detail = {})
{
    if (condition)
        return;

    std::fprintf (stderr, "state fuzzer: %s %s\n", what, detail.toRawUTF8());
    std::abort();
}

void checkParameterRanges (Processor& processor)
{
    for (auto* param : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param);
        check (ranged != nullptr, "a parameter that is not ranged");

        const auto id = ranged->getParameterID();
        const auto normalised = ranged->getValue();
        check (normalised >= 0.0f && normalised <= 1.0f, "normalised value outside 0..1:", id + " " + juce::String (normalised));

        // What the audio thread reads must be what the host sees, and inside the range.
        const auto raw = processor.parameters.getRawParameterValue (id)->load();
        const auto& range = ranged->getNormalisableRange();
        check (raw >= range.start && raw <= range.end, "raw value outside its range:", id + " " + juce::String (raw));
        check (raw == ranged->convertFrom0to1 (normalised), "raw value differs from the host's:", id);
    }
}

// The loudest output that input within +-1 can give at 48 kHz: the largest output gain (10) times
// the saturation's ceiling (0.8232) times the peak gain of the fixed lowpass after it (1.7037).
constexpr float loudestOutput = 14.1f;

void checkOneBlockOfAudio (Processor& processor)
{
    constexpr int numSamples = 64;
    processor.setRateAndBufferSizeDetails (48000.0, numSamples);
    processor.prepareToPlay (48000.0, numSamples);

    juce::AudioBuffer<float> input (2, numSamples);
    juce::Random random (42);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
            input.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

    auto output = input;
    juce::MidiBuffer midi;
    const bool bypassed = processor.parameters.getRawParameterValue ("bypass")->load() > 0.5f;
    processor.processBlock (output, midi);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < numSamples; ++i)
        {
            const auto y = output.getSample (ch, i);
            if (bypassed)
                check (y == input.getSample (ch, i), "a bypassed block changed its input");
            else
                check (std::isfinite (y) && std::abs (y) <= loudestOutput, "output not finite or too loud:", juce::String (y));
        }
}

juce::MemoryBlock save (Processor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void checkSaveRoundTrips (Processor& processor)
{
    const auto saved = save (processor);
    check (saved.getSize() > 9, "the save wrote no blob");

    Processor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());

    const auto& params = processor.getParameters();
    const auto& restoredParams = restored.getParameters();
    for (int i = 0; i < params.size(); ++i)
        check (params[i]->getValue() == restoredParams[i]->getValue(), "the saved state restores another value:",
               dynamic_cast<juce::RangedAudioParameter*> (params[i])->getParameterID());

    check (save (restored) == saved, "a restored save saves to other bytes");
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***);
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // Value-tree states start JUCE's timer thread; hosts run it with a message manager. Never
    // shut down: the process ends with the run, and JUCE's statics may already be gone by then.
    juce::initialiseJuce_GUI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) std::numeric_limits<int>::max())
        return 0;

    Processor processor;
    processor.setStateInformation (data, (int) size);

    checkParameterRanges (processor);
    checkOneBlockOfAudio (processor);
    checkSaveRoundTrips (processor);
    return 0;
}
