#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// The Linux message loop's single-step dispatcher; JUCE's own runDispatchLoopUntil is built on
// it but is only compiled with modal loops enabled, which no target of ours uses.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace host
{

/** Runs the message loop, as a host's UI thread does, for about the given time. */
inline void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

} // namespace host
