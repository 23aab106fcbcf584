/*
 * Drives the editor's buttons and knobs and checks the effect on the processor's parameters, on
 * what the host is told and on the component layout. The table-driven tests share one path: apply
 * raw settings, refresh the display, snapshot the normalised values, start recording host
 * notifications, act once, then compare both the recorded list and the full set of values. Other
 * tests cover the stepper functions on a processor that lacks their parameters, fixed child
 * bounds, the cached background and a knob held by the pointer. That last case needs a desktop
 * peer without a real window, defined near the end.
 */
#include "StandardEditorTestSupport.h"

#include "editor/ChoiceSteppers.h"

#include <functional>
#include <limits>

namespace standard_test
{
namespace
{

using ButtonOf = std::function<juce::Component& (jovra::JovraEditor&)>;

// The point is in the button's own coordinates and close to its top left corner, so it lies inside
// even the smallest button clicked here, 20 by 20.
void clickInside (juce::Component& button)
{
    jovra::test::click (button, { 3.0f, 3.0f });
}

// The controls that are never shown have no bounds, so no pointer reaches them: their handler
// is run directly.
void press (juce::Component& button)
{
    if (! button.getBounds().isEmpty())
        return clickInside (button);

    // The two button classes are tried in turn. The second cast is to a reference, so a control of
    // some other class throws std::bad_cast instead of passing without a click.
    if (auto* round = dynamic_cast<jovra::RoundButtonComponent*> (&button))
        round->onClick();
    else
        dynamic_cast<jovra::CircleButtonComponent&> (button).onClick();
}

// One click after the settings (and a display update): what the host is told, in order; every
// other parameter must keep its value.
struct ClickCase
{
    std::string name;
    std::vector<Setting> settings;
    // Accessors that return different button classes fit this one column, because std::function
    // converts each returned reference to juce::Component&.
    ButtonOf button;
    // Values are normalised to 0..1 and compared exactly, order included. One step of the four-way
    // envMode is therefore 1/3, and one step of the three-way lfoTarget is 0.5.
    std::vector<Notification> told;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of the bytes of the struct.
void PrintTo (const ClickCase& c, std::ostream* os) { *os << c.name; }

// Settings are raw values, so envMode 3 is its last choice, while the told values are normalised.
// Switching morphSmooth2 on also clears morphSmooth3, in that order; switching it off leaves
// morphSmooth3 as it was, even with both on. An empty told list means that the click must have no
// effect at all.
const ClickCase clickCases[] = {
    { "bypassOn", {}, Access::bypassButton, { { "bypass", 1.0f } } },
    { "bypassOff", { { "bypass", 1 } }, Access::bypassButton, { { "bypass", 0.0f } } },
    { "lfoSync", {}, Access::lfoSyncButton, { { "lfoSync", 1.0f } } },
    { "outputStageNotShownStillToggles", {}, Access::outputStageButton, { { "jOutputStage", 1.0f } } },
    { "morphEnableDimmedWithFilterBOff", {}, Access::morphEnableButton, {} },
    { "morphEnableWithBothOn", { { "filterBEnabled", 1 } }, Access::morphEnableButton, { { "morphEnabled", 1.0f } } },
    { "morphDisableWithBothOn", { { "filterBEnabled", 1 }, { "morphEnabled", 1 } }, Access::morphEnableButton,
      { { "morphEnabled", 0.0f } } },
    { "envModeFromPeak", {}, Access::envModeButton, { { "envMode", 1.0f / 3.0f } } },
    { "envModeFromArWraps", { { "envMode", 3 } }, Access::envModeButton, { { "envMode", 0.0f } } },
    { "lfoTargetFromCutoff", {}, Access::lfoTargetButton, { { "lfoTarget", 0.5f } } },
    { "lfoTargetFromBothWraps", { { "lfoTarget", 2 } }, Access::lfoTargetButton, { { "lfoTarget", 0.0f } } },
    { "freqSmooth", {}, Access::freqSmoothButton, { { "freqSmooth", 1.0f } } },
    { "morphSmooth2", { { "morphSmooth3", 1 } }, Access::morphSmooth2Button,
      { { "morphSmooth2", 1.0f }, { "morphSmooth3", 0.0f } } },
    { "morphSmooth2Off", { { "morphSmooth2", 1 }, { "morphSmooth3", 1 } }, Access::morphSmooth2Button,
      { { "morphSmooth2", 0.0f } } },
    { "morphSmooth3", { { "morphSmooth2", 1 } }, Access::morphSmooth3Button,
      { { "morphSmooth3", 1.0f }, { "morphSmooth2", 0.0f } } },
};

class Clicks : public StandardEditorTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P (Clicks, ChangeExactlyTheParametersOfTheirButton)
{
    const auto& c = GetParam();
    apply (c.settings);
    // Brings the morph button's enabled state in line with the settings; a click on it depends on
    // that state.
    editor->updateDisplay();
    const auto before = normalisedValues();
    // Created after the settings are applied, so the list holds what the click causes and not the
    // preparation.
    HostNotifications host (processor);

    press (c.button (*editor));

    EXPECT_EQ (host.calls, c.told);

    // The expectation is the earlier snapshot with the told values written over it. Comparing the
    // whole set also catches a parameter that changed without any notification, which the list of
    // calls could not show.
    auto expected = before;
    for (const auto& [id, value] : c.told)
        expected[id] = value;
    EXPECT_EQ (normalisedValues(), expected);
}

// These row names become test names unchanged, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P (StandardEditor, Clicks, ::testing::ValuesIn (clickCases),
                          [] (const auto& row) { return row.param.name; });

TEST_F (StandardEditorTest, SteppersReturnToTheirStartAfterAFullCycle)
{
    // lfoTarget starts at its first choice, so three clicks pass through normalised 0.5 and 1 and
    // wrap to 0.
    const std::vector<float> targets { 0.5f, 1.0f, 0.0f };
    for (const auto expected : targets)
    {
        clickInside (Access::lfoTargetButton (*editor));
        EXPECT_EQ (parameter ("lfoTarget").getValue(), expected);
    }

    // Starting at 2 puts the wrap in the middle of the cycle: 3, then 0, 1 and back to 2. These
    // are raw values, unlike the normalised ones above.
    setRaw ("envMode", 2);
    const std::vector<float> raws { 3.0f, 0.0f, 1.0f, 2.0f };
    for (const auto expected : raws)
    {
        clickInside (Access::envModeButton (*editor));
        EXPECT_EQ (raw ("envMode"), expected);
    }
}

// A processor whose state has neither stepped parameter.
struct BareProcessor final : juce::AudioProcessor
{
    // bypass is the single parameter registered, so a lookup of lfoTarget or envMode in this state
    // yields a null pointer. The base class needs the remaining overrides, which are stubs.
    BareProcessor()
        : state (*this, nullptr, "Parameters",
                 { std::make_unique<juce::AudioParameterBool> (juce::ParameterID { "bypass", 1 }, "Bypass", false) })
    {
    }

    const juce::String getName() const override { return {}; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    juce::AudioProcessorValueTreeState state;
};

TEST (ChoiceSteppers, ChangeNothingWhenTheirParameterIsMissing)
{
    BareProcessor bare;
    // Declared after the processor and so destroyed before it, which keeps the recorder from
    // outliving the object it was given.
    HostNotifications told (bare);

    jovra::stepLfoTarget (bare.state);
    jovra::stepEnvMode (bare.state);

    EXPECT_TRUE (told.calls.empty());
    EXPECT_EQ (bare.state.getParameter ("bypass")->getValue(), 0.0f);
}

TEST_F (StandardEditorTest, ToggleAtExactlyHalfSwitchesOffAndTwoClicksRestore)
{
    // Written directly to the parameter, because no click can produce a value between off and on.
    // The assertion below confirms that 0.5 is stored unrounded; the click then has to treat it as
    // on and write 0.
    parameter ("lfoSync").setValue (0.5f);
    ASSERT_EQ (parameter ("lfoSync").getValue(), 0.5f);
    clickInside (Access::lfoSyncButton (*editor));
    EXPECT_EQ (parameter ("lfoSync").getValue(), 0.0f);

    clickInside (Access::bypassButton (*editor));
    clickInside (Access::bypassButton (*editor));
    EXPECT_EQ (parameter ("bypass").getValue(), 0.0f);
}

TEST_F (StandardEditorTest, TheMorphButtonWorksOnlyWhileBothFiltersAreOn)
{
    auto& morph = Access::morphEnableButton (*editor);
    // morphEnabled starts at 1 so that a click which got through would show as a change to 0.
    // Filter B is off by default, and that alone dims the button.
    setRaw ("morphEnabled", 1);
    editor->updateDisplay();
    ASSERT_FALSE (morph.isEnabled());

    clickInside (morph);
    EXPECT_EQ (raw ("morphEnabled"), 1.0f) << "a dimmed button ignores clicks";

    setRaw ("filterBEnabled", 1);
    editor->updateDisplay();
    ASSERT_TRUE (morph.isEnabled());
    clickInside (morph);
    EXPECT_EQ (raw ("morphEnabled"), 0.0f);
}

// A filter-type knob position applied from a starting state: the host is told, in this order,
// exactly these values (each write is told even when the value does not change).
struct KnobCase
{
    const char* name;
    std::vector<Setting> settings;
    bool filterA;
    double value;
    // The order is fixed: the filter's enable switch first, then its type if the position is above
    // 0, then morphEnabled if either filter ends up off.
    std::vector<Notification> told;
};

void PrintTo (const KnobCase& c, std::ostream* os) { *os << c.name; }

// The type list has 16 entries, so entry n is n / 15 when normalised. Knob position 5 is entry 4,
// because position 0 means off and shifts the types up by one.
constexpr float eqEntry1 = 4.0f / 15.0f;

// Positions are rounded with ties to even and held to 0..16: 7.5 and 8.5 both become 8, which is
// type entry 7, and 0.5 becomes 0. The infinities land on the two ends, whereas NaN is dropped
// before any write. Filter A is on and filter B off by default, so many rows switch B on to keep
// the morph write out of their list. Moving to 0 doesn't touch the type, so the earlier choice
// survives.
const KnobCase knobCases[] = {
    { "A to 0 switches A and morph off, keeps the type", { { "filterTypeA", 6 }, { "morphEnabled", 1 } }, true, 0.0,
      { { "filterAEnabled", 0.0f }, { "morphEnabled", 0.0f } } },
    { "A to 5 with B on leaves morph", { { "filterBEnabled", 1 }, { "morphEnabled", 1 } }, true, 5.0,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", eqEntry1 } } },
    { "A to 5 with B off switches morph off", { { "morphEnabled", 1 } }, true, 5.0,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", eqEntry1 }, { "morphEnabled", 0.0f } } },
    { "A to 1 selects the lowpass", { { "filterTypeA", 3 }, { "filterBEnabled", 1 } }, true, 1.0,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 0.0f } } },
    { "B to 16 selects the last analog model", {}, false, 16.0,
      { { "filterBEnabled", 1.0f }, { "filterTypeB", 1.0f } } },
    { "B to 0 with A on", { { "filterBEnabled", 1 } }, false, 0.0,
      { { "filterBEnabled", 0.0f }, { "morphEnabled", 0.0f } } },
    { "B on while A is off", { { "filterAEnabled", 0 } }, false, 3.0,
      { { "filterBEnabled", 1.0f }, { "filterTypeB", 2.0f / 15.0f }, { "morphEnabled", 0.0f } } },
    { "7.5 rounds to 8", { { "filterBEnabled", 1 } }, true, 7.5,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 7.0f / 15.0f } } },
    { "8.5 rounds to 8, ties to even", { { "filterBEnabled", 1 } }, true, 8.5,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 7.0f / 15.0f } } },
    { "0.5 rounds to 0, ties to even", { { "filterBEnabled", 1 } }, true, 0.5,
      { { "filterAEnabled", 0.0f }, { "morphEnabled", 0.0f } } },
    { "minus 3 is position 0", { { "filterBEnabled", 1 } }, true, -3.0,
      { { "filterAEnabled", 0.0f }, { "morphEnabled", 0.0f } } },
    { "40 is position 16", { { "filterBEnabled", 1 } }, true, 40.0,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 1.0f } } },
    { "infinity is position 16", { { "filterBEnabled", 1 } }, true, std::numeric_limits<double>::infinity(),
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 1.0f } } },
    { "minus infinity is position 0", { { "filterBEnabled", 1 } }, true, -std::numeric_limits<double>::infinity(),
      { { "filterAEnabled", 0.0f }, { "morphEnabled", 0.0f } } },
    { "NaN writes nothing", { { "filterBEnabled", 1 } }, true, std::numeric_limits<double>::quiet_NaN(), {} },
    { "an unchanged position is written again", {}, true, 1.0,
      { { "filterAEnabled", 1.0f }, { "filterTypeA", 0.0f }, { "morphEnabled", 0.0f } } },
};

class FilterKnob : public StandardEditorTest, public ::testing::WithParamInterface<KnobCase>
{
protected:
    // Runs one knob action between the snapshot and the comparisons, so that the direct handler
    // call and the real knob are held to the same rows. The action must finish its work before it
    // returns, since the results are read right after it.
    void check (const std::function<void()>& turn)
    {
        const auto& c = GetParam();
        apply (c.settings);
        editor->updateDisplay();
        const auto before = normalisedValues();
        HostNotifications host (processor);

        turn();

        EXPECT_EQ (host.calls, c.told);
        auto expected = before;
        for (const auto& [id, value] : c.told)
            expected[id] = value;
        EXPECT_EQ (normalisedValues(), expected);
    }
};

TEST_P (FilterKnob, ApplyFilterKnobWritesEnableTypeAndMorph)
{
    check ([this] { Access::applyFilterKnob (*editor, GetParam().filterA, GetParam().value); });
}

// These names contain spaces and commas, which GoogleTest does not accept in a test name, so they
// go through testName first.
INSTANTIATE_TEST_SUITE_P (StandardEditor, FilterKnob, ::testing::ValuesIn (knobCases),
                          [] (const auto& row) { return testName (row.param.name); });

// The same through the knob itself, for the rows that are knob positions (whole steps in range).
class TurningAFilterKnob : public FilterKnob
{
};

TEST_P (TurningAFilterKnob, RunsTheHandlerWithItsPosition)
{
    const auto& c = GetParam();
    auto& knob = c.filterA ? Access::filterATypeKnob (*editor) : Access::filterBTypeKnob (*editor);
    // The action runs after the settings and the display update inside the helper, so the step
    // away starts from the position that the update gave the knob. The locals are captured by
    // reference, which holds because the helper calls the action before it returns.
    check ([&] {
        // A knob already at the position sends no change: step away first, silently.
        knob.setValue (c.value == 0.0 ? 1.0 : 0.0, juce::dontSendNotification);
        // The synchronous notification runs the handler inside this call, so the recorder has its
        // entries before the comparison starts.
        knob.setValue (c.value, juce::sendNotificationSync);
    });
}

std::vector<KnobCase> knobPositionCases()
{
    std::vector<KnobCase> positions;
    // NaN fails the first comparison, infinity and 40 fail the upper bound, and 7.5 fails the
    // whole-number check. Such values are left to the direct handler test, as the knob itself
    // would snap or limit them first.
    for (const auto& c : knobCases)
        if (c.value >= 0.0 && c.value <= 16.0 && c.value == std::floor (c.value))
            positions.push_back (c);
    return positions;
}

INSTANTIATE_TEST_SUITE_P (StandardEditor, TurningAFilterKnob, ::testing::ValuesIn (knobPositionCases()),
                          [] (const auto& row) { return testName (row.param.name); });

TEST_F (StandardEditorTest, FilterTypeKnobsHaveSeventeenPositionsAndNoReset)
{
    for (auto* knob : { &Access::filterATypeKnob (*editor), &Access::filterBTypeKnob (*editor) })
    {
        EXPECT_EQ (knob->getMinimum(), 0.0);
        EXPECT_EQ (knob->getMaximum(), 16.0);
        EXPECT_EQ (knob->getInterval(), 1.0);
        EXPECT_FALSE (knob->isDoubleClickReturnEnabled());
    }

    // Every position selects its type and comes back to the same place at the next update.
    setRaw ("filterBEnabled", 1);
    // Position 0 comes first and differs from the knob's initial position 1, so even the first
    // pass is a real change and runs the handler.
    for (int position = 0; position <= 16; ++position)
    {
        Access::filterATypeKnob (*editor).setValue (position, juce::sendNotificationSync);
        editor->updateDisplay();
        EXPECT_EQ (raw ("filterAEnabled"), position > 0 ? 1.0f : 0.0f) << position;
        // At position 0 the filter is off and its type keeps the earlier value, so there is no
        // type to compare.
        if (position > 0)
        {
            EXPECT_EQ (raw ("filterTypeA"), (float) (position - 1)) << position;
        }
        EXPECT_EQ (Access::filterATypeKnob (*editor).getValue(), (double) position) << position;
    }
}

struct AttachedKnob
{
    const char* id;
    std::function<jovra::KnobComponent& (jovra::JovraEditor&)> knob;
};

// Each id is paired with the accessor of the knob expected to control it. The filter-type knobs
// are absent, because one turn of them writes several parameters.
const AttachedKnob attachedKnobs[] = {
    { "frequency", Access::frequencyKnob },       { "resonance", Access::resonanceKnob },
    { "eqQA", Access::eqQAKnob },                 { "eqQB", Access::eqQBKnob },
    { "output", Access::outputKnob },             { "mix", Access::mixKnob },
    { "input", Access::inputKnob },               { "envAmount", Access::envAmountKnob },
    { "envAttack", Access::envAttackKnob },       { "envRelease", Access::envReleaseKnob },
    { "envSensitivity", Access::envSensitivityKnob }, { "envShape", Access::envShapeKnob },
    { "lfoSpeed", Access::lfoSpeedKnob },         { "lfoDepth", Access::lfoDepthKnob },
    { "morph", Access::morphKnob },
};

TEST_F (StandardEditorTest, EachAttachedKnobFollowsAndDrivesItsOwnParameter)
{
    // Distinct values per parameter, so a knob wired to the wrong parameter shows.
    float value = 0.1f;
    // All values are set before any knob is read. They run from 0.1 in steps of 0.05 up to 0.8 for
    // the fifteenth knob.
    for (const auto& c : attachedKnobs)
    {
        setRaw (c.id, value);
        value += 0.05f;
    }

    value = 0.1f;
    for (const auto& c : attachedKnobs)
    {
        auto& knob = c.knob (*editor);
        // envAmount is the one parameter in the table whose range reaches below zero, from -1 to
        // 1.
        const bool bipolar = std::string (c.id) == "envAmount";
        EXPECT_NEAR (knob.getValue(), raw (c.id), 1.0e-6) << c.id;
        // The looser tolerance is one knob interval, 0.001, and allows for rounding to it. The
        // check above compares knob and parameter with each other, this one with the value that
        // was originally set.
        EXPECT_NEAR (knob.getValue(), value, 1.0e-3) << c.id;
        EXPECT_EQ (knob.getMinimum(), bipolar ? -1.0 : 0.0) << c.id;
        EXPECT_EQ (knob.getMaximum(), 1.0) << c.id;
        EXPECT_NEAR (knob.getInterval(), 0.001, 1.0e-9) << c.id;
        EXPECT_TRUE (knob.isDoubleClickReturnEnabled()) << c.id;
        value += 0.05f;

        // 0.777 lies on the 0.001 grid, so it isn't snapped, and it equals none of the values set
        // above, so the write is visible for every knob.
        knob.setValue (0.777, juce::sendNotificationSync);
        EXPECT_NEAR (raw (c.id), 0.777f, 1.0e-6) << c.id;
    }

    // A dimmed knob still follows its parameter.
    editor->updateDisplay();
    // Guards the premise: with the default filter type this knob is dimmed, and without that the
    // next two lines would prove nothing new.
    ASSERT_FALSE (Access::eqQAKnob (*editor).isEnabled());
    setRaw ("eqQA", 0.9f);
    EXPECT_NEAR (Access::eqQAKnob (*editor).getValue(), 0.9, 1.0e-6);
}

// The 30 visible children in the order they were added, with their fixed bounds.
const juce::Rectangle<int> childBounds[] = {
    { 270, 62, 520, 110 },  // lcd
    { 990, 18, 188, 188 },  // frequencyKnob
    { 110, 267, 38, 38 },   // filterATypeKnob
    { 994, 267, 38, 38 },   // resonanceKnob
    { 162, 267, 38, 38 },   // eqQAKnob
    { 214, 267, 38, 38 },   // filterBTypeKnob
    { 266, 267, 38, 38 },   // eqQBKnob
    { 1046, 267, 38, 38 },  // outputKnob
    { 1098, 267, 38, 38 },  // mixKnob
    { 942, 267, 38, 38 },   // inputKnob
    { 422, 267, 38, 38 },   // envAmountKnob
    { 474, 267, 38, 38 },   // envAttackKnob
    { 526, 267, 38, 38 },   // envReleaseKnob
    { 578, 267, 38, 38 },   // envSensitivityKnob
    { 630, 267, 38, 38 },   // envShapeKnob
    { 734, 267, 38, 38 },   // lfoSpeedKnob
    { 786, 267, 38, 38 },   // lfoDepthKnob
    { 370, 267, 38, 38 },   // morphKnob
    { 57, 274, 40, 24 },    // bypassButton
    { 837, 274, 40, 24 },   // lfoSyncButton
    { 317, 274, 40, 24 },   // morphEnableButton
    { 681, 274, 40, 24 },   // envModeButton
    { 889, 274, 40, 24 },   // lfoTargetButton
    { 1126, 204, 20, 20 },  // freqSmoothButton
    { 72, 241, 10, 10 },    // bypassLed
    { 852, 241, 10, 10 },   // lfoSyncLed
    { 332, 241, 10, 10 },   // morphEnableLed
    { 124, 241, 10, 10 },   // filterAEnableLed
    { 228, 241, 10, 10 },   // filterBEnableLed
    { 904, 241, 10, 10 },   // lfoTargetLed
};

TEST_F (StandardEditorTest, ThirtyChildrenAreAddedInOrderAtTheirFixedPlaces)
{
    // Must stop the test on a mismatch, because getChildComponent returns null past the end and
    // the loops below dereference its result.
    ASSERT_EQ (editor->getNumChildComponents(), 30);
    EXPECT_EQ (editor->getWidth(), 1200);
    EXPECT_EQ (editor->getHeight(), 344);
    EXPECT_FALSE (editor->isResizable());

    // The child index is also the z-order, back to front. These five spot checks tie the table's
    // positions to actual controls: the display at 0, knobs from 1 to 17, buttons up to 23 and
    // lamps after that.
    EXPECT_EQ (editor->getChildComponent (0), &Access::lcd (*editor));
    EXPECT_EQ (editor->getChildComponent (1), &Access::frequencyKnob (*editor));
    EXPECT_EQ (editor->getChildComponent (17), &Access::morphKnob (*editor));
    EXPECT_EQ (editor->getChildComponent (23), &Access::freqSmoothButton (*editor));
    EXPECT_EQ (editor->getChildComponent (29), &Access::lamp (*editor, "lfoTarget"));

    for (int i = 0; i < 30; ++i)
    {
        auto* child = editor->getChildComponent (i);
        EXPECT_EQ (child->getBounds(), childBounds[i]) << "child " << i;
        EXPECT_TRUE (child->isVisible()) << "child " << i;
    }

    // Another size moves nothing.
    editor->setSize (800, 300);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ (editor->getChildComponent (i)->getBounds(), childBounds[i]) << "child " << i;
}

TEST_F (StandardEditorTest, OutputStageAndMorphSmoothingHaveNoControlInTheWindow)
{
    // The casts give the list one element type. A missing parent and empty bounds are also what
    // makes the click helper call the handlers of these buttons directly.
    for (juce::Component* hidden : { (juce::Component*) &Access::outputStageButton (*editor),
                                     (juce::Component*) &Access::morphSmooth2Button (*editor),
                                     (juce::Component*) &Access::morphSmooth3Button (*editor),
                                     (juce::Component*) &Access::outputStageLed (*editor) })
    {
        EXPECT_EQ (hidden->getParentComponent(), nullptr);
        EXPECT_TRUE (hidden->getBounds().isEmpty());
    }

    // The row's controls keep clear of each other; the lamps sit above the caption strip.
    for (int i = 0; i < 30; ++i)
        for (int j = i + 1; j < 30; ++j)
        {
            const auto a = childBounds[i];
            const auto b = childBounds[j];
            // The smoothing button's top edge is at y = 204 and the large knob's box ends at 18 +
            // 188 = 206, so they share two rows of pixels. The comparison below demands this
            // overlap as well as forbidding all others.
            const bool knobAndSmoothing = (i == 1 && j == 23); // the corner of the large knob's box
            EXPECT_EQ (a.intersects (b), knobAndSmoothing) << i << " / " << j;
        }
}

TEST_F (StandardEditorTest, ReleaseOutsideAButtonChangesNothing)
{
    auto& bypass = Access::bypassButton (*editor);
    const auto before = normalisedValues();

    bypass.mouseDown (jovra::test::makeMouseEvent (bypass, { 3.0f, 3.0f }));
    // The button is 40 wide, so x = 40 is the first column outside it. The press was inside, which
    // leaves the release point to decide.
    bypass.mouseUp (jovra::test::makeMouseEvent (bypass, { 40.0f, 3.0f }));

    EXPECT_EQ (normalisedValues(), before);
}

TEST_F (StandardEditorTest, ReopeningReusesTheCachedBackground)
{
    // This copy holds a reference to the pixel data while the editor is closed, so a second decode
    // could not land at the same address and pass for the first one.
    const auto first = Access::background (*editor);
    ASSERT_TRUE (first.isValid());
    EXPECT_EQ (first.getWidth(), 1200);
    EXPECT_EQ (first.getHeight(), 344);

    closeEditor();
    openEditor();

    EXPECT_TRUE (Access::background (*editor) == first); // same pixel data, not a second decode
}

// A desktop peer without a window, so JUCE's own mouse source can press and hold the pointer on
// a child with no display at all.
class WindowlessPeer final : public juce::ComponentPeer
{
public:
    // The 0 stands for no window style flags. JUCE's base class registers the peer with the
    // component, which is how getPeer finds it later.
    explicit WindowlessPeer (juce::Component& c) : ComponentPeer (c, 0) {}

    void* getNativeHandle() const override { return nullptr; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    // The position is merely remembered; the coordinate conversions and the hit test below work
    // from this stored rectangle, as there is no native window to ask.
    void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    void setMinimised (bool) override {}
    bool isMinimised() const override { return false; }
    void setFullScreen (bool) override {}
    bool isFullScreen() const override { return false; }
    void setIcon (const juce::Image&) override {}
    // The point is relative to the peer, so the rectangle is moved to the origin before the test.
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    bool setAlwaysOnTop (bool) override { return false; }
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    bool isFocused() const override { return false; }
    void grabFocus() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
    void repaint (const juce::Rectangle<int>&) override {}
    void performAnyPendingRepaintsNow() override {}
    void setAlpha (float) override {}
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

private:
    juce::Rectangle<int> bounds;
};

struct WindowlessWindow final : juce::Component
{
    // JUCE calls this from addToDesktop and takes ownership of the returned object, deleting it
    // when the component leaves the desktop.
    juce::ComponentPeer* createNewPeer (int, void*) override { return new WindowlessPeer (*this); }
};

TEST_F (StandardEditorTest, AFilterKnobHeldByTheUserIsNotMovedUntilReleased)
{
    WindowlessWindow window;
    // The window takes the editor's own size, so that events sent to the peer at an editor
    // position reach the child found there.
    window.setBounds (editor->getBounds());
    window.addAndMakeVisible (*editor);
    window.setVisible (true);
    window.addToDesktop (0);
    auto* peer = window.getPeer();
    ASSERT_NE (peer, nullptr);

    auto& knob = Access::filterATypeKnob (*editor);
    const auto onKnob = knob.getBounds().getCentre().toFloat();
    // Sends a pointer event with the given buttons down: the left button flag presses, and empty
    // modifiers release. It goes through the peer because isMouseButtonDown asks JUCE's mouse
    // source, which events handed straight to a component do not update.
    const auto mouse = [peer, onKnob] (juce::ModifierKeys buttons)
    {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, onKnob, buttons,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    };

    mouse (juce::ModifierKeys::leftButtonModifier);
    ASSERT_TRUE (knob.isMouseButtonDown());

    // The host moves filter A to another type while the knob is held.
    setRaw ("filterTypeA", 9);
    editor->updateDisplay();
    EXPECT_EQ (knob.getValue(), 1.0) << "held where the user holds it";
    EXPECT_EQ (Access::lcd (*editor).getLine (0), "A: EQ6 Qx1.00 PHOENIX AIR ARC") << "the rest follows";

    // The knob shows 1 and the parameter holds 9 at this moment. Were the release to send the
    // knob's position, it would overwrite the host's choice with type 0. The next display update
    // then moves the free knob to 10.
    mouse (juce::ModifierKeys());
    EXPECT_FALSE (knob.isMouseButtonDown());
    EXPECT_EQ (raw ("filterTypeA"), 9.0f) << "a press and release without a drag writes nothing";
    editor->updateDisplay();
    EXPECT_EQ (knob.getValue(), 10.0);

    // The fixture still owns the editor, so it is taken out of this local window before the window
    // is destroyed. Leaving the desktop deletes the peer, after which neither the pointer nor the
    // mouse lambda may be used.
    window.removeChildComponent (editor.get());
    window.removeFromDesktop();
}

} // namespace
} // namespace standard_test
