#include "JovraEditor.h"

namespace jovra
{

void JovraEditor::resized()
{
    // Absolute layout: the editor's actual size is not read. The row: small knobs 38 x 38 at
    // y = 267, round buttons 40 x 24 at y = 274 (centred on the knobs), 10 x 10 lamps at y = 241
    // centred over their controls.
    lcd.setBounds (270, 62, 520, 110);
    frequencyKnob.setBounds (990, 18, 188, 188);
    bypassButton.setBounds (57, 274, 40, 24);
    bypassLed.setBounds (72, 241, 10, 10);
    filterATypeKnob.setBounds (110, 267, 38, 38);
    filterAEnableLed.setBounds (124, 241, 10, 10);
    eqQAKnob.setBounds (162, 267, 38, 38);
    filterBTypeKnob.setBounds (214, 267, 38, 38);
    filterBEnableLed.setBounds (228, 241, 10, 10);
    eqQBKnob.setBounds (266, 267, 38, 38);
    morphEnableButton.setBounds (317, 274, 40, 24);
    morphEnableLed.setBounds (332, 241, 10, 10);
    morphKnob.setBounds (370, 267, 38, 38);
    envAmountKnob.setBounds (422, 267, 38, 38);
    envAttackKnob.setBounds (474, 267, 38, 38);
    envReleaseKnob.setBounds (526, 267, 38, 38);
    envSensitivityKnob.setBounds (578, 267, 38, 38);
    envShapeKnob.setBounds (630, 267, 38, 38);
    envModeButton.setBounds (681, 274, 40, 24);
    lfoSpeedKnob.setBounds (734, 267, 38, 38);
    lfoDepthKnob.setBounds (786, 267, 38, 38);
    lfoSyncButton.setBounds (837, 274, 40, 24);
    lfoSyncLed.setBounds (852, 241, 10, 10);
    lfoTargetButton.setBounds (889, 274, 40, 24);
    lfoTargetLed.setBounds (904, 241, 10, 10);
    inputKnob.setBounds (942, 267, 38, 38);
    resonanceKnob.setBounds (994, 267, 38, 38);
    outputKnob.setBounds (1046, 267, 38, 38);
    mixKnob.setBounds (1098, 267, 38, 38);
    freqSmoothButton.setBounds (1126, 204, 20, 20);
}

} // namespace jovra
