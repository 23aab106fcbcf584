#include "JovraEditor.h"

namespace jovra
{

namespace
{
// A control without effect stays visible but dimmed and ignores the mouse; it still follows
// its parameter. The framework repaints only when the state changes.
void enableAndDim (juce::Component& control, bool enabled)
{
    control.setEnabled (enabled);
    control.setAlpha (enabled ? 1.0f : 0.35f);
}
} // namespace

void JovraEditor::updateDisplay()
{
    const auto readout = readStandardReadout (processorRef.readControls());
    const auto& filters = readout.filters;

    // The knobs follow their parameters without notifying, so no handler runs; a knob under the
    // user's hand is left where it is held.
    updatingFilterKnobs = true;
    if (! filterATypeKnob.isMouseButtonDown())
        filterATypeKnob.setValue (filterKnobPosition (filters.aOn, filters.typeA), juce::dontSendNotification);
    if (! filterBTypeKnob.isMouseButtonDown())
        filterBTypeKnob.setValue (filterKnobPosition (filters.bOn, filters.typeB), juce::dontSendNotification);
    updatingFilterKnobs = false;

    enableAndDim (eqQAKnob, filters.aQ());
    enableAndDim (eqQBKnob, filters.bQ());
    enableAndDim (morphEnableButton, filters.both());
    enableAndDim (morphKnob, filters.both());

    const auto lines = composeLcdLines (readout);
    for (int line = 0; line < 4; ++line)
        lcd.setLine (line, lines[static_cast<size_t> (line)]);

    bypassLed.setLit (readout.bypass);
    lfoSyncLed.setLit (readout.sync);
    morphEnableLed.setLit (readout.morphActive());
    filterAEnableLed.setLit (filters.aOn);
    filterBEnableLed.setLit (filters.bOn);
    lfoTargetLed.setLit (readout.target > 0);
    freqSmoothButton.setLit (readout.smooth);

    // The captions follow the parameters too, so the whole window is redrawn every tick.
    repaint();
}

} // namespace jovra
