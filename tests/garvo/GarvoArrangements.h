/*
 * Two constant tables of parameter settings for tests to cross: nine filter arrangements by six
 * LFO set-ups give 54 combinations. The tables share no parameter id, so a row of each can be
 * joined without one overwriting the other. Row order matters to the reference-output test, which
 * numbers the combinations as it walks both tables and derives filter types, rates and block sizes
 * from that number.
 */
#pragma once

#include "ProcessorDriver.h"

#include <vector>

// The filter arrangements and modulation set-ups that the real-time and reference-output tests
// take every combination from.
namespace arrangements
{
using test_support::Preset;
using test_support::Topology;

// The closing flag says whether the morph amount is swept. "morph on at 0" leaves it false, so the
// reference automation holds the amount at 0 while the morph itself is switched on.
inline const std::vector<Topology> topologies {
    { "A alone", { { "filterAEnabled", 1 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "B alone", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "both off", { { "filterAEnabled", 0 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "serial", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "routingMode", 0 }, { "morphEnabled", 0 } }, false },
    { "parallel", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "routingMode", 1 }, { "morphEnabled", 0 } }, false },
    { "morph on at 0", { { "morphEnabled", 1 }, { "routingMode", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 0 } }, false },
    { "linear morph", { { "morphEnabled", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 0 } }, true },
    { "cutoff and Q morph", { { "morphEnabled", 1 }, { "morphSmooth2", 1 }, { "morphSmooth3", 0 } }, true },
    { "pole morph", { { "morphEnabled", 1 }, { "morphSmooth2", 0 }, { "morphSmooth3", 1 } }, true },
};

// The linked rows give LFO B a different depth and sync from LFO A, 0 against 0.8 in the first, so
// following B's own controls would change the output.
inline const std::vector<Preset> lfoSetups {
    { "LFOs still", { { "lfoADepth", 0 }, { "lfoBDepth", 0 }, { "morphLfoDepth", 0 }, { "lfoLink", 0 } } },
    { "free LFOs",
      { { "lfoADepth", 0.7f }, { "lfoBDepth", 0.4f }, { "morphLfoDepth", 0.5f }, { "lfoASync", 0 }, { "lfoBSync", 0 },
        { "morphLfoSync", 0 }, { "lfoLink", 0 } } },
    { "synced LFOs",
      { { "lfoADepth", 0.7f }, { "lfoBDepth", 0.4f }, { "morphLfoDepth", 0.5f }, { "lfoASync", 1 }, { "lfoBSync", 1 },
        { "morphLfoSync", 1 }, { "lfoLink", 0 } } },
    { "linked free A",
      { { "lfoADepth", 0.8f }, { "lfoBDepth", 0 }, { "morphLfoDepth", 0.9f }, { "lfoASync", 0 }, { "lfoBSync", 1 },
        { "morphLfoSync", 1 }, { "lfoLink", 1 } } },
    { "linked synced A",
      { { "lfoADepth", 0.3f }, { "lfoBDepth", 1 }, { "morphLfoDepth", 0.2f }, { "lfoASync", 1 }, { "lfoBSync", 0 },
        { "morphLfoSync", 0 }, { "lfoLink", 1 } } },
    { "synced A, free B",
      { { "lfoADepth", 1 }, { "lfoBDepth", 1 }, { "morphLfoDepth", 0 }, { "lfoASync", 1 }, { "lfoBSync", 0 },
        { "lfoLink", 0 } } },
};

} // namespace arrangements
