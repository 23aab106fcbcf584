/*
 * Checks the editor's controls from the user's side: button clicks and knob moves must reach the
 * right parameters, and the host must be told in the expected order. The button tests click a
 * component fetched through Access and read the parameter back, normalised (0 to 1) or raw. The
 * table of click cases runs as a parameterised suite, each case with its own fixture in the
 * default state. The later tests compare the editor's 85 children with a written-out layout and
 * check that reopening shares one background image.
 */
#include "GarvoEditorTestSupport.h"

#include "ui/ParameterClicks.h"

#include <functional>

namespace garvo_test
{
namespace
{

using Notification = std::pair<juce::String, float>;
using ButtonOf = std::function<juce::Component& (jovra::JovraEditor&)>;

// Three pixels in from the corner lies inside even the 16 x 16 EQ buttons, the smallest in the
// layout, so one point serves for every button here.
void clickInside (juce::Component& button)
{
    jovra::test::click (button, { 3.0f, 3.0f });
}

// One click from the default state: what the host is told, in order; every other parameter
// must keep its value.
struct ClickCase
{
    // Ends up as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // A getter and not a reference, because the table is built before any test has an editor.
    ButtonOf button;
    // Also gives the expected end values, so each id here is a parameter that may change, and the
    // vector order is the order of the calls.
    std::vector<Notification> told;
};

void PrintTo (const ClickCase& c, std::ostream* os) { *os << c.name; }

// Builds 37 cases: 13 switches and 12 types for each of two filters. For example, typeB7 expects
// filterTypeB to be told 7 / 11.
std::vector<ClickCase> clickCases()
{
    // Filter A is on by default, so its click expects 0. A morph smoothing click expects two
    // calls, the clicked mode first and then 0 for its partner, although the partner was off
    // already.
    std::vector<ClickCase> cases {
        { "filterAEnable", Access::filterAEnableButton, { { "filterAEnabled", 0.0f } } },
        { "filterBEnable", Access::filterBEnableButton, { { "filterBEnabled", 1.0f } } },
        { "routing", Access::routingButton, { { "routingMode", 1.0f } } },
        { "lfoASync", Access::lfoASyncButton, { { "lfoASync", 1.0f } } },
        { "lfoBSync", Access::lfoBSyncButton, { { "lfoBSync", 1.0f } } },
        { "lfoLink", Access::lfoLinkButton, { { "lfoLink", 1.0f } } },
        { "morphEnable", Access::morphEnableButton, { { "morphEnabled", 1.0f } } },
        { "morphLfoSync", Access::morphLfoSyncButton, { { "morphLfoSync", 1.0f } } },
        { "outputStage", Access::outputStageButton, { { "jOutputStage", 1.0f } } },
        { "bypass", Access::bypassButton, { { "bypass", 1.0f } } },
        { "freqSmooth", Access::freqSmoothButton, { { "freqSmooth", 1.0f } } },
        { "morphSmooth2", Access::morphSmooth2Button, { { "morphSmooth2", 1.0f }, { "morphSmooth3", 0.0f } } },
        { "morphSmooth3", Access::morphSmooth3Button, { { "morphSmooth3", 1.0f }, { "morphSmooth2", 0.0f } } },
    };

    // Type buttons write index / 11; the type already selected is written (and told) again.
    for (const char filter : { 'A', 'B' })
        for (int type = 0; type < 12; ++type)
            cases.push_back ({ std::string ("type") + filter + std::to_string (type),
                               [filter, type] (jovra::JovraEditor& e) -> juce::Component& { return Access::typeButton (e, filter, type); },
                               { { filter == 'A' ? "filterTypeA" : "filterTypeB", (float) type / 11.0f } } });
    return cases;
}

class Clicks : public GarvoEditorTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P (Clicks, ChangeExactlyTheParametersOfTheirButton)
{
    const auto& c = GetParam();
    const auto before = normalisedValues();
    HostNotifications host (processor);

    clickInside (c.button (*editor));

    EXPECT_EQ (host.calls, c.told);

    // Overlays the told values on the old ones and compares the whole set, so a parameter changed
    // silently, without a host call, fails here although the check above passed.
    auto expected = before;
    for (const auto& [id, value] : c.told)
        expected[id] = value;
    EXPECT_EQ (normalisedValues(), expected);
}

INSTANTIATE_TEST_SUITE_P (GarvoEditor, Clicks, ::testing::ValuesIn (clickCases()),
                          [] (const auto& row) { return row.param.name; });

TEST_F (GarvoEditorTest, TypeButtonsWriteExactValuesThatMapBackToTheirIndex)
{
    for (int type = 0; type < 12; ++type)
    {
        clickInside (Access::typeButton (*editor, 'B', type));
        // Exact equality is intended: the button must write the same float as this division, and
        // the raw value must come back as the whole index.
        EXPECT_EQ (parameter ("filterTypeB").getValue(), (float) type / 11.0f) << type;
        EXPECT_EQ (raw ("filterTypeB"), (float) type) << type;
    }

    clickInside (Access::typeButton (*editor, 'A', 11));
    EXPECT_EQ (parameter ("filterTypeA").getValue(), 1.0f);
    clickInside (Access::typeButton (*editor, 'A', 0));
    EXPECT_EQ (parameter ("filterTypeA").getValue(), 0.0f);
}

TEST_F (GarvoEditorTest, SelectingATypeOnASwitchedOffFilterLeavesItOff)
{
    clickInside (Access::typeButton (*editor, 'B', 8));
    editor->updateDisplay();

    EXPECT_EQ (raw ("filterBEnabled"), 0.0f);
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "B.type8")));
    EXPECT_FALSE (Access::isLit (Access::lamp (*editor, "B.on")));
}

TEST_F (GarvoEditorTest, ToggleAtExactlyHalfSwitchesOffAndTwoClicksRestore)
{
    parameter ("bypass").setValue (0.5f);
    // Half counts as on, so the click must go to 0. Had the parameter snapped to 0 or 1 here, the
    // click would not test that edge.
    ASSERT_EQ (parameter ("bypass").getValue(), 0.5f);
    clickInside (Access::bypassButton (*editor));
    EXPECT_EQ (parameter ("bypass").getValue(), 0.0f);

    clickInside (Access::routingButton (*editor));
    clickInside (Access::routingButton (*editor));
    EXPECT_EQ (parameter ("routingMode").getValue(), 0.0f);
}

TEST_F (GarvoEditorTest, MorphSmoothingModesStayExclusiveFromTheButtons)
{
    auto& sm2 = Access::morphSmooth2Button (*editor);
    auto& sm3 = Access::morphSmooth3Button (*editor);

    setRaw ("morphSmooth3", 1);
    {
        HostNotifications host (processor);
        clickInside (sm2);
        EXPECT_EQ (host.calls, (std::vector<Notification> { { "morphSmooth2", 1.0f }, { "morphSmooth3", 0.0f } }));
    }
    {
        HostNotifications host (processor);
        clickInside (sm2);
        // Clicking the active mode only switches it off. One call is expected, since the partner
        // is already 0 and is not written again.
        EXPECT_EQ (host.calls, (std::vector<Notification> { { "morphSmooth2", 0.0f } }));
        EXPECT_EQ (raw ("morphSmooth3"), 0.0f);
    }

    // Both on can only come from automation or a state; a click then switches its own mode off.
    setRaw ("morphSmooth2", 1);
    setRaw ("morphSmooth3", 1);
    // With both on, mode 3 counts as active, so this click takes the switching-off path and leaves
    // mode 2 alone.
    clickInside (sm3);
    EXPECT_EQ (raw ("morphSmooth3"), 0.0f);
    EXPECT_EQ (raw ("morphSmooth2"), 1.0f);

    // The frequency smoothing switch is independent of the pair.
    clickInside (Access::freqSmoothButton (*editor));
    EXPECT_EQ (raw ("freqSmooth"), 1.0f);
    EXPECT_EQ (raw ("morphSmooth2"), 1.0f);
    EXPECT_EQ (raw ("morphSmooth3"), 0.0f);
}

TEST_F (GarvoEditorTest, ReleaseOutsideAButtonChangesNothing)
{
    auto& bypass = Access::bypassButton (*editor);
    const auto before = normalisedValues();

    bypass.mouseDown (jovra::test::makeMouseEvent (bypass, { 3.0f, 3.0f }));
    // The layout has no button wider than 36 pixels, so local x 36 is already outside. A button
    // that wrote its value on the press would fail too.
    bypass.mouseUp (jovra::test::makeMouseEvent (bypass, { 36.0f, 3.0f }));

    EXPECT_EQ (normalisedValues(), before);
}

TEST_F (GarvoEditorTest, ClickHelpersIgnoreWrongOrUnknownParametersAndLimitTheIndex)
{
    auto& state = processor.parameters;
    const auto before = normalisedValues();
    {
        HostNotifications host (processor);
        jovra::setFilterType (state, "bypass", 3);          // not a choice parameter
        jovra::setFilterType (state, "noSuchParameter", 3);
        jovra::toggleBoolParameter (state, "noSuchParameter");
        // The first id is valid, yet it must stay unwritten: a pair with one unknown member is
        // dropped as a whole.
        jovra::selectExclusiveSmoothing (state, "morphSmooth2", "noSuchParameter");
        EXPECT_TRUE (host.calls.empty());
    }
    EXPECT_EQ (normalisedValues(), before);

    // The index is held to 0 to 11: 12 becomes 11 and gives 11 / 11 = 1, and -3 becomes 0.
    jovra::setFilterType (state, "filterTypeA", 12);
    EXPECT_EQ (parameter ("filterTypeA").getValue(), 1.0f);
    jovra::setFilterType (state, "filterTypeA", -3);
    EXPECT_EQ (parameter ("filterTypeA").getValue(), 0.0f);
}

struct KnobCase
{
    const char* id;
    std::function<jovra::KnobComponent& (jovra::JovraEditor&)> knob;
};

// The next test gives these 13 knobs 0.10, 0.15 and so on up to 0.70, so its later 0.777 is new to
// each.
const KnobCase knobCases[] = {
    { "frequency", Access::frequencyKnob },   { "polesA", Access::polesAKnob },
    { "polesB", Access::polesBKnob },         { "lfoASpeed", Access::lfoASpeedKnob },
    { "lfoADepth", Access::lfoADepthKnob },   { "lfoBSpeed", Access::lfoBSpeedKnob },
    { "lfoBDepth", Access::lfoBDepthKnob },   { "morph", Access::morphKnob },
    { "morphLfoSpeed", Access::morphLfoSpeedKnob }, { "morphLfoDepth", Access::morphLfoDepthKnob },
    { "input", Access::inputKnob },           { "output", Access::outputKnob },
    { "mix", Access::mixKnob },
};

TEST_F (GarvoEditorTest, EachKnobFollowsAndDrivesItsOwnParameter)
{
    // Distinct values per parameter, so a knob wired to the wrong parameter shows.
    float value = 0.1f;
    for (const auto& c : knobCases)
    {
        setRaw (c.id, value);
        value += 0.05f;
    }

    value = 0.1f;
    for (const auto& c : knobCases)
    {
        auto& knob = c.knob (*editor);
        EXPECT_NEAR (knob.getValue(), raw (c.id), 1.0e-6) << c.id;
        EXPECT_NEAR (knob.getValue(), value, 1.0e-3) << c.id;
        EXPECT_EQ (knob.getMinimum(), 0.0) << c.id;
        EXPECT_EQ (knob.getMaximum(), 1.0) << c.id;
        EXPECT_NEAR (knob.getInterval(), 0.001, 1.0e-9) << c.id;
        value += 0.05f;

        // The synchronous notification runs the listeners before setValue returns, so the raw
        // value can be read on the next line. 0.777 lies on the 0.001 grid and is not moved by
        // snapping.
        knob.setValue (0.777, juce::sendNotificationSync);
        EXPECT_NEAR (raw (c.id), 0.777f, 1.0e-6) << c.id;
    }
}

TEST_F (GarvoEditorTest, TheLargeKnobIsTheFrequencyKnob)
{
    // The large knob's body is a vertical gradient, the small ones are flat. Two points on the
    // right of the body, above and below the centre, stay clear of the pointer at every default.
    for (const auto& c : knobCases)
    {
        auto& knob = c.knob (*editor);
        const auto image = jovra::test::snapshot (knob);
        const auto r = (float) (knob.getWidth() - 4) * 0.5f;
        const auto centre = (float) knob.getWidth() * 0.5f;
        // For the 188 pixel knob r is 92 and the centre 94, so x is 149 and the two rows are 66
        // and 122.
        const auto x = juce::roundToInt (centre + 0.6f * r);
        const auto upper = image.getPixelAt (x, juce::roundToInt (centre - 0.3f * r)).getBrightness();
        const auto lower = image.getPixelAt (x, juce::roundToInt (centre + 0.3f * r)).getBrightness();
        // Compares two truths, so it fails both when the frequency knob is flat and when a small
        // knob has a gradient.
        EXPECT_EQ (upper - lower > 0.03f, std::string (c.id) == "frequency") << c.id;
    }
}

// Children in the order they were added, with the bounds the layout gives them.
std::vector<juce::Rectangle<int>> expectedChildBounds()
{
    std::vector<juce::Rectangle<int>> r;
    r.push_back ({ 250, 62, 560, 110 });
    r.push_back ({ 990, 18, 188, 188 });

    // Adds the 27 children of one filter. y is the top of the button row and q the top of the EQ
    // grid; lamps are centred over their buttons, as in 13 = (36 - 10) / 2 and 5 = (16 - 6) / 2.
    const auto filterRow = [&r] (int y, int q)
    {
        r.push_back ({ 55, y, 36, 22 });
        r.push_back ({ 68, y - 12, 10, 10 });
        for (int i = 0; i < 4; ++i) r.push_back ({ 100 + 50 * i, y, 36, 22 });
        for (int i = 0; i < 4; ++i) r.push_back ({ 113 + 50 * i, y - 12, 10, 10 });
        for (int j = 0; j < 8; ++j) r.push_back ({ 426 + 18 * (j % 4), q + 20 * (j / 4), 16, 16 });
        for (int j = 0; j < 8; ++j) r.push_back ({ 431 + 18 * (j % 4), q - 8 + 20 * (j / 4), 6, 6 });
        r.push_back ({ 358, y - 12, 34, 34 });
    };
    filterRow (276, 258);
    filterRow (346, 328);

    const int routingX = 304;
    const std::vector<juce::Rectangle<int>> rest {
        { routingX, 276, 36, 22 }, { routingX + 13, 264, 10, 10 },
        { 500, 264, 34, 34 }, { 545, 264, 34, 34 }, { 590, 276, 36, 22 }, { 603, 264, 10, 10 },
        { 500, 334, 34, 34 }, { 545, 334, 34, 34 }, { 590, 346, 36, 22 }, { 603, 334, 10, 10 },
        { 640, 276, 36, 22 }, { 653, 264, 10, 10 },
        { 745, 276, 36, 22 }, { 758, 264, 10, 10 }, { 805, 264, 34, 34 },
        { 745, 334, 34, 34 }, { 805, 334, 34, 34 }, { 855, 346, 36, 22 }, { 868, 334, 10, 10 },
        { 952, 334, 34, 34 }, { 1002, 334, 34, 34 }, { 1052, 334, 34, 34 },
        { 975, 276, 36, 22 }, { 988, 264, 10, 10 }, { 1040, 276, 36, 22 }, { 1053, 264, 10, 10 },
        { 1113, 262, 20, 20 }, { 1113, 286, 20, 20 }, { 1113, 310, 20, 20 },
    };
    // 2 + 2 * 27 + 29 entries make the 85 that the tests count on.
    r.insert (r.end(), rest.begin(), rest.end());
    return r;
}

TEST_F (GarvoEditorTest, ChildrenAreAddedInOrderAtTheirFixedPlaces)
{
    const auto expected = expectedChildBounds();
    ASSERT_EQ (expected.size(), 85u);
    // Asserts, not expects: the loops below index both lists up to 84, and getChildComponent
    // returns null past the end.
    ASSERT_EQ (editor->getNumChildComponents(), 85);
    EXPECT_EQ (editor->getWidth(), 1200);
    EXPECT_EQ (editor->getHeight(), 450);
    EXPECT_FALSE (editor->isResizable());
    EXPECT_FALSE (editor->isOpaque());

    EXPECT_EQ (editor->getChildComponent (0), &Access::lcd (*editor));
    EXPECT_EQ (editor->getChildComponent (84), &Access::morphSmooth3Button (*editor));

    for (int i = 0; i < 85; ++i)
    {
        auto* child = editor->getChildComponent (i);
        EXPECT_EQ (child->getBounds(), expected[(size_t) i]) << "child " << i;
        EXPECT_TRUE (child->isVisible()) << "child " << i;
    }

    // Another size moves nothing.
    editor->setSize (800, 300);
    for (int i = 0; i < 85; ++i)
        EXPECT_EQ (editor->getChildComponent (i)->getBounds(), expected[(size_t) i]) << "child " << i;
}

TEST_F (GarvoEditorTest, OnlyTheSecondRowOfEqLampsOverlapsAndItLiesAbove)
{
    const juce::Rectangle<int> window { 0, 0, 1200, 450 };
    int overlaps = 0;

    for (int i = 0; i < 85; ++i)
    {
        auto* a = editor->getChildComponent (i);
        EXPECT_TRUE (window.contains (a->getBounds())) << "child " << i;

        // j starts after i, so each pair is seen once and b is the later child, which JUCE paints
        // over a.
        for (int j = i + 1; j < 85; ++j)
        {
            auto* b = editor->getChildComponent (j);
            if (! a->getBounds().intersects (b->getBounds()))
                continue;

            ++overlaps;
            // The later child is a 6 x 6 lamp of the second EQ row over a first-row EQ button.
            EXPECT_EQ (b->getBounds().getWidth(), 6) << i << " / " << j;
            EXPECT_EQ (a->getBounds().getWidth(), 16) << i << " / " << j;
            // Second-row lamps start at q - 8 + 20 = q + 12, while first-row buttons run from q to
            // q + 16, which leaves 4 shared rows of pixels.
            EXPECT_EQ (b->getBounds().getY() - a->getBounds().getY(), 12) << i << " / " << j;
        }
    }
    EXPECT_EQ (overlaps, 8);

    // The routing switch and its caption stay clear of filter A's EQ grid and captions.
    const juce::Rectangle<int> eqArea { 423, 242, 76, 64 };
    // Captions are not among the 85 children, so the loop above cannot see them. This one spans x
    // 304 to 340, between "NT" ending at 286 and "Poles" starting at 353.
    const juce::Rectangle<int> routingCaption { 304, 300, 36, 12 };
    EXPECT_FALSE (Access::routingButton (*editor).getBounds().intersects (eqArea));
    EXPECT_FALSE (routingCaption.intersects (eqArea));
    EXPECT_FALSE (routingCaption.intersects (juce::Rectangle<int> { 250, 300, 36, 12 })); // "NT"
    EXPECT_FALSE (routingCaption.intersects (juce::Rectangle<int> { 353, 300, 44, 12 })); // "Poles"
}

TEST_F (GarvoEditorTest, ReopeningReusesTheCachedBackground)
{
    const auto first = Access::background (*editor);
    // Needed for the last check, since two null images would compare equal.
    ASSERT_TRUE (first.isValid());
    EXPECT_EQ (first.getWidth(), 1200);
    EXPECT_EQ (first.getHeight(), 450);

    closeEditor();
    openEditor();

    EXPECT_TRUE (Access::background (*editor) == first); // same pixel data, not a second decode
}

} // namespace
} // namespace garvo_test
