#include "EditionFixture.h"
#include "ProcessorDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
test_support::StereoSignal noise (size_t length, int seed)
{
    juce::Random random (seed);
    test_support::StereoSignal s (length);
    for (size_t i = 0; i < length; ++i)
    {
        s.left[i] = random.nextFloat() * 2.0f - 1.0f;
        s.right[i] = random.nextFloat() * 2.0f - 1.0f;
    }
    return s;
}

bool allFinite (const test_support::StereoSignal& s)
{
    for (size_t i = 0; i < s.size(); ++i)
        if (! std::isfinite (s.left[i]) || ! std::isfinite (s.right[i]))
            return false;
    return true;
}
float largestDifference (const test_support::StereoSignal& a, const test_support::StereoSignal& b)
{
    float largest = 0.0f;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max ({ largest, std::abs (a.left[i] - b.left[i]), std::abs (a.right[i] - b.right[i]) });
    return largest;
}
} // namespace

// A host can push NaN through a float parameter (JUCE passes it to the raw value): the block must
// stay finite, and once the host sends real values again the plug-in must sound, not stay silent
// or NaN because an LFO phase or filter state kept the NaN.
TEST (NonFiniteParameters, NeverReachTheSignalPath)
{
    edition_fixture::Processor p;
    test_support::prepare (p, 48000.0, 512);

    for (auto* param : p.getParameters())
        if (param->getNumSteps() > 1000) // the float parameters
            param->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());

    const auto during = test_support::render (p, noise (48000, 1), 512);
    EXPECT_TRUE (allFinite (during));

    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (param->getDefaultValue());

    const auto after = test_support::render (p, noise (48000, 2), 512);
    ASSERT_TRUE (allFinite (after));
    double energy = 0.0;
    for (size_t i = after.size() / 2; i < after.size(); ++i)
        energy += (double) after.left[i] * after.left[i];
    EXPECT_GT (energy, 1.0);
}

// A NaN on one float parameter must sound exactly like that parameter at its default, not like
// the bottom of its range: a NaN output level that read as 0 silenced the plug-in, a NaN mix
// made it fully dry.
TEST (NonFiniteParameters, ReadAsTheParameterDefault)
{
    const auto input = noise (4096, 3);

    edition_fixture::Processor reference;
    test_support::prepare (reference, 48000.0, 512);
    const auto expected = test_support::render (reference, input, 512);

    std::vector<int> floatParameters;
    for (int index = 0; index < reference.getParameters().size(); ++index)
        if (reference.getParameters()[index]->getNumSteps() > 1000)
            floatParameters.push_back (index);
    ASSERT_FALSE (floatParameters.empty());

    for (const int index : floatParameters)
    {
        edition_fixture::Processor p;
        auto* param = p.getParameters()[index];
        SCOPED_TRACE (param->getName (64).toStdString());

        test_support::prepare (p, 48000.0, 512);
        param->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        const auto output = test_support::render (p, input, 512);

        // Each instance seeds its dither afresh, so the two renders differ by that noise alone.
        EXPECT_LT (largestDifference (output, expected), 1.0e-5f);
    }
}
