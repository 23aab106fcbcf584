/*
 * Opens the editor's members to the tests through static functions that take an editor and hand
 * back references, so a test can press, read or replace the real widgets. Lamps are reached by
 * short text names instead: lamps builds the list, lamp searches it, and isLit reads the state
 * from either of the two widget types in it. References and pointers obtained here are valid only
 * while the editor exists. The fixture at the end supplies the processor and editor that the tests
 * work on.
 */
#pragma once

// Shared by the Garvo editor tests: a processor with its editor, reach into the editor's
// children and parameter setters by raw value.
#include "../../common/ui/WidgetTestSupport.h"

#include "EditorTestFixture.h"
#include "HostNotifications.h"
#include "editor/JovraEditor.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace jovra
{

/** The editor's children by name, for tests only. */
struct JovraEditorTestAccess
{
    using E = JovraEditor;

    // Returned as a mutable reference so that a test can assign a null image and see how the
    // editor paints without artwork.
    static juce::Image& background (E& e) { return e.background; }
    // Zero stands for a stopped timer. It can't be confused with a running one, as JUCE timers
    // have an interval of at least 1 ms.
    static int timerInterval (E& e) { return e.isTimerRunning() ? e.getTimerInterval() : 0; }
    // Runs the timer's work at once on the calling thread, so a test needs neither a message loop
    // nor a wait.
    static void tick (E& e) { e.timerCallback(); }
    static DotMatrixLCD& lcd (E& e) { return e.lcd; }

    static KnobComponent& frequencyKnob (E& e) { return e.frequencyKnob; }
    static KnobComponent& polesAKnob (E& e) { return e.polesAKnob; }
    static KnobComponent& polesBKnob (E& e) { return e.polesBKnob; }
    static KnobComponent& lfoASpeedKnob (E& e) { return e.lfoASpeedKnob; }
    static KnobComponent& lfoADepthKnob (E& e) { return e.lfoADepthKnob; }
    static KnobComponent& lfoBSpeedKnob (E& e) { return e.lfoBSpeedKnob; }
    static KnobComponent& lfoBDepthKnob (E& e) { return e.lfoBDepthKnob; }
    static KnobComponent& morphKnob (E& e) { return e.morphKnob; }
    static KnobComponent& morphLfoSpeedKnob (E& e) { return e.morphLfoSpeedKnob; }
    static KnobComponent& morphLfoDepthKnob (E& e) { return e.morphLfoDepthKnob; }
    static KnobComponent& inputKnob (E& e) { return e.inputKnob; }
    static KnobComponent& outputKnob (E& e) { return e.outputKnob; }
    static KnobComponent& mixKnob (E& e) { return e.mixKnob; }

    static RoundButtonComponent& filterAEnableButton (E& e) { return e.filterAEnableButton; }
    static RoundButtonComponent& filterBEnableButton (E& e) { return e.filterBEnableButton; }
    static RoundButtonComponent& routingButton (E& e) { return e.routingButton; }
    static RoundButtonComponent& lfoASyncButton (E& e) { return e.lfoASyncButton; }
    static RoundButtonComponent& lfoBSyncButton (E& e) { return e.lfoBSyncButton; }
    static RoundButtonComponent& lfoLinkButton (E& e) { return e.lfoLinkButton; }
    static RoundButtonComponent& morphEnableButton (E& e) { return e.morphEnableButton; }
    static RoundButtonComponent& morphLfoSyncButton (E& e) { return e.morphLfoSyncButton; }
    static RoundButtonComponent& outputStageButton (E& e) { return e.outputStageButton; }
    static RoundButtonComponent& bypassButton (E& e) { return e.bypassButton; }
    static CircleButtonComponent& freqSmoothButton (E& e) { return e.freqSmoothButton; }
    static CircleButtonComponent& morphSmooth2Button (E& e) { return e.morphSmooth2Button; }
    static CircleButtonComponent& morphSmooth3Button (E& e) { return e.morphSmooth3Button; }

    /** Filter-type button of filter 'A' or 'B' for type 0..11 (the EQ grid holds 4..11). */
    static RoundButtonComponent& typeButton (E& e, char filter, int type)
    {
        // Types 0 to 3 index the plain row directly and 4 to 11 are shifted into the EQ grid, so
        // type 6 is EQ button 2. The caller must stay within 0 to 11.
        const auto index = static_cast<size_t> (type < 4 ? type : type - 4);
        if (filter == 'A')
            return type < 4 ? e.filterATypeButtons[index] : e.filterAEqButtons[index];
        // Reached for every filter letter other than 'A', not just for 'B'.
        return type < 4 ? e.filterBTypeButtons[index] : e.filterBEqButtons[index];
    }

    /** Every lamp and lit circular button, by a short name. */
    static std::vector<std::pair<juce::String, juce::Component*>> lamps (E& e)
    {
        // Built anew on each call, holding pointers to the editor's own members and owning none of
        // them.
        std::vector<std::pair<juce::String, juce::Component*>> all;
        // The LED containers are taken as auto& so that the shorter type row and the longer EQ row
        // can go through the same code without naming their types.
        const auto addRow = [&all] (const juce::String& filter, LEDComponent& enable, auto& typeLeds, auto& eqLeds)
        {
            all.emplace_back (filter + ".on", &enable);
            for (size_t i = 0; i < typeLeds.size(); ++i)
                all.emplace_back (filter + ".type" + juce::String (i), &typeLeds[i]);
            // Numbering carries on from the four plain types, so eqLeds[0] of filter A is
            // "A.type4". This keeps the names in step with the type values that typeButton
            // accepts.
            for (size_t j = 0; j < eqLeds.size(); ++j)
                all.emplace_back (filter + ".type" + juce::String (4 + j), &eqLeds[j]);
        };
        addRow ("A", e.filterAEnableLed, e.filterATypeLeds, e.filterAEqLeds);
        addRow ("B", e.filterBEnableLed, e.filterBTypeLeds, e.filterBEqLeds);
        all.emplace_back ("routing", &e.routingLed);
        all.emplace_back ("lfoASync", &e.lfoASyncLed);
        all.emplace_back ("lfoBSync", &e.lfoBSyncLed);
        all.emplace_back ("lfoLink", &e.lfoLinkLed);
        all.emplace_back ("morph", &e.morphEnableLed);
        all.emplace_back ("morphLfoSync", &e.morphLfoSyncLed);
        all.emplace_back ("jOut", &e.outputStageLed);
        all.emplace_back ("bypass", &e.bypassLed);
        // These three buttons light up themselves and have no separate LED, which is why the list
        // holds plain Component pointers.
        all.emplace_back ("sm1", &e.freqSmoothButton);
        all.emplace_back ("sm2", &e.morphSmooth2Button);
        all.emplace_back ("sm3", &e.morphSmooth3Button);
        return all;
    }

    static juce::Component& lamp (E& e, const juce::String& name)
    {
        for (const auto& [lampName, component] : lamps (e))
            if (lampName == name)
                return *component;
        // A misspelt name marks the test as failed but doesn't stop it. The function must still
        // return a reference, so the editor itself stands in for the lamp.
        ADD_FAILURE() << "no lamp " << name;
        return e;
    }

    static bool isLit (juce::Component& component)
    {
        if (auto* led = dynamic_cast<LEDComponent*> (&component))
            return led->lit;
        // The reference form of dynamic_cast throws std::bad_cast for a component that is neither
        // an LED nor a circular button, so a wrong argument can't pass as unlit.
        return dynamic_cast<CircleButtonComponent&> (component).lit;
    }
};

} // namespace jovra

namespace garvo_test
{

using Access = jovra::JovraEditorTestAccess;
using test_support::HostNotifications;

using Setting = test_support::RawSetting;

/** A Garvo processor with its editor. */
class GarvoEditorTest : public test_support::EditorTestFixture<jovra::JovraProcessor, jovra::JovraEditor>
{
};

} // namespace garvo_test
