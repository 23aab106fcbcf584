#include "CountedProcessBlock.h"
#include "EditionFixture.h"
#include "ProcessorDriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iostream>
#include <thread>

namespace juce
{
// The Linux message loop's single-step dispatcher (JUCE's runDispatchLoopUntil needs modal loops).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// What a host does at once: its audio thread processes while an automation thread moves every
// parameter and another thread saves and restores the state in a loop, and the message thread runs
// JUCE's timers. Under ThreadSanitizer (JOVRA_SANITIZE=thread scripts/test-sanitizers) a data race
// ends the run; in every build the output stays finite and the audio thread takes no lock and
// allocates nothing.
namespace
{
using Processor = edition_fixture::Processor;

constexpr int sessionMilliseconds = 3000;
constexpr int largestBlock = 512;

struct AudioThreadReport
{
    std::atomic<long> blocks { 0 };
    std::atomic<long> nonFiniteBlocks { 0 };
    std::atomic<long> blocksThatAllocated { 0 };
    std::atomic<long> blocksThatLocked { 0 };
};

void runAudioThread (Processor& processor, const std::atomic<bool>& stop, AudioThreadReport& report)
{
    juce::AudioBuffer<float> scratch (2, largestBlock);
    juce::MidiBuffer midi;
    juce::Random random (1);

    while (! stop.load())
    {
        const auto n = 1 + random.nextInt (largestBlock);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                scratch.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

        juce::AudioBuffer<float> block (scratch.getArrayOfWritePointers(), 2, n);
        const auto violations = test_support::processBlockCounted (processor, block, midi);

        bool finite = true;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < n; ++i)
                finite = finite && std::isfinite (block.getSample (ch, i));

        report.nonFiniteBlocks += finite ? 0 : 1;
        report.blocksThatAllocated += violations.allocations != 0 ? 1 : 0;
        report.blocksThatLocked += violations.locks != 0 ? 1 : 0;
        ++report.blocks;
    }
}

// Every parameter in turn, as a host's automation lanes play back; bypass only now and then, so
// that most blocks run the signal path.
void runAutomationThread (Processor& processor, const std::atomic<bool>& stop, std::atomic<long>& sweeps)
{
    juce::Random random (2);
    auto* bypass = processor.parameters.getParameter ("bypass");

    while (! stop.load())
    {
        for (auto* param : processor.getParameters())
            param->setValueNotifyingHost (param == bypass ? (random.nextInt (20) == 0 ? 1.0f : 0.0f) : random.nextFloat());
        ++sweeps;
    }
}

// Saves and restores, alternating between the state just saved and one saved at the start.
void runStateThread (Processor& processor, const std::atomic<bool>& stop, std::atomic<long>& cycles)
{
    juce::MemoryBlock first;
    processor.getStateInformation (first);

    while (! stop.load())
    {
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);
        const auto& restore = (cycles.load() % 2 == 0) ? saved : first;
        processor.setStateInformation (restore.getData(), (int) restore.getSize());
        ++cycles;
    }
}
} // namespace

TEST (Concurrency, AudioAutomationAndStateThreadsAtOnce)
{
    Processor processor;
    test_support::prepare (processor, 48000.0, largestBlock);

    std::atomic<bool> stop { false };
    AudioThreadReport audio;
    std::atomic<long> sweeps { 0 }, cycles { 0 };

    std::thread audioThread (runAudioThread, std::ref (processor), std::cref (stop), std::ref (audio));
    std::thread automationThread (runAutomationThread, std::ref (processor), std::cref (stop), std::ref (sweeps));
    std::thread stateThread (runStateThread, std::ref (processor), std::cref (stop), std::ref (cycles));

    // This thread is the message thread: it runs the value-tree state's timer as a host's UI would.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) sessionMilliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);

    stop = true;
    audioThread.join();
    automationThread.join();
    stateThread.join();

    std::cout << "[ info ] " << audio.blocks.load() << " blocks, " << sweeps.load() << " automation sweeps, "
              << cycles.load() << " save and restore cycles\n";

    // All three must have overlapped for the run to mean anything.
    EXPECT_GT (audio.blocks.load(), 10);
    EXPECT_GT (sweeps.load(), 10);
    EXPECT_GT (cycles.load(), 10);

    EXPECT_EQ (audio.nonFiniteBlocks.load(), 0) << "of " << audio.blocks.load() << " blocks";
    EXPECT_EQ (audio.blocksThatAllocated.load(), 0) << "of " << audio.blocks.load() << " blocks";
    EXPECT_EQ (audio.blocksThatLocked.load(), 0) << "of " << audio.blocks.load() << " blocks";
}
