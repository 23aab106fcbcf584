#include "BadInputCases.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// Every hostile input under settings that reach each part of the Garvo path: the dry shares, the
// output-stage switch's gain of up to 10,000, four-stage cascades at the top of the range, the
// unclamped EQ stages in parallel, and the morphed cascade under every LFO.
TEST (GarvoBadInput, OutputStaysFiniteBoundedAndRecovers)
{
    using test_support::Preset;
    const std::vector<Preset> presets {
        { "defaults", {} },
        { "output stage, hot input", { { "jOutputStage", 1 }, { "input", 1 }, { "output", 1 } } },
        { "dry shares", { { "mix", 0.5f }, { "polesA", 0.25f } } },
        { "serial four poles at the top",
          { { "filterBEnabled", 1 }, { "filterTypeB", 3 }, { "polesA", 1 }, { "polesB", 1 }, { "frequency", 1 } } },
        { "parallel EQ shapes",
          { { "filterTypeA", 4 }, { "filterTypeB", 11 }, { "filterBEnabled", 1 }, { "routingMode", 1 },
            { "frequency", 0.9f }, { "mix", 0.7f } } },
        { "pole morph under every LFO",
          { { "morphEnabled", 1 }, { "morph", 0.5f }, { "morphSmooth3", 1 }, { "filterTypeB", 3 }, { "lfoADepth", 1 },
            { "lfoASpeed", 1 }, { "lfoLink", 1 }, { "morphLfoDepth", 1 }, { "morphLfoSpeed", 0.8f },
            { "freqSmooth", 1 }, { "polesA", 0.9f } } },
        { "cutoff and Q morph into an EQ shape",
          { { "morphEnabled", 1 }, { "morph", 0.7f }, { "morphSmooth2", 1 }, { "filterTypeB", 7 },
            { "polesA", 0.3f }, { "mix", 0.8f } } },
    };
    test_support::checkBadInputCases<edition_fixture::Processor> (presets);
}
