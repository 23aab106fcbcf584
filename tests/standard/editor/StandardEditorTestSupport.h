/*
 * Hands tests direct references to an editor's child components and runs its timer callback on
 * demand, so a test can act on a control and read the result without waiting for the timer. The
 * access struct holds no state: each function forwards to the editor it is given, and what it
 * returns by reference or pointer is valid only while that editor lives. Lit state takes two
 * steps, a lookup by short name and a check that copes with two kinds of component. The rest
 * supplies short type names, the fixture and a filter for gtest names.
 */
#pragma once

// Shared by the standard editor tests: a processor with its editor, reach into the editor's
// children and handlers, parameter setters by raw value.
#include "../../common/ui/LcdTestSupport.h"

#include "EditorTestFixture.h"
#include "HostNotifications.h"
#include "editor/JovraEditor.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace jovra
{

/** The editor's children by name, for tests only. */
struct JovraEditorTestAccess
{
    using E = JovraEditor;

    static juce::Image& background (E& e) { return e.background; }
    // Folds two facts into one number: 0 means the timer is stopped, anything else is its interval
    // in milliseconds.
    static int timerInterval (E& e) { return e.isTimerRunning() ? e.getTimerInterval() : 0; }
    // Runs the callback at once on the calling thread, whether or not the timer is running.
    static void tick (E& e) { e.timerCallback(); }
    static void applyFilterKnob (E& e, bool filterA, double value) { e.applyFilterKnob (filterA, value); }
    // Returned by value, so it is a snapshot: call again after an action to see a change.
    static bool updatingFilterKnobs (E& e) { return e.updatingFilterKnobs; }
    static DotMatrixLCD& lcd (E& e) { return e.lcd; }

    static KnobComponent& frequencyKnob (E& e) { return e.frequencyKnob; }
    static KnobComponent& filterATypeKnob (E& e) { return e.filterATypeKnob; }
    static KnobComponent& resonanceKnob (E& e) { return e.resonanceKnob; }
    static KnobComponent& eqQAKnob (E& e) { return e.eqQAKnob; }
    static KnobComponent& filterBTypeKnob (E& e) { return e.filterBTypeKnob; }
    static KnobComponent& eqQBKnob (E& e) { return e.eqQBKnob; }
    static KnobComponent& outputKnob (E& e) { return e.outputKnob; }
    static KnobComponent& mixKnob (E& e) { return e.mixKnob; }
    static KnobComponent& inputKnob (E& e) { return e.inputKnob; }
    static KnobComponent& envAmountKnob (E& e) { return e.envAmountKnob; }
    static KnobComponent& envAttackKnob (E& e) { return e.envAttackKnob; }
    static KnobComponent& envReleaseKnob (E& e) { return e.envReleaseKnob; }
    static KnobComponent& envSensitivityKnob (E& e) { return e.envSensitivityKnob; }
    static KnobComponent& envShapeKnob (E& e) { return e.envShapeKnob; }
    static KnobComponent& lfoSpeedKnob (E& e) { return e.lfoSpeedKnob; }
    static KnobComponent& lfoDepthKnob (E& e) { return e.lfoDepthKnob; }
    static KnobComponent& morphKnob (E& e) { return e.morphKnob; }

    static RoundButtonComponent& bypassButton (E& e) { return e.bypassButton; }
    static RoundButtonComponent& lfoSyncButton (E& e) { return e.lfoSyncButton; }
    static RoundButtonComponent& outputStageButton (E& e) { return e.outputStageButton; }
    static RoundButtonComponent& morphEnableButton (E& e) { return e.morphEnableButton; }
    static RoundButtonComponent& envModeButton (E& e) { return e.envModeButton; }
    static RoundButtonComponent& lfoTargetButton (E& e) { return e.lfoTargetButton; }
    static CircleButtonComponent& freqSmoothButton (E& e) { return e.freqSmoothButton; }
    static CircleButtonComponent& morphSmooth2Button (E& e) { return e.morphSmooth2Button; }
    static CircleButtonComponent& morphSmooth3Button (E& e) { return e.morphSmooth3Button; }
    static LEDComponent& outputStageLed (E& e) { return e.outputStageLed; }

    /** The seven lit states the display update writes, by a short name. */
    static std::vector<std::pair<juce::String, juce::Component*>> lamps (E& e)
    {
        // The last entry is a circle button, not an LED, so the list holds plain Component
        // pointers and isLit sorts out the kind.
        return { { "bypass", &e.bypassLed },     { "lfoSync", &e.lfoSyncLed }, { "morph", &e.morphEnableLed },
                 { "A.on", &e.filterAEnableLed }, { "B.on", &e.filterBEnableLed }, { "lfoTarget", &e.lfoTargetLed },
                 { "sm1", &e.freqSmoothButton } };
    }

    static juce::Component& lamp (E& e, const juce::String& name)
    {
        // The list is a temporary, but the pointers in it refer to the editor's own members, so
        // the returned reference outlives the list.
        for (const auto& [lampName, component] : lamps (e))
            if (lampName == name)
                return *component;
        // Marks the test as failed without stopping it, so a reference must still be returned; the
        // editor is the one Component at hand.
        ADD_FAILURE() << "no lamp " << name;
        return e;
    }

    static bool isLit (juce::Component& component)
    {
        if (auto* led = dynamic_cast<LEDComponent*> (&component))
            return led->lit;
        // The reference form of dynamic_cast throws std::bad_cast for a component of neither kind,
        // so a wrong one cannot pass as unlit.
        return dynamic_cast<CircleButtonComponent&> (component).lit;
    }

    /** The four controls the display update enables and dims, by a short name. */
    static std::vector<std::pair<juce::String, juce::Component*>> dimmable (E& e)
    {
        return { { "eqQA", &e.eqQAKnob }, { "eqQB", &e.eqQBKnob }, { "morphButton", &e.morphEnableButton },
                 { "morphKnob", &e.morphKnob } };
    }
};

} // namespace jovra

namespace standard_test
{

using Access = jovra::JovraEditorTestAccess;
using test_support::HostNotifications;
using Notification = std::pair<juce::String, float>;

using Setting = test_support::RawSetting;

/** A standard processor with its editor. */
class StandardEditorTest : public test_support::EditorTestFixture<jovra::JovraProcessor, jovra::JovraEditor>
{
};

/** gtest parameter names from free text. */
inline std::string testName (const char* text)
{
    // Parameter names may hold only letters, digits and underscores; this drops everything but
    // letters and digits, so "A.on" becomes "Aon". Texts that differ only in dropped characters
    // collide, as "+1" and "-1" both give "1", and gtest rejects duplicate names.
    return juce::String (text)
        .retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
        .toStdString();
}

} // namespace standard_test
