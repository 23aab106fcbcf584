/*
 * Two tables that the tests cross with each other: eight routings of the two filters and five
 * settings of the LFO and envelope, 40 combinations in all. Each entry is a name with a list of
 * parameter values, and a routing also says whether the morph control moves.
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

// The order matters: the reference rows take their types, rates and block sizes from a counter
// over both tables, so an entry inserted or moved changes the rows after it. Some rows also find
// their routing by its name. The closing flag becomes a row's movesMorph, and where it is false
// the reference automation holds the morph at 0.
inline const std::vector<Topology> topologies {
    { "A alone", { { "filterAEnabled", 1 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "B alone", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "both off", { { "filterAEnabled", 0 }, { "filterBEnabled", 0 }, { "morphEnabled", 0 } }, false },
    { "serial", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 0 } }, false },
    { "morph on at 0", { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 } }, false },
    // Crossfade or coefficient morph, whichever the pair of types calls for.
    { "plain morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 0 },
        { "morphSmooth3", 0 } },
      true },
    { "cutoff and Q morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 1 },
        { "morphSmooth3", 0 } },
      true },
    { "pole morph",
      { { "filterAEnabled", 1 }, { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morphSmooth2", 0 },
        { "morphSmooth3", 1 } },
      true },
};

// The reference rows change their envelope mode every five combinations, which is once per routing
// only while this table has five entries.
inline const std::vector<Preset> modulations {
    { "still", { { "lfoDepth", 0 }, { "envAmount", 0 } } },
    { "free LFO on the cutoff", { { "lfoDepth", 0.7f }, { "lfoTarget", 0 }, { "lfoSync", 0 }, { "envAmount", 0 } } },
    { "synced LFO on the morph", { { "lfoDepth", 0.8f }, { "lfoTarget", 1 }, { "lfoSync", 1 }, { "envAmount", 0 } } },
    { "free LFO on both, envelope up",
      { { "lfoDepth", 1 }, { "lfoTarget", 2 }, { "lfoSync", 0 }, { "envAmount", 0.8f } } },
    { "synced LFO on both, envelope down",
      { { "lfoDepth", 0.4f }, { "lfoTarget", 2 }, { "lfoSync", 1 }, { "envAmount", -0.9f } } },
};

} // namespace arrangements
