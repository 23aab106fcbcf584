/*
 * Picks an LFO's rate from its speed control, free-running or tempo-synced, and queries the host
 * only when synced.
 */
#include "TempoSync.h"

#include "Lfo.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace jovra
{

double hostTempoBpm (juce::AudioPlayHead* playHead)
{
    if (playHead == nullptr)
        return defaultTempoBpm;

    const auto position = playHead->getPosition();
    if (! position.hasValue())
        return defaultTempoBpm;

    const auto bpm = position->getBpm();
    // A position can come without a tempo, so this second optional needs its own test.
    return bpm.hasValue() ? usableTempoBpm (*bpm) : defaultTempoBpm;
}

double lfoRateHz (float speed, bool sync, juce::AudioPlayHead* playHead)
{
    return sync ? syncedLfoRateHz (speed, hostTempoBpm (playHead)) : freeLfoRateHz (speed);
}

} // namespace jovra
