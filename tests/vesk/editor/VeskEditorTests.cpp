/*
 * Drives the Vesk editor through its parameters, buttons and knobs and checks its layout, display
 * lines, lamps and repaints, and the parameter values that come back. Most tests use the fixture's
 * editor and processor: they set normalised values or click at editor coordinates, call
 * updateDisplay() where lamps or text are to be read, and compare. Values read with raw() are on
 * the parameter's own scale, so filterType runs from 0 to 3 there but from 0 to 1 in set() and
 * getValue().
 */
#include "HostNotifications.h"
#include "VeskEditorFixture.h"

#include "ui/KnobComponent.h"
#include "ui/RoundButtonComponent.h"

#include <cmath>
#include <limits>
#include <map>

namespace jovra::test
{
namespace
{

// The click tests record the value of each of these before a click and compare afterwards, so a
// new parameter has to be added here to be covered.
const char* const allParameters[] = { "filterType", "frequency", "poles", "input",
                                      "output",     "mix",       "bypass", "freqSmooth" };

// Button centres in the row: columns 0..3 select the filter type, column 8 toggles smoothing.
juce::Point<int> buttonCentre (int column) { return { 168 + 60 * column, 267 }; }

TEST (VeskEditorCreation, ProcessorCreatesTheVeskPanelAtItsFixedSize)
{
    // Declared before the editor so that it is destroyed after it; the editor refers to its
    // processor until its own destructor has run.
    JovraVeskProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    ASSERT_NE (dynamic_cast<JovraVeskEditor*> (editor.get()), nullptr);
    EXPECT_EQ (editor->getWidth(), 723);
    EXPECT_EQ (editor->getHeight(), 342);
    EXPECT_FALSE (editor->isResizable());

    // JUCE expects the processor to have let go of its active editor before the editor is
    // destroyed, so this has to come before the unique_ptr goes out of scope.
    processor.editorBeingDeleted (editor.get());
}

TEST_F (VeskEditorTest, ChildrenInDeclarationOrderAtTheirFixedBounds)
{
    enum class Kind { lcd, knob, button, lamp };

    struct Row
    {
        const char* name;
        Kind kind;
        juce::Rectangle<int> bounds;
    };

    // The row index is the child index, so the order matters as much as the bounds. Buttons and
    // lamps share the column centres x = 168 + 60k: the LP button spans 150 to 186 and its lamp
    // 163 to 173, both centred on 168.
    const Row rows[] = {
        { "lcd", Kind::lcd, { 250, 50, 236, 120 } },
        { "frequencyKnob", Kind::knob, { 540, 35, 150, 150 } },
        { "polesKnob", Kind::knob, { 449, 248, 38, 38 } },
        { "outputKnob", Kind::knob, { 509, 248, 38, 38 } },
        { "inputKnob", Kind::knob, { 389, 248, 38, 38 } },
        { "mixKnob", Kind::knob, { 569, 248, 38, 38 } },
        { "LP button", Kind::button, { 150, 256, 36, 22 } },
        { "HP button", Kind::button, { 210, 256, 36, 22 } },
        { "BP button", Kind::button, { 270, 256, 36, 22 } },
        { "NT button", Kind::button, { 330, 256, 36, 22 } },
        { "freqSmoothButton", Kind::button, { 630, 256, 36, 22 } },
        { "LP lamp", Kind::lamp, { 163, 240, 10, 10 } },
        { "HP lamp", Kind::lamp, { 223, 240, 10, 10 } },
        { "BP lamp", Kind::lamp, { 283, 240, 10, 10 } },
        { "NT lamp", Kind::lamp, { 343, 240, 10, 10 } },
        { "freqSmoothLed", Kind::lamp, { 643, 240, 10, 10 } },
    };

    // Has to stop the test on a mismatch, since the loop below uses the child index to read rows
    // and would run past its end.
    ASSERT_EQ (editor->getNumChildComponents(), static_cast<int> (std::size (rows)));

    // A different size changes nothing: the layout is fixed.
    editor->setSize (900, 500);
    // Both calls change the size and so run the layout again; the bounds below are what is left
    // after that.
    editor->setSize (723, 342);

    for (int i = 0; i < editor->getNumChildComponents(); ++i)
    {
        const auto& row = rows[i];
        SCOPED_TRACE (row.name);
        auto* child = editor->getChildComponent (i);
        EXPECT_EQ (child->getBounds(), row.bounds);
        EXPECT_TRUE (child->isVisible());

        switch (row.kind)
        {
            case Kind::lcd: EXPECT_NE (dynamic_cast<DotMatrixLCD*> (child), nullptr); break;
            case Kind::knob: EXPECT_NE (dynamic_cast<KnobComponent*> (child), nullptr); break;
            case Kind::button: EXPECT_NE (dynamic_cast<RoundButtonComponent*> (child), nullptr); break;
            case Kind::lamp: EXPECT_NE (dynamic_cast<LEDComponent*> (child), nullptr); break;
        }
    }

    auto* display = lcd();
    ASSERT_NE (display, nullptr);
    EXPECT_EQ (display->getCharactersPerLine(), 16);
}

TEST_F (VeskEditorTest, DisplayLinesAndLampsFollowTheParameters)
{
    struct Row
    {
        const char* name;
        float type, frequency, input, poles, mix, smooth; // normalised values
        const char* line1;
        const char* line2;
        const char* line3;
        int litTypeLamp;
    };

    // A type of k/3 selects type k. The first number of a line is padded to three places and the
    // second is not: in the bandpass row 0.25 and 0.75 give "F: 25 I:75". Fractions are cut off,
    // so 0.999 gives 99 and only 1.0 gives 100.
    const Row rows[] = {
        { "defaults", 0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 0.0f, "VESK LP", "F: 50 I:50", "P: 50 M:100", 0 },
        { "highpass smoothed", 1.0f / 3.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, "VESK HP SM", "F: 50 I:50", "P: 50 M:100", 1 },
        { "bandpass", 2.0f / 3.0f, 0.25f, 0.75f, 0.1f, 0.3f, 0.0f, "VESK BP", "F: 25 I:75", "P: 10 M:30", 2 },
        { "notch smoothed", 1.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, "VESK NT SM", "F: 50 I:50", "P: 50 M:100", 3 },
        { "padding of single digits", 0.0f, 0.05f, 0.05f, 0.05f, 0.05f, 0.0f, "VESK LP", "F:  5 I:5", "P:  5 M:5", 0 },
        { "zeros", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "VESK LP", "F:  0 I:0", "P:  0 M:0", 0 },
        { "0.999 truncates to 99", 0.0f, 0.999f, 0.999f, 0.999f, 0.999f, 0.0f, "VESK LP", "F: 99 I:99", "P: 99 M:99", 0 },
        { "full scale fills three places", 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, "VESK LP", "F:100 I:100", "P:100 M:100", 0 },
        { "smoothing at exactly 0.5 is on", 0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 0.5f, "VESK LP SM", "F: 50 I:50", "P: 50 M:100", 0 },
        { "smoothing just below 0.5 is off", 0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 0.49f, "VESK LP", "F: 50 I:50", "P: 50 M:100", 0 },
    };

    auto* display = lcd();
    ASSERT_NE (display, nullptr);

    for (const auto& row : rows)
    {
        // The rows share one editor, so each sets all six values; one left out would carry over
        // from the row before.
        SCOPED_TRACE (row.name);
        set ("filterType", row.type);
        set ("frequency", row.frequency);
        set ("input", row.input);
        set ("poles", row.poles);
        set ("mix", row.mix);
        set ("freqSmooth", row.smooth);
        editor->updateDisplay();

        EXPECT_EQ (display->getLine (0), "JOVRA");
        EXPECT_EQ (display->getLine (1), row.line1);
        EXPECT_EQ (display->getLine (2), row.line2);
        EXPECT_EQ (display->getLine (3), row.line3);

        // Checks all four lamps, so a lamp that stays lit after the type has changed fails as
        // well.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (lamp (k)->lit, k == row.litTypeLamp) << "type lamp " << k;

        // The smoothing lamp and the " SM" suffix must agree, so the expected lamp state is taken
        // from the expected text.
        EXPECT_EQ (lamp (8)->lit, juce::String (row.line1).endsWith (" SM"));
    }
}

TEST_F (VeskEditorTest, ConstructorShowsTheDefaultsBeforeAnyTick)
{
    // The test itself makes no updateDisplay() call, so the default texts and lamp states must
    // already be in place.
    auto* display = lcd();
    ASSERT_NE (display, nullptr);
    EXPECT_EQ (display->getLine (0), "JOVRA");
    EXPECT_EQ (display->getLine (1), "VESK LP");
    EXPECT_EQ (display->getLine (2), "F: 50 I:50");
    EXPECT_EQ (display->getLine (3), "P: 50 M:100");
    EXPECT_TRUE (lamp (0)->lit);
    EXPECT_FALSE (lamp (8)->lit);
}

TEST_F (VeskEditorTest, UpdateRepaintsLcdAndLampsOnlyWhenTheyChange)
{
    auto* display = lcd();
    ASSERT_NE (display, nullptr);
    // The watchers are attached once the editor is built, so repaints from its construction are
    // not counted.
    auto& lcdRepaints = watchRepaints (*display);
    auto& lpRepaints = watchRepaints (*lamp (0));
    auto& ntRepaints = watchRepaints (*lamp (3));

    // Nothing has changed since construction, so this update must not repaint.
    editor->updateDisplay();
    EXPECT_EQ (lcdRepaints.count, 0);
    EXPECT_EQ (lpRepaints.count, 0);

    set ("filterType", 1.0f);
    editor->updateDisplay();
    // Going from lowpass to notch changes the second text line, switches lamp 0 off and lamp 3 on.
    // Each of the three components may repaint just once for it.
    EXPECT_EQ (lcdRepaints.count, 1);
    EXPECT_EQ (lpRepaints.count, 1);
    EXPECT_EQ (ntRepaints.count, 1);
}

TEST_F (VeskEditorTest, TypeButtonsSelectTheirTypeAndTouchNothingElse)
{
    test_support::HostNotifications host (processor);

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (i);
        // A value away from the default of 0.5, so a click that reset the frequency would show up.
        // It is set before the values are recorded, so the comparison uses what the parameter
        // really stored.
        set ("frequency", 0.123f);
        std::map<juce::String, float> before;
        for (const auto* id : allParameters)
            before[id] = parameter (id).getValue();

        clickAt (buttonCentre (i).x, buttonCentre (i).y);

        // Exact equality: button i must store i / 3, for example 2 / 3 for the bandpass, which
        // raw() reports as 2.
        EXPECT_EQ (parameter ("filterType").getValue(), static_cast<float> (i) / 3.0f);
        EXPECT_EQ (raw ("filterType"), static_cast<float> (i));
        for (const auto* id : allParameters)
            if (juce::String (id) != "filterType")
            {
                EXPECT_EQ (parameter (id).getValue(), before[id]) << id;
            }
    }

    // Selecting the selected type sets it again and tells the host again.
    const auto notified = host.countFor ("filterType");
    clickAt (buttonCentre (3).x, buttonCentre (3).y);
    EXPECT_EQ (host.countFor ("filterType"), notified + 1);
    EXPECT_EQ (raw ("filterType"), 3.0f);
}

TEST_F (VeskEditorTest, SmoothingButtonTogglesAtHalfAndTouchesNothingElse)
{
    struct Row
    {
        const char* name;
        float before, after;
    };

    // The click compares the value with 0.5 and writes a full 0 or 1; it does not compute 1 -
    // value, which would leave 0.5 where it is.
    const Row rows[] = {
        { "off turns on", 0.0f, 1.0f },
        { "on turns off", 1.0f, 0.0f },
        { "exactly 0.5 counts as on", 0.5f, 0.0f },
        { "just below 0.5 counts as off", 0.4999f, 1.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        set ("freqSmooth", row.before);
        std::map<juce::String, float> before;
        for (const auto* id : allParameters)
            before[id] = parameter (id).getValue();

        clickAt (buttonCentre (8).x, buttonCentre (8).y);

        EXPECT_EQ (parameter ("freqSmooth").getValue(), row.after);
        for (const auto* id : allParameters)
            if (juce::String (id) != "freqSmooth")
            {
                EXPECT_EQ (parameter (id).getValue(), before[id]) << id;
            }
    }
}

TEST_F (VeskEditorTest, PressingSmoothingTwiceReturnsItOffAndTheLampFollows)
{
    // The click changes the parameter; the updateDisplay() after it brings lamp and text into line
    // before they are read.
    clickAt (buttonCentre (8).x, buttonCentre (8).y);
    editor->updateDisplay();
    EXPECT_TRUE (lamp (8)->lit);
    EXPECT_EQ (lcd()->getLine (1), "VESK LP SM");

    clickAt (buttonCentre (8).x, buttonCentre (8).y);
    editor->updateDisplay();
    EXPECT_EQ (raw ("freqSmooth"), 0.0f);
    EXPECT_FALSE (lamp (8)->lit);
    EXPECT_EQ (lcd()->getLine (1), "VESK LP");
}

TEST_F (VeskEditorTest, ReleasingOffTheButtonChangesNothing)
{
    auto* button = componentAt<RoundButtonComponent> (buttonCentre (2).x, buttonCentre (2).y);
    ASSERT_NE (button, nullptr);
    // The events go straight to the button in its own coordinates. It is 36 wide, so x = 36 is the
    // first position outside while y = 10 is still within its height. A release there must not
    // select the bandpass.
    button->mouseDown (makeMouseEvent (*button, { 10.0f, 10.0f }));
    button->mouseUp (makeMouseEvent (*button, { 36.0f, 10.0f }));
    EXPECT_EQ (raw ("filterType"), 0.0f);
}

TEST_F (VeskEditorTest, SetFilterTypeLimitsIndicesOutsideTheList)
{
    // Starting from 2 makes the next call a real change: -1 has to move the value to 0, and 9 then
    // has to move it to 3.
    editor->setFilterType (2);
    EXPECT_EQ (raw ("filterType"), 2.0f);
    editor->setFilterType (-1);
    EXPECT_EQ (raw ("filterType"), 0.0f);
    editor->setFilterType (9);
    EXPECT_EQ (raw ("filterType"), 3.0f);
}

TEST_F (VeskEditorTest, KnobsAreBoundEachToItsOwnParameter)
{
    struct Row
    {
        int child; // declaration order: lcd, then frequency, poles, output, input, mix
        const char* id;
        float value;
    };

    // Each value is different, so a knob bound to another knob's parameter shows the wrong number.
    const Row rows[] = {
        { 1, "frequency", 0.1f }, { 2, "poles", 0.2f }, { 3, "output", 0.3f }, { 4, "input", 0.4f }, { 5, "mix", 0.6f },
    };

    // All parameters are set before any knob is read; otherwise a later set() could hide a knob
    // that follows the wrong parameter.
    for (const auto& row : rows)
        set (row.id, row.value);

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        auto* knob = dynamic_cast<KnobComponent*> (editor->getChildComponent (row.child));
        ASSERT_NE (knob, nullptr);
        EXPECT_NEAR (knob->getValue(), row.value, 1.0e-6) << "parameter reaches the knob";

        // The synchronous notification runs the listeners inside this call, so the parameter is up
        // to date when the next line reads it.
        knob->setValue (0.75, juce::sendNotificationSync);
        EXPECT_NEAR (raw (row.id), 0.75f, 1.0e-6f) << "knob reaches the parameter";
    }
}

TEST_F (VeskEditorTest, NonFiniteRawValuesReadAsTheirDefaults)
{
    // A host can push any float through the parameter; the read-out shows what the audio path
    // then uses, the parameter's default.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    // setValue() alone does not tell the parameter's listeners, so the message is sent separately
    // to carry the NaN on to the raw value.
    parameter ("frequency").setValue (nan);
    parameter ("frequency").sendValueChangedMessageToListeners (nan);

    // Without this check the test would pass for nothing if the NaN had been dropped on the way,
    // because the default also reads as 50.
    ASSERT_TRUE (std::isnan (raw ("frequency"))) << "precondition: the raw value holds the NaN";

    editor->updateDisplay();
    EXPECT_EQ (lcd()->getLine (2), "F: 50 I:50");
}

} // namespace
} // namespace jovra::test
