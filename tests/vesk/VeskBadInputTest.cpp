#include "BadInputCases.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// Every hostile input under settings that reach each part of the Vesk path: the dry shares, a hot
// four-stage cascade at the top of the range, and the per-sample smoothed design.
TEST (VeskBadInput, OutputStaysFiniteBoundedAndRecovers)
{
    using test_support::Preset;
    const std::vector<Preset> presets {
        { "defaults", {} },
        { "hot four poles at the top", { { "input", 1 }, { "poles", 1 }, { "frequency", 1 } } },
        { "dry shares", { { "mix", 0.5f }, { "poles", 0.25f } } },
        { "smoothed highpass", { { "filterType", 1 }, { "freqSmooth", 1 }, { "frequency", 0.2f }, { "poles", 0.8f } } },
        { "bandpass", { { "filterType", 2 }, { "frequency", 0.7f } } },
        { "notch", { { "filterType", 3 }, { "poles", 0.75f }, { "mix", 0.9f } } },
    };
    test_support::checkBadInputCases<edition_fixture::Processor> (presets);
}
