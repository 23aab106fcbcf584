/*
 * Checks what a host learns from a processor without playing audio through it: its fixed answers,
 * the bus layouts it accepts, its parameter list and its editors. Each test builds its own
 * processor and compares it with the figures of the edition fixture, so the same code serves every
 * edition. None of them prepares the processor first.
 */
#include "EditionFixture.h"

#include <gtest/gtest.h>

namespace
{
using Processor = edition_fixture::Processor;
using Layout = juce::AudioProcessor::BusesLayout;

// Builds a layout with exactly one bus in each direction.
Layout layoutOf (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    Layout l;
    l.inputBuses.add (in);
    l.outputBuses.add (out);
    return l;
}
} // namespace

TEST (Processor, AnswersTheHostsFixedQuestions)
{
    Processor p;
    EXPECT_EQ (p.getName(), edition_fixture::displayName);
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // There is a single unnamed program: selecting an index beyond it and renaming it must both
    // leave no trace.
    p.setCurrentProgram (3);
    p.changeProgramName (0, "renamed");
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), juce::String());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
}

TEST (Processor, AcceptsOnlyStereoInStereoOut)
{
    using CS = juce::AudioChannelSet;
    struct Case
    {
        const char* name;
        Layout layout;
        bool accepted;
    };
    // This layout has no input bus at all, unlike the "disabled input" row, where the bus exists
    // with no channels.
    Layout noInput;
    noInput.outputBuses.add (CS::stereo());
    // Two discrete channels match stereo in number but not in speaker layout, so a check that
    // merely counted channels would wrongly accept that row.
    const std::vector<Case> cases {
        { "stereo/stereo", layoutOf (CS::stereo(), CS::stereo()), true },
        { "mono in", layoutOf (CS::mono(), CS::stereo()), false },
        { "mono out", layoutOf (CS::stereo(), CS::mono()), false },
        { "disabled input", layoutOf (CS::disabled(), CS::stereo()), false },
        { "quad", layoutOf (CS::quadraphonic(), CS::quadraphonic()), false },
        { "two discrete channels", layoutOf (CS::discreteChannels (2), CS::discreteChannels (2)), false },
        { "no input bus", noInput, false },
    };
    Processor p;
    for (const auto& c : cases)
        EXPECT_EQ (p.checkBusesLayoutSupported (c.layout), c.accepted) << c.name;
}

TEST (Processor, ParametersInOrderWithNamesAndDefaults)
{
    Processor p;
    const auto& expected = edition_fixture::expectedParameters();
    const auto& params = p.getParameters();
    // Stops on a mismatch, because the loop indexes params by the positions of expected.
    ASSERT_EQ (params.size(), (int) expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        auto* r = dynamic_cast<juce::RangedAudioParameter*> (params[(int) i]);
        ASSERT_NE (r, nullptr);
        const auto& e = expected[i];
        EXPECT_EQ (r->getParameterID(), e.id) << i;
        // The argument is the greatest length allowed, large enough that names are compared uncut.
        EXPECT_EQ (r->getName (100), e.name) << e.id;
        EXPECT_EQ (r->getVersionHint(), e.versionHint) << e.id;
        // Default attributes: hosts see a plain automatable parameter with JUCE's own texts.
        EXPECT_EQ (r->getLabel(), juce::String()) << e.id;
        EXPECT_TRUE (r->isAutomatable()) << e.id;
        EXPECT_FALSE (r->isMetaParameter()) << e.id;
        EXPECT_FALSE (r->isOrientationInverted()) << e.id;
        EXPECT_EQ (r->getCategory(), juce::AudioProcessorParameter::genericParameter) << e.id;
        EXPECT_FLOAT_EQ (r->convertFrom0to1 (r->getDefaultValue()), e.defaultValue) << e.id;
        EXPECT_FLOAT_EQ (r->convertFrom0to1 (r->getValue()), e.defaultValue) << e.id;
        // Zero choices marks a continuous parameter. These end at 1 and move linearly in steps of
        // 0.001; only their start differs, and it comes from the table.
        if (e.numChoices == 0)
        {
            const auto& range = r->getNormalisableRange();
            EXPECT_EQ (range.start, e.rangeStart) << e.id;
            EXPECT_EQ (range.end, 1.0f) << e.id;
            EXPECT_FLOAT_EQ (range.interval, 0.001f) << e.id;
            EXPECT_EQ (range.skew, 1.0f) << e.id;
        }
        else
        {
            // JUCE reports two steps for a bool parameter, so a switch is listed with two choices.
            EXPECT_EQ (r->getNumSteps(), e.numChoices) << e.id;
        }
    }
}

TEST (Processor, EveryCreateEditorCallReturnsANewEditor)
{
    Processor p;
    // The caller owns what createEditor returns. Both editors are alive at the comparison, so
    // different addresses mean different objects.
    std::unique_ptr<juce::AudioProcessorEditor> a (p.createEditor());
    std::unique_ptr<juce::AudioProcessorEditor> b (p.createEditor());
    EXPECT_NE (a, nullptr);
    EXPECT_NE (a.get(), b.get());
    // Each editor is announced to the processor before it is destroyed. The second goes at the end
    // of the scope, still ahead of the processor, which was declared first.
    p.editorBeingDeleted (a.get());
    a.reset();
    p.editorBeingDeleted (b.get());
}
