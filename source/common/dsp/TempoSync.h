#pragma once

namespace juce
{
class AudioPlayHead;
}

namespace jovra
{

/** The tempo that synced LFOs follow, read from the host's play head. No play head, no position
    or no tempo gives 120 BPM, and so does a tempo that is not finite or is negative: a NaN rate
    would turn every later sample into NaN. A tempo of exactly 0 is passed on (the LFO stops). */
double hostTempoBpm (juce::AudioPlayHead* playHead);

/** An LFO's rate in hertz from its speed control and sync switch. Only a synced LFO asks the
    play head, so a block costs at most one query per synced LFO. */
double lfoRateHz (float speed, bool sync, juce::AudioPlayHead* playHead);

} // namespace jovra
