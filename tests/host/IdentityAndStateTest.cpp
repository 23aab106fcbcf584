/*
 * Runs each built edition through JUCE's VST3 hosting and checks what a host gets: its identity,
 * its parameters, the channel layouts it takes and a save and restore of its state. Every test
 * makes its own instance of the edition it is given, so nothing carries over from one test to the
 * next. Expected parameters come from a table picked by edition name, and their plain defaults are
 * turned into the 0 to 1 scale that the hosted parameters report.
 */
#include "HostedPlugin.h"
#include "ExpectedParameters.h"

namespace
{
// A name without a table gives the empty list, which the parameter test refuses, so a new edition
// cannot pass by comparing nothing.
const std::vector<test_support::ExpectedParameter>& expectedFor (const host::Edition& e)
{
    static const std::vector<test_support::ExpectedParameter> none;
    const juce::String name (e.name);
    if (name == "JovraGarvo2") return test_support::garvoParameters();
    if (name == "JovraVesk2") return test_support::veskParameters();
    if (name == "Jovra2") return test_support::standardParameters();
    return none;
}

// A choice is its index over the last index: default 2 of 5 choices gives 2 / 4 = 0.5. Anything
// else is placed in a range whose upper end is taken to be 1: default 0 with rangeStart -1 gives 1
// / 2 = 0.5. A rangeStart of 1 would divide by zero.
float normalisedDefault (const test_support::ExpectedParameter& p)
{
    if (p.numChoices > 1)
        return p.defaultValue / (float) (p.numChoices - 1);
    return (p.defaultValue - p.rangeStart) / (1.0f - p.rangeStart);
}

// Bools and choices only hold their step positions once saved, so set those exactly.
float snapToSteps (const juce::AudioProcessorParameter& p, float normalised)
{
    // With 3 steps, 0.69 becomes round (1.38) / 2 = 0.5. One step or fewer would divide by zero,
    // and more than 1000 is treated as continuous and left as it is.
    const auto steps = p.getNumSteps();
    if (steps <= 1 || steps > 1000)
        return normalised;
    return std::round (normalised * (float) (steps - 1)) / (float) (steps - 1);
}

class HostedEdition : public testing::TestWithParam<host::Edition>
{
};
} // namespace

TEST_P (HostedEdition, PublishesTheEditionIdentity)
{
    const auto d = host::describe (GetParam());
    EXPECT_EQ (d.name, GetParam().name);
    EXPECT_EQ (d.manufacturerName, "Orrowick");
    EXPECT_EQ (d.version, "2.1.1");
    EXPECT_EQ (d.category, "Fx");
    EXPECT_FALSE (d.isInstrument);
    EXPECT_EQ (d.pluginFormatName, "VST3");
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);

    auto instance = host::instantiate (GetParam());
    ASSERT_NE (instance, nullptr);
    EXPECT_EQ (instance->getName(), GetParam().name);
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_EQ (instance->getTailLengthSeconds(), 0.0);
}

TEST_P (HostedEdition, ExposesItsParametersInOrderWithNamesAndDefaults)
{
    auto instance = host::instantiate (GetParam());
    ASSERT_NE (instance, nullptr);
    const auto& expected = expectedFor (GetParam());
    ASSERT_FALSE (expected.empty());

    // The VST3 wrapper appends a bypass parameter of its own after ours.
    EXPECT_EQ (instance->getParameters().size(), (int) expected.size() + 1);
    const auto params = host::ownParameters (*instance);
    // Fatal, because the loop uses one index for both lists and dereferences what it finds.
    ASSERT_EQ (params.size(), (int) expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (params[(int) i]->getName (100), expected[i].name) << i;
        EXPECT_NEAR (params[(int) i]->getDefaultValue(), normalisedDefault (expected[i]), 1e-6) << expected[i].id;
        // A fresh instance must also start at its defaults, not just report them.
        EXPECT_NEAR (params[(int) i]->getValue(), normalisedDefault (expected[i]), 1e-6) << expected[i].id;
    }
}

TEST_P (HostedEdition, AcceptsStereoAndRefusesMonoOrQuad)
{
    auto instance = host::instantiate (GetParam());
    ASSERT_NE (instance, nullptr);
    using CS = juce::AudioChannelSet;
    struct Case
    {
        const char* name;
        CS in, out;
        bool accepted;
    };
    for (const auto& c : { Case { "stereo", CS::stereo(), CS::stereo(), true },
                           Case { "mono", CS::mono(), CS::mono(), false },
                           Case { "mono in", CS::mono(), CS::stereo(), false },
                           Case { "quad", CS::quadraphonic(), CS::quadraphonic(), false } })
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.accepted) << c.name;
    }
}

TEST_P (HostedEdition, StateSavedThroughTheWrapperRestoresIntoAFreshInstance)
{
    auto source = host::instantiate (GetParam());
    ASSERT_NE (source, nullptr);
    const auto params = host::ownParameters (*source);
    // Spreads the values: 0.11, 0.40, 0.69, 0.98, 0.27 and so on. As 29 and 100 share no factor,
    // the first hundred differ before snapping, so parameters restored in the wrong order are
    // likely to show.
    for (int i = 0; i < params.size(); ++i)
        params[i]->setValue (snapToSteps (*params[i], (float) ((i * 29 + 11) % 100) / 100.0f));

    juce::MemoryBlock state;
    source->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    // Restoring into the source would prove nothing, since it already holds these values.
    auto restored = host::instantiate (GetParam());
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    const auto restoredParams = host::ownParameters (*restored);
    ASSERT_EQ (restoredParams.size(), params.size());
    for (int i = 0; i < params.size(); ++i)
        EXPECT_NEAR (restoredParams[i]->getValue(), params[i]->getValue(), 1e-6) << params[i]->getName (100);
}

// The edition's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P (Bundles, HostedEdition, testing::ValuesIn (host::builtEditions()),
                          [] (const testing::TestParamInfo<host::Edition>& info) { return std::string (info.param.name); });
