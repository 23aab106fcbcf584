#include "GarvoReadout.h"
#include "JovraEditor.h"

namespace jovra
{

void JovraEditor::updateDisplay()
{
    const auto c = processorRef.readControls();
    const int typeA = filterTypeIndex (c.filterTypeA);
    const int typeB = filterTypeIndex (c.filterTypeB);
    const bool link = isOn (c.lfoLink);

    const auto lines = composeGarvoLcdLines (c);
    for (int line = 0; line < 4; ++line)
        lcd.setLine (line, lines[static_cast<size_t> (line)]);

    // Exactly one type lamp per filter is lit, also while that filter is switched off.
    for (size_t i = 0; i < filterATypeLeds.size(); ++i)
        filterATypeLeds[i].setLit (typeA == static_cast<int> (i));
    for (size_t j = 0; j < filterAEqLeds.size(); ++j)
        filterAEqLeds[j].setLit (typeA == 4 + static_cast<int> (j));
    filterAEnableLed.setLit (isOn (c.filterAEnabled));

    for (size_t i = 0; i < filterBTypeLeds.size(); ++i)
        filterBTypeLeds[i].setLit (typeB == static_cast<int> (i));
    for (size_t j = 0; j < filterBEqLeds.size(); ++j)
        filterBEqLeds[j].setLit (typeB == 4 + static_cast<int> (j));
    filterBEnableLed.setLit (isOn (c.filterBEnabled));

    routingLed.setLit (isOn (c.routingMode));
    lfoASyncLed.setLit (isOn (c.lfoASync));
    lfoBSyncLed.setLit (isOn (c.lfoBSync));
    lfoLinkLed.setLit (link);
    morphEnableLed.setLit (isOn (c.morphEnabled));
    morphLfoSyncLed.setLit (isOn (c.morphLfoSync));
    outputStageLed.setLit (isOn (c.jOutputStage));
    bypassLed.setLit (isOn (c.bypass));
    freqSmoothButton.setLit (isOn (c.freqSmooth));
    morphSmooth2Button.setLit (isOn (c.morphSmooth2));
    morphSmooth3Button.setLit (isOn (c.morphSmooth3));

    // While linked, LFO B follows LFO A: its own rate and depth controls are dimmed and locked
    // (its lamp keeps showing its own sync switch).
    for (auto* control : { static_cast<juce::Component*> (&lfoBSpeedKnob),
                           static_cast<juce::Component*> (&lfoBDepthKnob),
                           static_cast<juce::Component*> (&lfoBSyncButton) })
    {
        control->setEnabled (! link);
        control->setAlpha (link ? 0.4f : 1.0f);
    }

    // Repainted every tick: this redraws the routing label along with everything else.
    repaint();
}

} // namespace jovra
