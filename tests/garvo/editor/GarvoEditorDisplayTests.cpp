/*
 * Checks that the LCD lines and the lamps show the state of the parameters. Most tests change raw
 * values, bring the display up to date with updateDisplay, and then read the text or the lit lamps
 * back through Access. One table of LCD cases feeds two suites, one through the live editor and
 * one through composeGarvoLcdLines alone, so a failure in only the first points at the editor's
 * wiring and not at the text. The remaining tests cover the timer tick, repaints, locked LFO B
 * controls, NaN values and restored state.
 */
#include "GarvoEditorTestSupport.h"
#include "editor/GarvoReadout.h"

#include <cmath>
#include <limits>
#include <set>

namespace garvo_test
{
namespace
{

struct LcdCase
{
    // Free text for people; lcdCaseName turns it into a valid test name.
    const char* name;
    // Raw values that differ from the defaults; everything not listed is expected to stay at its
    // default.
    std::vector<Setting> settings;
    std::array<const char*, 4> lines;
};

void PrintTo (const LcdCase& c, std::ostream* os) { *os << c.name; }

// The lines of an untouched editor. Cases reuse them for the lines their settings must not affect,
// so each case also checks that those stay put.
const char* const defaultTitle = "JOVRA v2 A:LOWPASS";
const char* const defaultValues = "FRQ:50.0% PA:50 PB:50 IN:50";
const char* const lfosOff = "LA:OFF LB:OFF";
const char* const defaultOutput = "LVL:100% MIX:100%";

// Many cases sit on an edge. A pole value of 0.999 gives 99.9 and is cut to 99, not rounded to
// 100. A depth of 0.002 is above the 0.001 limit, so the LFO shows, yet its 0.2 percent is cut to
// 0%. Speeds 0.908 and 0.909 lie on the two sides of 10 Hz, where the text drops its decimal, and
// 0.019 and 0.02 on the two sides of a step between synced divisions.
const LcdCase lcdCases[] = {
    { "defaults", {}, { defaultTitle, defaultValues, lfosOff, defaultOutput } },

    // Title: morph first, then both filters, then one, then none.
    { "both filters serial", { { "filterBEnabled", 1 }, { "filterTypeB", 1 } },
      { "JOVRA v2 LP->HP", defaultValues, lfosOff, defaultOutput } },
    { "both filters parallel", { { "filterBEnabled", 1 }, { "filterTypeB", 1 }, { "routingMode", 1 } },
      { "JOVRA v2 LP||HP", defaultValues, lfosOff, defaultOutput } },
    { "morph shows both names with filter B off", { { "morphEnabled", 1 }, { "filterTypeB", 1 } },
      { "JOVRA v2 MORPH LP>HP", defaultValues, lfosOff, defaultOutput } },
    { "morph with both filters off", { { "morphEnabled", 1 }, { "filterAEnabled", 0 }, { "filterTypeA", 11 } },
      { "JOVRA v2 MORPH LPk->HPk>BP", defaultValues, lfosOff, defaultOutput } },
    { "only filter B", { { "filterAEnabled", 0 }, { "filterBEnabled", 1 }, { "filterTypeB", 10 } },
      { "JOVRA v2 B:LOWSHELF->HIGHSHELF", defaultValues, lfosOff, defaultOutput } },
    { "no filter", { { "filterAEnabled", 0 } },
      { "JOVRA v2 [NO FILTER]", defaultValues, lfosOff, defaultOutput } },
    { "EQ short names in series", { { "filterTypeA", 4 }, { "filterBEnabled", 1 }, { "filterTypeB", 9 } },
      { "JOVRA v2 PEAK->LS->HPk->LS", defaultValues, lfosOff, defaultOutput } },
    { "suffixes in order", { { "morphSmooth3", 1 }, { "morphSmooth2", 1 }, { "freqSmooth", 1 }, { "jOutputStage", 1 } },
      { "JOVRA v2 A:LOWPASS JOUT SM1 SM2 SM3", defaultValues, lfosOff, defaultOutput } },

    // Line 1: one decimal for the frequency, truncated integers for the rest.
    { "poles 0.999 reads 99", { { "polesA", 0.999f }, { "polesB", 1.0f }, { "frequency", 0.123f }, { "input", 0.0f } },
      { defaultTitle, "FRQ:12.3% PA:99 PB:100 IN:0", lfosOff, defaultOutput } },
    { "frequency extremes", { { "frequency", 1.0f } },
      { defaultTitle, "FRQ:100.0% PA:50 PB:50 IN:50", lfosOff, defaultOutput } },

    // Line 2: depth above 0.001 shows the LFO, free rates, synced divisions.
    { "depth 0.001 is off", { { "lfoADepth", 0.001f }, { "lfoBDepth", 0.001f } },
      { defaultTitle, defaultValues, lfosOff, defaultOutput } },
    { "depth 0.002 shows rate and 0%", { { "lfoADepth", 0.002f }, { "lfoASpeed", 0.5f } },
      { defaultTitle, defaultValues, "LA:0.4Hz/0% LB:OFF", defaultOutput } },
    { "free 0.0Hz and 0.4Hz", { { "lfoADepth", 0.5f }, { "lfoASpeed", 0.0f }, { "lfoBDepth", 1.0f }, { "lfoBSpeed", 0.5f } },
      { defaultTitle, defaultValues, "LA:0.0Hz/50% LB:0.4Hz/100%", defaultOutput } },
    { "free 9.9Hz and 10Hz", { { "lfoADepth", 0.25f }, { "lfoASpeed", 0.908f }, { "lfoBDepth", 0.75f }, { "lfoBSpeed", 0.909f } },
      { defaultTitle, defaultValues, "LA:9.9Hz/25% LB:10Hz/75%", defaultOutput } },
    { "free 20Hz", { { "lfoADepth", 0.5f }, { "lfoASpeed", 1.0f } },
      { defaultTitle, defaultValues, "LA:20Hz/50% LB:OFF", defaultOutput } },
    { "synced 4/1 and 4/1D", { { "lfoASync", 1 }, { "lfoADepth", 0.5f }, { "lfoASpeed", 0.019f },
                               { "lfoBSync", 1 }, { "lfoBDepth", 0.5f }, { "lfoBSpeed", 0.02f } },
      { defaultTitle, defaultValues, "LA:4/1/50% LB:4/1D/50%", defaultOutput } },
    { "synced default 1/1D and 1/4D", { { "lfoASync", 1 }, { "lfoADepth", 0.5f },
                                        { "lfoBSync", 1 }, { "lfoBDepth", 0.5f }, { "lfoBSpeed", 0.5f } },
      { defaultTitle, defaultValues, "LA:1/1D/50% LB:1/4D/50%", defaultOutput } },
    { "synced 1/64T at the top", { { "lfoASync", 1 }, { "lfoADepth", 0.5f }, { "lfoASpeed", 1.0f } },
      { defaultTitle, defaultValues, "LA:1/64T/50% LB:OFF", defaultOutput } },
    { "linked LFO B still shows its own rate", { { "lfoLink", 1 }, { "lfoBDepth", 0.5f }, { "lfoBSpeed", 1.0f } },
      { defaultTitle, defaultValues, "LA:OFF LB:20Hz/50%", "LVL:100% MIX:100% LNK" } },

    // Line 3: suffixes, and the morph LFO only with morph on and depth above 0.001.
    { "levels", { { "output", 0.5f }, { "mix", 0.0f } },
      { defaultTitle, defaultValues, lfosOff, "LVL:50% MIX:0%" } },
    { "over 29 characters is stored whole",
      { { "bypass", 1 }, { "lfoLink", 1 }, { "morphEnabled", 1 }, { "morphLfoDepth", 0.5f }, { "morphLfoSpeed", 0.5f } },
      { "JOVRA v2 MORPH LP>BP", defaultValues, lfosOff, "LVL:100% MIX:100% BYP LNK ML:0.4Hz/50%" } },
    { "synced morph LFO", { { "morphEnabled", 1 }, { "morphLfoDepth", 0.25f }, { "morphLfoSync", 1 } },
      { "JOVRA v2 MORPH LP>BP", defaultValues, lfosOff, "LVL:100% MIX:100% ML:1/1D/25%" } },
    { "morph LFO hidden with morph off", { { "morphLfoDepth", 0.5f } },
      { defaultTitle, defaultValues, lfosOff, defaultOutput } },
    { "morph LFO hidden at depth 0.001", { { "morphEnabled", 1 }, { "morphLfoDepth", 0.001f } },
      { "JOVRA v2 MORPH LP>BP", defaultValues, lfosOff, defaultOutput } },
};

// GoogleTest allows only letters, digits and underscores in a name, so everything else is dropped:
// "depth 0.001 is off" becomes depth0001isoff. Two names that differ only in spaces or signs would
// collide, and GoogleTest refuses duplicates.
std::string lcdCaseName (const ::testing::TestParamInfo<LcdCase>& row)
{
    return juce::String (row.param.name)
        .retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
        .toStdString();
}

class LcdLines : public GarvoEditorTest, public ::testing::WithParamInterface<LcdCase>
{
};

TEST_P (LcdLines, FollowTheParametersAtTheNextUpdate)
{
    const auto& c = GetParam();
    apply (c.settings);
    editor->updateDisplay();

    for (int line = 0; line < 4; ++line)
        EXPECT_EQ (Access::lcd (*editor).getLine (line), juce::String (c.lines[static_cast<size_t> (line)]))
            << "line " << line;
}

INSTANTIATE_TEST_SUITE_P (GarvoEditor, LcdLines, ::testing::ValuesIn (lcdCases), lcdCaseName);

// The same cases through the pure read-out, from a control record set field by field.
class ReadoutLines : public ::testing::TestWithParam<LcdCase>
{
};

TEST_P (ReadoutLines, ComposeTheControlsIntoTheFourLines)
{
    const auto& c = GetParam();
    // The record's own defaults must match the parameters' defaults, because a case lists only
    // what differs; the case with no settings checks just that.
    jovra::GarvoControls controls;
    for (const auto& s : c.settings)
    {
        // The table maps an id to a row; a misspelt id stops the case here instead of
        // dereferencing null.
        const auto* row = jovra::findRow (jovra::garvoParameterTable, s.id);
        ASSERT_NE (row, nullptr) << s.id;
        // field is a pointer to member, so the row picks which control of the record gets the raw
        // value.
        controls.*(row->field) = s.raw;
    }

    const auto lines = jovra::composeGarvoLcdLines (controls);
    for (size_t line = 0; line < 4; ++line)
        EXPECT_EQ (lines[line], juce::String (c.lines[line])) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P (GarvoReadout, ReadoutLines, ::testing::ValuesIn (lcdCases), lcdCaseName);

TEST_F (GarvoEditorTest, ShowsTheCurrentParametersAsSoonAsItIsBuilt)
{
    // The change is made while no editor exists and the test never calls updateDisplay, so the
    // lines and lamps must be filled while the editor is built.
    closeEditor();
    apply ({ { "filterTypeA", 6 }, { "bypass", 1 } });
    openEditor();

    EXPECT_EQ (Access::lcd (*editor).getLine (0), "JOVRA v2 A:LOWPEAK->LOWSHELF");
    EXPECT_EQ (Access::lcd (*editor).getLine (3), "LVL:100% MIX:100% BYP");
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "A.type6")));
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "bypass")));
}

struct LampCase
{
    const char* name;
    std::vector<Setting> settings;
    // The complete set, so a lamp not named here must be dark. Names are the lamps' own and can
    // differ from parameter ids: freqSmooth lights sm1 and jOutputStage lights jOut.
    std::set<juce::String> lit;
};

void PrintTo (const LampCase& c, std::ostream* os) { *os << c.name; }

// Filter B is off but its type lamp is lit, since type lamps show the selection and not whether
// the filter is on. Must stay defined above lampCases, whose initialiser reads it through
// defaultsPlus; these namespace variables are set up in order of definition.
const std::set<juce::String> defaultLamps { "A.on", "A.type0", "B.type2" };

// Can only add lamps. A case that switches a default lamp off or moves a type lamp has to spell
// out its whole set.
std::set<juce::String> defaultsPlus (std::initializer_list<const char*> more)
{
    auto lamps = defaultLamps;
    for (const auto* name : more)
        lamps.insert (name);
    return lamps;
}

const LampCase lampCases[] = {
    { "defaults", {}, defaultLamps },
    { "filter B on", { { "filterBEnabled", 1 } }, defaultsPlus ({ "B.on" }) },
    { "filter A off keeps its type lamp", { { "filterAEnabled", 0 } }, { "A.type0", "B.type2" } },
    { "EQ type on filter A", { { "filterTypeA", 7 } }, { "A.on", "A.type7", "B.type2" } },
    { "last EQ type on switched-off filter B", { { "filterTypeB", 11 } }, { "A.on", "A.type0", "B.type11" } },
    { "first EQ type", { { "filterTypeA", 4 }, { "filterTypeB", 3 } }, { "A.on", "A.type4", "B.type3" } },
    { "routing", { { "routingMode", 1 } }, defaultsPlus ({ "routing" }) },
    { "LFO syncs and link", { { "lfoASync", 1 }, { "lfoBSync", 1 }, { "lfoLink", 1 } },
      defaultsPlus ({ "lfoASync", "lfoBSync", "lfoLink" }) },
    { "morph and its LFO sync", { { "morphEnabled", 1 }, { "morphLfoSync", 1 } }, defaultsPlus ({ "morph", "morphLfoSync" }) },
    { "output stage and bypass", { { "jOutputStage", 1 }, { "bypass", 1 } }, defaultsPlus ({ "jOut", "bypass" }) },
    { "smoothing buttons", { { "freqSmooth", 1 }, { "morphSmooth3", 1 } }, defaultsPlus ({ "sm1", "sm3" }) },
    { "both morph smoothing modes from automation", { { "morphSmooth2", 1 }, { "morphSmooth3", 1 } },
      defaultsPlus ({ "sm2", "sm3" }) },
};

class Lamps : public GarvoEditorTest, public ::testing::WithParamInterface<LampCase>
{
};

TEST_P (Lamps, LightExactlyTheLampsOfTheParametersThatAreOn)
{
    const auto& c = GetParam();
    apply (c.settings);
    editor->updateDisplay();

    // Goes through every lamp and compares both ways: in the routing case four lamps must be lit
    // and the rest dark.
    for (const auto& [name, lamp] : Access::lamps (*editor))
        EXPECT_EQ (Access::isLit (*lamp), c.lit.count (name) == 1) << name;
}

INSTANTIATE_TEST_SUITE_P (GarvoEditor, Lamps, ::testing::ValuesIn (lampCases),
                          [] (const auto& row)
                          {
                              return juce::String (row.param.name).retainCharacters (
                                  "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
                          });

TEST_F (GarvoEditorTest, EveryTypeLightsOneTypeLampPerFilter)
{
    for (int type = 0; type < 12; ++type)
    {
        setRaw ("filterTypeA", (float) type);
        // Runs against filter A, so the two never have the same type (4 goes with 7) and a lamp
        // following the wrong filter shows.
        setRaw ("filterTypeB", (float) (11 - type));
        editor->updateDisplay();

        std::set<juce::String> litTypes;
        for (const auto& [name, lamp] : Access::lamps (*editor))
            if (name.contains (".type") && Access::isLit (*lamp))
                litTypes.insert (name);

        const std::set<juce::String> expected { "A.type" + juce::String (type), "B.type" + juce::String (11 - type) };
        EXPECT_EQ (litTypes, expected) << "type A " << type;
    }
}

TEST_F (GarvoEditorTest, ATickEverySixtySixMillisecondsUpdatesTheDisplay)
{
    EXPECT_EQ (Access::timerInterval (*editor), 66);

    setRaw ("filterTypeA", 3);
    setRaw ("lfoBSync", 1);
    // Fires the tick by hand; the test does not call updateDisplay, so the tick itself has to
    // bring the display up to date.
    Access::tick (*editor);

    EXPECT_EQ (Access::lcd (*editor).getLine (0), "JOVRA v2 A:NOTCH");
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "A.type3")));
    EXPECT_TRUE (Access::isLit (Access::lamp (*editor, "lfoBSync")));
}

TEST_F (GarvoEditorTest, LampsAndLinesRepaintOnlyWhenTheyChange)
{
    // Settles lamps and lines first, so that the counters, attached afterwards, start from a
    // display that has nothing left to change.
    editor->updateDisplay();
    auto& bypassLamp = Access::lamp (*editor, "bypass");
    auto& lampRepaints = jovra::test::watchRepaints (bypassLamp);
    auto& lcdRepaints = jovra::test::watchRepaints (Access::lcd (*editor));

    editor->updateDisplay();
    EXPECT_EQ (lampRepaints.count, 0);
    EXPECT_EQ (lcdRepaints.count, 0);

    setRaw ("bypass", 1);
    editor->updateDisplay();
    // One change gives the lamp one repaint. The LCD gains BYP in its last line, and how many
    // repaints that takes is left open.
    EXPECT_EQ (lampRepaints.count, 1);
    EXPECT_GE (lcdRepaints.count, 1);
}

TEST_F (GarvoEditorTest, LfoLinkDimsAndLocksLfoBControlsButNotItsLamp)
{
    auto& speed = Access::lfoBSpeedKnob (*editor);
    auto& depth = Access::lfoBDepthKnob (*editor);
    auto& sync = Access::lfoBSyncButton (*editor);
    auto* syncLamp = &Access::lamp (*editor, "lfoBSync");

    setRaw ("lfoLink", 1);
    setRaw ("lfoBSync", 1);
    editor->updateDisplay();
    for (juce::Component* c : { (juce::Component*) &speed, (juce::Component*) &depth, (juce::Component*) &sync })
    {
        EXPECT_FALSE (c->isEnabled());
        EXPECT_FLOAT_EQ (c->getAlpha(), 0.4f);
    }
    // The lamp still shows LFO B's own stored setting, so the link neither dims it nor switches it
    // off.
    EXPECT_FLOAT_EQ (syncLamp->getAlpha(), 1.0f);
    EXPECT_TRUE (Access::isLit (*syncLamp));
    EXPECT_TRUE (Access::lfoASpeedKnob (*editor).isEnabled());

    // A locked sync button ignores clicks.
    jovra::test::click (sync, { 5.0f, 5.0f });
    EXPECT_EQ (raw ("lfoBSync"), 1.0f);

    setRaw ("lfoLink", 0);
    editor->updateDisplay();
    for (juce::Component* c : { (juce::Component*) &speed, (juce::Component*) &depth, (juce::Component*) &sync })
    {
        EXPECT_TRUE (c->isEnabled());
        EXPECT_FLOAT_EQ (c->getAlpha(), 1.0f);
    }
}

TEST_F (GarvoEditorTest, NonFiniteRawValuesReadAsTheirDefaults)
{
    // JUCE's ranges pass a NaN from the host through to the raw value; the read-out shows what the
    // audio path then uses, the parameter's default.
    setRaw ("lfoADepth", 0.5f);
    // Both LFOs need a depth above 0.001, and the morph LFO also needs morph on, or their rates
    // would not appear in the lines at all.
    setRaw ("morphEnabled", 1);
    setRaw ("morphLfoDepth", 0.5f);
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto* id : { "frequency", "polesA", "lfoASpeed", "output", "mix", "morphLfoSpeed" })
    {
        forceRawValue (id, nan);
        // Had the NaN been replaced on the way in, the lines would be right without testing the
        // read-out.
        ASSERT_TRUE (std::isnan (raw (id))) << "precondition: the raw value of " << id << " holds the NaN";
    }

    editor->updateDisplay();
    EXPECT_EQ (Access::lcd (*editor).getLine (0), "JOVRA v2 MORPH LP>BP");
    EXPECT_EQ (Access::lcd (*editor).getLine (1), "FRQ:50.0% PA:50 PB:50 IN:50");
    // The finite depth of 0.5 is kept while the NaN speed falls back to its default, which reads
    // 0.1Hz.
    EXPECT_EQ (Access::lcd (*editor).getLine (2), "LA:0.1Hz/50% LB:OFF");
    EXPECT_EQ (Access::lcd (*editor).getLine (3), "LVL:100% MIX:100% ML:0.1Hz/50%");
}

TEST_F (GarvoEditorTest, RestoredStateShowsAtTheNextUpdate)
{
    jovra::JovraProcessor other;
    // setValueNotifyingHost takes a normalised value, so 5 / 11 selects index 5 of the 12 types,
    // the one titled PEAK->HS.
    other.parameters.getParameter ("filterTypeB")->setValueNotifyingHost (5.0f / 11.0f);
    other.parameters.getParameter ("filterBEnabled")->setValueNotifyingHost (1.0f);
    other.parameters.getParameter ("routingMode")->setValueNotifyingHost (1.0f);
    juce::MemoryBlock blob;
    other.getStateInformation (blob);

    processor.setStateInformation (blob.getData(), (int) blob.getSize());
    editor->updateDisplay();

    // All three changes show in this one line: filter B is listed, its type is the restored one,
    // and the bars in place of an arrow mean parallel routing.
    EXPECT_EQ (Access::lcd (*editor).getLine (0), "JOVRA v2 LP||PEAK->HS");
    for (const auto& [name, lamp] : Access::lamps (*editor))
    {
        if (name == "B.type5" || name == "B.on" || name == "routing")
        {
            EXPECT_TRUE (Access::isLit (*lamp)) << name;
        }
    }
}

} // namespace
} // namespace garvo_test
