/*
 * Gives each of the eight pairings of filter type and frequency smoothing a fresh processor, and
 * sweeps it for allocations while a callback redraws five parameters at random.
 */
#include "AllocationSweep.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// processBlock must never allocate once audio runs: for any filter type, smoothing setting or block
// size, nor while parameters move.
TEST (VeskRealtimeSafety, ProcessBlockNeverAllocates)
{
    using namespace test_support;
    const double sampleRates[] { 44100.0, 48000.0, 96000.0 };
    int combination = 0;
    for (int type = 0; type < 4; ++type)
        for (const bool freqSmooth : { false, true })
        {
            edition_fixture::Processor processor;
            applySettings (processor, { { "filterType", (float) type }, { "freqSmooth", freqSmooth ? 1.0f : 0.0f } });
            // Rates rotate instead of multiplying the runs: successive pairings get 44.1, 48, 96,
            // then 44.1 kHz again, so both smoothing settings still meet all three.
            prepare (processor, sampleRates[combination++ % 3], largestSweepBlock);

            AllocationSweep sweep (processor);
            for (int pass = 0; pass < 4; ++pass)
            {
                const auto found = sweep.run ([&] (juce::Random& r) {
                    applySettings (processor, { { "frequency", r.nextFloat() },
                                        { "poles", r.nextFloat() },
                                        { "input", r.nextFloat() },
                                        { "output", r.nextFloat() },
                                        { "mix", r.nextFloat() } });
                });
                // ADD_FAILURE does not end the test, so the break drops only this pairing's
                // remaining passes and the next pairing still runs.
                if (found)
                {
                    ADD_FAILURE() << "type " << type << (freqSmooth ? ", freq smooth" : "") << ": " << *found;
                    break;
                }
            }
        }
}
