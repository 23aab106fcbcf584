#include "BadInputCases.h"
#include "EditionFixture.h"

#include <gtest/gtest.h>

// Every hostile input under settings that reach each part of the standard path: the dry shares,
// the output-stage switch's gain of up to 10,000, four-stage digital and SVF cascades at the top
// of the range, the EQ types' drive stages and high-cutoff trim, the equal-power crossfade, the
// coefficient morph with its own drive under the LFO, and the envelope redesigning every sample.
TEST (StandardBadInput, OutputStaysFiniteBoundedAndRecovers)
{
    using test_support::Preset;
    const std::vector<Preset> presets {
        { "defaults", {} },
        { "output stage, hot input", { { "jOutputStage", 1 }, { "input", 1 }, { "output", 1 } } },
        { "dry shares", { { "mix", 0.5f }, { "resonance", 0.25f } } },
        { "serial four poles at the top",
          { { "filterBEnabled", 1 }, { "filterTypeB", 3 }, { "resonance", 1 }, { "frequency", 1 } } },
        { "analog lowpass into notch, four stages, sharp Q",
          { { "filterTypeA", 12 }, { "filterBEnabled", 1 }, { "filterTypeB", 15 }, { "resonance", 1 },
            { "eqQA", 1 }, { "eqQB", 1 }, { "frequency", 0.8f } } },
        { "EQ shapes crossfaded near the top",
          { { "filterTypeA", 4 }, { "filterTypeB", 11 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 },
            { "morph", 0.5f }, { "frequency", 0.9f }, { "eqQA", 1 }, { "mix", 0.7f } } },
        { "EQ into digital morph under the LFO",
          { { "filterTypeA", 7 }, { "filterBEnabled", 1 }, { "filterTypeB", 2 }, { "morphEnabled", 1 },
            { "morph", 0.6f }, { "lfoDepth", 1 }, { "lfoSpeed", 0.9f }, { "lfoTarget", 2 }, { "freqSmooth", 1 } } },
        { "pole morph, envelope on the cutoff",
          { { "filterBEnabled", 1 }, { "filterTypeB", 3 }, { "morphEnabled", 1 }, { "morph", 0.5f },
            { "morphSmooth3", 1 }, { "envAmount", 0.6f }, { "envMode", 2 }, { "envSensitivity", 1 },
            { "resonance", 0.9f } } },
        { "AR envelope pulling the cutoff down",
          { { "filterTypeA", 13 }, { "envAmount", -1 }, { "envMode", 3 }, { "envAttack", 0 }, { "resonance", 0.3f } } },
    };
    test_support::checkBadInputCases<edition_fixture::Processor> (presets);
}
