#include "BiquadChecks.h"
#include "eq/EqSectionDesign.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace jovra
{
namespace
{

// Every (sampleRate, frequencyHz, gainDb, q) form of a section design is designSectionAt: the
// design gets the prewarp of the held frequency at that rate and the held gain, with the four
// arguments in their places, whichever design it is.
TEST (EqSectionDesign, AtAFrequencyDesignsFromTheHeldPrewarpAndGain)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    struct Row
    {
        const char* name;
        double sampleRate, frequencyHz, gainDb, q;
        double heldHz, heldDb; // what the design is expected to work from
    };

    const Row rows[] = {
        { "inside every limit", 48000.0, 1000.0, 6.0, 1.2, 1000.0, 6.0 },
        { "a cut at another rate", 44100.0, 250.0, -9.0, 0.7, 250.0, -9.0 },
        { "below 20 Hz", 48000.0, 5.0, 6.0, 1.0, 20.0, 6.0 },
        { "NaN frequency", 48000.0, nan, 6.0, 1.0, 20.0, 6.0 },
        { "above 0.45 fs", 44100.0, 30000.0, 6.0, 1.0, 19845.0, 6.0 },
        { "gain above 18 dB", 48000.0, 800.0, 30.0, 1.0, 800.0, 18.0 },
        { "NaN gain", 48000.0, 800.0, nan, 1.0, 800.0, 0.0 },
    };

    struct Design
    {
        const char* name;
        SectionDesign design;
    };

    const Design designs[] = {
        { "peak", designPeakBiquad },
        { "low shelf", designSlopedLowShelfBiquad },
        { "high shelf", designSlopedHighShelfBiquad },
    };

    for (const auto& d : designs)
        for (const auto& row : rows)
        {
            SCOPED_TRACE (std::string (d.name) + ", " + row.name);
            const auto expected = d.design (sectionPrewarp (row.heldHz, row.sampleRate), sectionGain (row.heldDb), row.q);
            test::expectSameCoefficients (designSectionAt (d.design, row.sampleRate, row.frequencyHz, row.gainDb, row.q),
                                          expected);
        }
}

} // namespace
} // namespace jovra
