/*
 * Checks what the standard editor shows for given parameter values. Tables of cases drive two
 * parameterised suites: a row's settings are applied, updateDisplay runs, and the result is read
 * back through Access, first as the four LCD lines, then as lamps, knob positions and dimming. The
 * line composer and the knob mapping are also called directly, with numbers outside the parameter
 * ranges. The remaining tests look at the update itself: at construction, on a timer tick, without
 * writing to the host, without needless repaints, after NaN values and after a restored state.
 */
#include "StandardEditorTestSupport.h"

#include "editor/StandardReadout.h"

#include <cmath>
#include <limits>
#include <set>

namespace standard_test
{
namespace
{

struct LcdCase
{
    const char* name;
    // These are the departures from the starting state; an empty list, as in the "defaults" row,
    // leaves the parameters as the fixture set them up.
    std::vector<Setting> settings;
    std::array<const char*, 4> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LcdCase. With it a failing row is reported by its name instead of as a dump of bytes.
void PrintTo (const LcdCase& c, std::ostream* os) { *os << c.name; }

// The defaults: filter A on as Lowpass, B off, frequency and resonance 0.5, morph, LFO depth and
// envelope amount off, envelope mode Peak, LFO target Cutoff.
const char* const lineA = "A: LP LOWPASS";
const char* const lineB = "B: OFF";
// POL:24 follows from the default resonance: 0.5 squared times 4 is 1, the second of the four
// steps 12, 24, 36 and 48.
const char* const line3 = "FRQ:50.0% POL:24 MORPH OFF";
const char* const line4 = "LFO OFF T:CUT E:PK OFF";

const LcdCase lcdCases[] = {
    { "defaults", {}, { lineA, lineB, line3, line4 } },

    // Filter lines: digital types show both names, EQ-bank types the Q factor and the bank
    // entry's name, analog types the factor as R: and the long name.
    { "A highpass", { { "filterTypeA", 1 } }, { "A: HP HIGHPASS", lineB, line3, line4 } },
    { "A notch", { { "filterTypeA", 3 } }, { "A: NT NOTCH", lineB, line3, line4 } },
    { "A analog HP at Q 0.5", { { "filterTypeA", 13 }, { "eqQA", 0.5f } },
      { "A: AHP R:1.00 ANALOG HP", lineB, line3, line4 } },
    { "A analog notch at Q 1", { { "filterTypeA", 15 }, { "eqQA", 1.0f } },
      { "A: ANT R:8.00 ANALOG NOTCH", lineB, line3, line4 } },
    { "A analog LP at Q 0.25", { { "filterTypeA", 12 }, { "eqQA", 0.25f } },
      { "A: ALP R:0.35 ANALOG LP", lineB, line3, line4 } },
    { "B first bank entry at Q 1", { { "filterBEnabled", 1 }, { "filterTypeB", 4 }, { "eqQB", 1.0f } },
      { lineA, "B: EQ1 Qx8.00 TIGER ROOT PALM", line3, line4 } },
    { "B last bank entry at Q 0.75", { { "filterBEnabled", 1 }, { "filterTypeB", 11 }, { "eqQB", 0.75f } },
      { lineA, "B: EQ8 Qx2.83 MANTIS FOCUS PEAK", line3, line4 } },
    { "B bandpass ignores its Q", { { "filterBEnabled", 1 }, { "eqQB", 1.0f } }, { lineA, "B: BP BANDPASS", line3, line4 } },
    { "A off whatever its type", { { "filterAEnabled", 0 }, { "filterTypeA", 9 } },
      { "A: OFF", lineB, "FRQ:50.0% POL:OFF MORPH OFF", line4 } },

    // Poles: floor(resonance^2 x 4), limited to 3, as 12 to 48; EQ-bank types have no poles.
    { "resonance 0", { { "resonance", 0.0f } }, { lineA, lineB, "FRQ:50.0% POL:12 MORPH OFF", line4 } },
    { "resonance 0.75", { { "resonance", 0.75f } }, { lineA, lineB, "FRQ:50.0% POL:36 MORPH OFF", line4 } },
    { "resonance 1", { { "resonance", 1.0f } }, { lineA, lineB, "FRQ:50.0% POL:48 MORPH OFF", line4 } },
    { "resonance just below the second step", { { "resonance", 0.707f } }, { lineA, lineB, line3, line4 } },
    { "both on as EQ types", { { "filterTypeA", 4 }, { "filterBEnabled", 1 }, { "filterTypeB", 7 } },
      { "A: EQ1 Qx1.00 TIGER ROOT PALM", "B: EQ4 Qx1.00 TEMPLE DRUM HEEL", "FRQ:50.0% POL:EQ MORPH OFF", line4 } },
    { "one EQ type and the other filter off", { { "filterTypeA", 5 } },
      { "A: EQ2 Qx1.00 IRON GOURD LIFT", lineB, "FRQ:50.0% POL:EQ MORPH OFF", line4 } },
    { "an analog type beside an EQ type has poles",
      { { "filterTypeA", 6 }, { "filterBEnabled", 1 }, { "filterTypeB", 14 }, { "resonance", 0.0f } },
      { "A: EQ3 Qx1.00 DRAGON SCOOP FIST", "B: ABP R:1.00 ANALOG BP", "FRQ:50.0% POL:12 MORPH OFF", line4 } },
    { "only filter B on", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 } },
      { "A: OFF", "B: BP BANDPASS", line3, line4 } },

    // Morph shows only while switched on with both filters on.
    { "morph 0.375 with both on", { { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morph", 0.375f } },
      { lineA, "B: BP BANDPASS", "FRQ:50.0% POL:24 MRP:37.5%", line4 } },
    { "morph 1 with both on", { { "filterBEnabled", 1 }, { "morphEnabled", 1 }, { "morph", 1.0f } },
      { lineA, "B: BP BANDPASS", "FRQ:50.0% POL:24 MRP:100%", line4 } },
    { "morph on with filter B off", { { "morphEnabled", 1 }, { "morph", 0.375f } }, { lineA, lineB, line3, line4 } },
    { "frequency 1", { { "frequency", 1.0f } }, { lineA, lineB, "FRQ:100.0% POL:24 MORPH OFF", line4 } },
    { "frequency 0", { { "frequency", 0.0f } }, { lineA, lineB, "FRQ:0.0% POL:24 MORPH OFF", line4 } },
    { "frequency 0.123", { { "frequency", 0.123f } }, { lineA, lineB, "FRQ:12.3% POL:24 MORPH OFF", line4 } },

    // LFO: synced divisions, free rates with one decimal below 10 Hz, general notation above.
    { "synced 4/1", { { "lfoSync", 1 }, { "lfoSpeed", 0.0f }, { "lfoDepth", 0.5f } },
      { lineA, lineB, line3, "LFO:4/1 D:50% T:CUT E:PK OFF" } },
    { "synced 1/4D", { { "lfoSync", 1 }, { "lfoSpeed", 0.5f }, { "lfoDepth", 0.5f } },
      { lineA, lineB, line3, "LFO:1/4D D:50% T:CUT E:PK OFF" } },
    { "synced 1/64T", { { "lfoSync", 1 }, { "lfoSpeed", 1.0f }, { "lfoDepth", 0.5f } },
      { lineA, lineB, line3, "LFO:1/64T D:50% T:CUT E:PK OFF" } },
    { "free 0.01 Hz", { { "lfoSpeed", 0.0f }, { "lfoDepth", 0.5f } }, { lineA, lineB, line3, "LFO:0.0H D:50% T:CUT E:PK OFF" } },
    { "free default speed", { { "lfoDepth", 0.5f } }, { lineA, lineB, line3, "LFO:0.1H D:50% T:CUT E:PK OFF" } },
    { "free 9.4 Hz", { { "lfoSpeed", 0.9f }, { "lfoDepth", 0.5f } }, { lineA, lineB, line3, "LFO:9.4H D:50% T:CUT E:PK OFF" } },
    { "free 13.6766 Hz", { { "lfoSpeed", 0.95f }, { "lfoDepth", 0.5f } },
      { lineA, lineB, line3, "LFO:13.6766H D:50% T:CUT E:PK O" } },
    { "free 20 Hz", { { "lfoSpeed", 1.0f }, { "lfoDepth", 1.0f } }, { lineA, lineB, line3, "LFO:20H D:100% T:CUT E:PK OFF" } },
    { "depth 0.001 is off", { { "lfoDepth", 0.001f }, { "lfoTarget", 1 } }, { lineA, lineB, line3, "LFO OFF T:MRP E:PK OFF" } },
    { "depth 0.002", { { "lfoDepth", 0.002f }, { "lfoTarget", 2 } }, { lineA, lineB, line3, "LFO:0.1H D:0.2% T:C+M E:PK OFF" } },

    // Envelope: signed amount in general notation, off within 0.001 of zero.
    { "envelope RMS -25%", { { "envMode", 1 }, { "envAmount", -0.25f } }, { lineA, lineB, line3, "LFO OFF T:CUT E:RM-25%" } },
    { "envelope Punch +25%", { { "envMode", 2 }, { "envAmount", 0.25f } }, { lineA, lineB, line3, "LFO OFF T:CUT E:PN+25%" } },
    { "envelope AR off", { { "envMode", 3 } }, { lineA, lineB, line3, "LFO OFF T:CUT E:AR OFF" } },
    { "envelope at -0.001", { { "envAmount", -0.001f } }, { lineA, lineB, line3, line4 } },
    { "envelope at -1", { { "envAmount", -1.0f } }, { lineA, lineB, line3, "LFO OFF T:CUT E:PK-100%" } },
    { "envelope at 0.5", { { "envAmount", 0.5f } }, { lineA, lineB, line3, "LFO OFF T:CUT E:PK+50%" } },

    // Bypass appends its mark, which the 31-character cut may take away partly or wholly.
    { "bypass", { { "bypass", 1 } }, { lineA, lineB, line3, "LFO OFF T:CUT E:PK OFF BYP" } },
    { "bypass mark cut wholly",
      { { "bypass", 1 }, { "lfoSpeed", 0.95f }, { "lfoDepth", 0.5f }, { "envAmount", 0.25f } },
      { lineA, lineB, line3, "LFO:13.6766H D:50% T:CUT E:PK+2" } },
    { "bypass mark cut partly", { { "bypass", 1 }, { "lfoSpeed", 0.9f }, { "lfoDepth", 0.5f }, { "envAmount", 0.25f } },
      { lineA, lineB, line3, "LFO:9.4H D:50% T:CUT E:PK+25% B" } },
};

// GoogleTest constructs a new fixture object for each row, so a row states its full set of
// departures from the defaults and does not build on the row before it.
class LcdLines : public StandardEditorTest, public ::testing::WithParamInterface<LcdCase>
{
};

TEST_P (LcdLines, FollowTheParametersAtTheNextUpdate)
{
    const auto& c = GetParam();
    apply (c.settings);
    // The update is called directly, so the result does not depend on when the editor's timer
    // fires.
    editor->updateDisplay();

    for (int line = 0; line < 4; ++line)
    {
        const auto& shown = Access::lcd (*editor).getLine (line);
        EXPECT_EQ (shown, juce::String (c.lines[static_cast<size_t> (line)])) << "line " << line + 1;
        // The equality above would also pass if the table itself held an overlong line that the
        // editor showed in full; this check rules that out.
        EXPECT_LE (shown.length(), 31) << "line " << line + 1;
    }
}

// GoogleTest accepts only letters, digits and underscores in test names, while the row names hold
// spaces and punctuation, hence the pass through testName. Names must stay distinct after that,
// since duplicates within a suite are rejected.
INSTANTIATE_TEST_SUITE_P (StandardEditor, LcdLines, ::testing::ValuesIn (lcdCases),
                          [] (const auto& row) { return testName (row.param.name); });

// Values no parameter step can hold, and raw values outside the ranges, straight through the
// line composer.
TEST (StandardReadout, ExactValuesAndOutOfRangeRawValuesAreLimited)
{
    jovra::StandardReadout r;
    // One filter has to be on for the pole field to show a number; with both off it reads POL:OFF,
    // whatever the resonance.
    r.filters.aOn = true;
    r.resonance = 0.7071f; // squared times 4 lies just below 2
    r.lfoDepth = 0.5f;
    r.lfoSpeed = 0.25f;
    EXPECT_EQ (jovra::composeLcdLines (r)[2], "FRQ:0.0% POL:24 MORPH OFF");

    // 0.7072 squared times 4 is about 2.0005, just past the step, so the display moves from 24 to
    // 36.
    r.resonance = 0.7072f;
    EXPECT_EQ (jovra::composeLcdLines (r)[2], "FRQ:0.0% POL:36 MORPH OFF");

    r.resonance = 5.0f; // the stage count is limited to 3
    EXPECT_EQ (jovra::composeLcdLines (r)[2], "FRQ:0.0% POL:48 MORPH OFF");

    // The envelope's threshold in single precision. (The bipolar parameter itself cannot hold
    // exactly 0.001: its steps count from -1.)
    r.envAmount = 0.001f;
    // The threshold itself still counts as off, for both signs; the amount appears once its
    // magnitude is above 0.001, as 0.002 does below with +0.2%.
    EXPECT_EQ (jovra::composeLcdLines (r)[3], "LFO:0.1H D:50% T:CUT E:PK OFF");
    r.envAmount = -0.001f;
    EXPECT_EQ (jovra::composeLcdLines (r)[3], "LFO:0.1H D:50% T:CUT E:PK OFF");
    r.envAmount = 0.002f;
    EXPECT_EQ (jovra::composeLcdLines (r)[3], "LFO:0.1H D:50% T:CUT E:PK+0.2%");
    // Back to zero, so the envelope field of the following lines reads OFF and those checks depend
    // on sync, speed, target and mode alone.
    r.envAmount = 0.0f;

    r.sync = true;
    // Speed times 26 selects the division, so 3.0 would ask for number 78 and is held at the last
    // one, 1/64T. The speed of -1 further down is held at the first one, 4/1.
    r.lfoSpeed = 3.0f; // division index limited to 26
    r.target = 2;
    r.mode = 3;
    EXPECT_EQ (jovra::composeLcdLines (r)[3], "LFO:1/64T D:50% T:C+M E:AR OFF");
    r.lfoSpeed = -1.0f;
    EXPECT_EQ (jovra::composeLcdLines (r)[3], "LFO:4/1 D:50% T:C+M E:AR OFF");

    // EQ Q outside 0..1 shows the factor of its nearest end.
    EXPECT_EQ (jovra::makeFilterLineText ('A', true, 13, -2.0f), "A: AHP R:0.12 ANALOG HP");
    EXPECT_EQ (jovra::makeFilterLineText ('A', true, 13, 2.0f), "A: AHP R:8.00 ANALOG HP");
    // A NaN handed straight to this function gives the factor of the lower end, 8^-1 = 0.125,
    // printed as 0.12. That differs from the editor, where a NaN in the parameter is expected to
    // show the default's R:1.00.
    EXPECT_EQ (jovra::makeFilterLineText ('B', true, 13, std::numeric_limits<float>::quiet_NaN()),
               "B: AHP R:0.12 ANALOG HP");
    // The off state wins over both type and Q.
    EXPECT_EQ (jovra::makeFilterLineText ('B', false, 13, 1.0f), "B: OFF");

    // Target numbers past either end are held at the nearest valid one: 7 reads as 2 and -1 as 0.
    EXPECT_EQ (jovra::getLfoTargetShortName (7), "C+M");
    EXPECT_EQ (jovra::getLfoTargetShortName (-1), "CUT");

    // The input has 34 characters; the first 31 are kept and the last three dropped, with no
    // ellipsis. Shorter text comes back without padding.
    EXPECT_EQ (jovra::fitLcdText ("0123456789012345678901234567890123"), "0123456789012345678901234567890");
    EXPECT_EQ (jovra::fitLcdText ("short"), "short");
}

TEST (StandardReadout, FilterKnobPositionsInvertTheKnobMapping)
{
    // Position 0 means off, so type n sits at n + 1 and the type is ignored while the filter is
    // off. Types outside 0 to 15 are limited before the shift: 40 lands on 15 + 1 = 16 and -3 on 0
    // + 1 = 1.
    EXPECT_EQ (jovra::filterKnobPosition (false, 7), 0.0);
    EXPECT_EQ (jovra::filterKnobPosition (true, 0), 1.0);
    EXPECT_EQ (jovra::filterKnobPosition (true, 15), 16.0);
    EXPECT_EQ (jovra::filterKnobPosition (true, 40), 16.0);
    EXPECT_EQ (jovra::filterKnobPosition (true, -3), 1.0);
}

// What one display update shows besides the LCD: lit states, knob positions, enabled controls.
struct PanelCase
{
    const char* name;
    std::vector<Setting> settings;
    // Lamps left out of this set are expected to be dark. The names must be spelled as in
    // Access::lamps, because the test walks over the lamps and looks each name up here; a name
    // without a lamp is not compared.
    std::set<juce::String> lit;
    double knobA, knobB;
    // The same rule holds here with the names from Access::dimmable: a control left out must be
    // disabled and dimmed.
    std::set<juce::String> enabled;
};

void PrintTo (const PanelCase& c, std::ostream* os) { *os << c.name; }

// A Q knob is enabled when its filter is on with type 4 or higher, and the morph controls when
// both filters are on, whether or not morph is switched on. The morph lamp needs all three
// switches. In "both on, EQ and analog", types 11 and 13 put the knobs at 12 and 14 and enable
// both Q knobs.
const PanelCase panelCases[] = {
    { "defaults", {}, { "A.on" }, 1, 0, {} },
    { "A off", { { "filterAEnabled", 0 }, { "filterTypeA", 9 } }, {}, 0, 0, {} },
    { "A on as an EQ type", { { "filterTypeA", 4 } }, { "A.on" }, 5, 0, { "eqQA" } },
    { "A on as an analog type", { { "filterTypeA", 15 } }, { "A.on" }, 16, 0, { "eqQA" } },
    { "B off keeps its knob at 0 and its Q dimmed", { { "filterTypeB", 12 } }, { "A.on" }, 1, 0, {} },
    { "both on, digital", { { "filterBEnabled", 1 } }, { "A.on", "B.on" }, 1, 3, { "morphButton", "morphKnob" } },
    { "both on, EQ and analog", { { "filterBEnabled", 1 }, { "filterTypeA", 11 }, { "filterTypeB", 13 } },
      { "A.on", "B.on" }, 12, 14, { "eqQA", "eqQB", "morphButton", "morphKnob" } },
    { "morph on with B off stays dark", { { "morphEnabled", 1 } }, { "A.on" }, 1, 0, {} },
    { "morph on with both on", { { "morphEnabled", 1 }, { "filterBEnabled", 1 } }, { "A.on", "B.on", "morph" }, 1, 3,
      { "morphButton", "morphKnob" } },
    { "LFO target Morph", { { "lfoTarget", 1 } }, { "A.on", "lfoTarget" }, 1, 0, {} },
    { "LFO target Both", { { "lfoTarget", 2 } }, { "A.on", "lfoTarget" }, 1, 0, {} },
    { "bypass, sync and smoothing", { { "bypass", 1 }, { "lfoSync", 1 }, { "freqSmooth", 1 } },
      { "A.on", "bypass", "lfoSync", "sm1" }, 1, 0, {} },
    { "hidden switches light nothing", { { "jOutputStage", 1 }, { "morphSmooth2", 1 }, { "morphSmooth3", 1 } },
      { "A.on" }, 1, 0, {} },
};

class Panel : public StandardEditorTest, public ::testing::WithParamInterface<PanelCase>
{
};

TEST_P (Panel, LampsKnobsAndDimmingFollowTheParameters)
{
    const auto& c = GetParam();
    apply (c.settings);
    editor->updateDisplay();

    for (const auto& [name, lamp] : Access::lamps (*editor))
        EXPECT_EQ (Access::isLit (*lamp), c.lit.count (name) == 1) << name;

    // Exact comparison is sound here, as the positions are small whole numbers that a double holds
    // exactly.
    EXPECT_EQ (Access::filterATypeKnob (*editor).getValue(), c.knobA);
    EXPECT_EQ (Access::filterBTypeKnob (*editor).getValue(), c.knobB);

    for (const auto& [name, control] : Access::dimmable (*editor))
    {
        const bool enabled = c.enabled.count (name) == 1;
        EXPECT_EQ (control->isEnabled(), enabled) << name;
        // JUCE keeps a component's alpha in 8 bits, so 0.35 comes back as 89/255 = 0.349. The
        // tolerance is half of one such step.
        EXPECT_NEAR (control->getAlpha(), enabled ? 1.0f : 0.35f, 0.5f / 255.0f) << name;
    }

    // The hidden controls are never written.
    EXPECT_FALSE (Access::outputStageLed (*editor).lit);
    // One row switches on jOutputStage, morphSmooth2 and morphSmooth3, so these three checks also
    // prove that the parameters do not reach the hidden lamps.
    EXPECT_FALSE (Access::morphSmooth2Button (*editor).lit);
    EXPECT_FALSE (Access::morphSmooth3Button (*editor).lit);
}

INSTANTIATE_TEST_SUITE_P (StandardEditor, Panel, ::testing::ValuesIn (panelCases),
                          [] (const auto& row) { return testName (row.param.name); });

TEST_F (StandardEditorTest, ShowsTheCurrentParametersAsSoonAsItIsBuilt)
{
    // The parameters change while no editor exists, so the new one has to read them itself and
    // cannot rely on a change it was told about. The test makes no updateDisplay call of its own.
    closeEditor();
    apply ({ { "filterTypeA", 13 }, { "filterBEnabled", 1 }, { "filterTypeB", 4 }, { "bypass", 1 } });
    openEditor();

    EXPECT_EQ (Access::lcd (*editor).getLine (0), "A: AHP R:1.00 ANALOG HP");
    EXPECT_EQ (Access::lcd (*editor).getLine (1), "B: EQ1 Qx1.00 TIGER ROOT PALM");
    EXPECT_EQ (Access::lcd (*editor).getLine (3), "LFO OFF T:CUT E:PK OFF BYP");
    EXPECT_EQ (Access::filterATypeKnob (*editor).getValue(), 14.0);
    EXPECT_EQ (Access::filterBTypeKnob (*editor).getValue(), 5.0);
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "bypass")));
    EXPECT_TRUE (Access::eqQBKnob (*editor).isEnabled());
}

TEST_F (StandardEditorTest, ATickEverySixtySixMillisecondsUpdatesTheDisplay)
{
    // 66 ms is about 15 updates a second. The tick is then triggered by hand, so the test need not
    // wait for the message loop.
    EXPECT_EQ (Access::timerInterval (*editor), 66);

    setRaw ("filterTypeA", 2);
    setRaw ("lfoSync", 1);
    Access::tick (*editor);

    EXPECT_EQ (Access::lcd (*editor).getLine (0), "A: BP BANDPASS");
    EXPECT_EQ (Access::filterATypeKnob (*editor).getValue(), 3.0);
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "lfoSync")));
}

TEST_F (StandardEditorTest, TheUpdateWritesNoParameterWhileItMovesTheFilterKnobs)
{
    // Parameters change behind the editor's back; the update moves both knobs.
    setRaw ("filterTypeA", 7);
    setRaw ("filterBEnabled", 1);
    // Both the stored values and the host listener are set up after the changes above, so that
    // what they catch comes from the update alone.
    const auto before = normalisedValues();
    HostNotifications host (processor);
    editor->updateDisplay();

    EXPECT_TRUE (host.calls.empty());
    EXPECT_EQ (Access::filterATypeKnob (*editor).getValue(), 8.0);
    EXPECT_EQ (Access::filterBTypeKnob (*editor).getValue(), 3.0);
    // The flag must be down again once the update returns. A JUCE slider moved from code can
    // notify its listeners, and a knob position passed on that way would become a parameter
    // change.
    EXPECT_FALSE (Access::updatingFilterKnobs (*editor));

    // This comparison would also reveal a parameter that changed without the host being notified.
    EXPECT_EQ (normalisedValues(), before);
}

TEST_F (StandardEditorTest, LampsAndLinesRepaintOnlyWhenTheyChange)
{
    // The first update settles the display, so the second one, made after the counters are
    // attached, has nothing new to show.
    editor->updateDisplay();
    auto& bypassLamp = Access::lamp (*editor, "bypass");
    auto& lampRepaints = jovra::test::watchRepaints (bypassLamp);
    auto& lcdRepaints = jovra::test::watchRepaints (Access::lcd (*editor));
    auto& editorRepaints = jovra::test::watchRepaints (*editor);

    editor->updateDisplay();
    EXPECT_EQ (lampRepaints.count, 0);
    EXPECT_EQ (lcdRepaints.count, 0);
    EXPECT_GE (editorRepaints.count, 1) << "the whole window is repainted on every update";

    setRaw ("bypass", 1);
    editor->updateDisplay();
    // Switching bypass changes the lamp once and adds BYP to the fourth line. The lamp must
    // repaint exactly once, while the LCD may do so more than once.
    EXPECT_EQ (lampRepaints.count, 1);
    EXPECT_GE (lcdRepaints.count, 1);
}

TEST_F (StandardEditorTest, NonFiniteRawValuesReadAsTheirDefaults)
{
    // JUCE's ranges pass a NaN from the host through to the raw value; the read-out shows what the
    // audio path then uses, the parameter's default.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    // Depth 0.5 makes the fourth line show the LFO rate, and the analog type makes the first line
    // show the Q factor; otherwise the NaN in lfoSpeed and eqQA would have no visible effect.
    setRaw ("lfoDepth", 0.5f);
    setRaw ("filterTypeA", 13);
    for (const auto* id : { "frequency", "resonance", "lfoSpeed", "eqQA", "envAmount" })
    {
        forceRawValue (id, nan);
        // Without this check the test would pass for the wrong reason if the NaN had been replaced
        // on its way in.
        ASSERT_TRUE (std::isnan (raw (id))) << "precondition: the raw value of " << id << " holds the NaN";
    }

    editor->updateDisplay();
    EXPECT_EQ (Access::lcd (*editor).getLine (0), "A: AHP R:1.00 ANALOG HP");
    EXPECT_EQ (Access::lcd (*editor).getLine (2), "FRQ:50.0% POL:24 MORPH OFF");
    EXPECT_EQ (Access::lcd (*editor).getLine (3), "LFO:0.1H D:50% T:CUT E:PK OFF");

    std::array<juce::String, 4> shown;
    for (int line = 0; line < 4; ++line)
        shown[(size_t) line] = Access::lcd (*editor).getLine (line);
    // Writes the real defaults over the NaNs. The four lines must then match the stored ones,
    // which ties the read-out to the defaults and not merely to the literals above.
    apply ({ { "frequency", 0.5f }, { "resonance", 0.5f }, { "lfoSpeed", 0.25f }, { "eqQA", 0.5f }, { "envAmount", 0.0f } });
    editor->updateDisplay();
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ (Access::lcd (*editor).getLine (line), shown[(size_t) line]) << "line " << line << " as at the defaults";
}

TEST_F (StandardEditorTest, RestoredStateShowsAtTheNextUpdate)
{
    jovra::JovraProcessor other;
    // setValueNotifyingHost takes a normalised value, so type 14 of 0 to 15 is written as 14/15.
    // It shows as ABP, with the knob at 14 + 1 = 15.
    other.parameters.getParameter ("filterTypeB")->setValueNotifyingHost (14.0f / 15.0f);
    other.parameters.getParameter ("filterBEnabled")->setValueNotifyingHost (1.0f);
    other.parameters.getParameter ("morphEnabled")->setValueNotifyingHost (1.0f);
    juce::MemoryBlock blob;
    other.getStateInformation (blob);

    // The state comes from a second processor, so the values shown afterwards can have reached
    // this one only through the restored block.
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
    editor->updateDisplay();

    EXPECT_EQ (Access::lcd (*editor).getLine (1), "B: ABP R:1.00 ANALOG BP");
    EXPECT_EQ (Access::lcd (*editor).getLine (2), "FRQ:50.0% POL:24 MRP:0%");
    EXPECT_EQ (Access::filterBTypeKnob (*editor).getValue(), 15.0);
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "morph")));
}

} // namespace
} // namespace standard_test
