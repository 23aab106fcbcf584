#include "GarvoEditorLayout.h"
#include "JovraEditor.h"

namespace jovra
{

namespace
{
// A push button (36 x 22) at (x, y) with its 10 x 10 lamp centred 2 pixels above it.
void placeButtonWithLamp (RoundButtonComponent& button, LEDComponent& lamp, int x, int y)
{
    button.setBounds (x, y, 36, 22);
    lamp.setBounds (x + 13, y - 12, 10, 10);
}

// A filter row: push buttons on line y, the EQ-type grid of two rows of four from top q (each
// 16 x 16 button with its 6 x 6 lamp 2 pixels above), the poles knob level with the lamps.
void placeFilterRow (RoundButtonComponent& enableButton, LEDComponent& enableLed,
                     std::array<RoundButtonComponent, 4>& typeButtons, std::array<LEDComponent, 4>& typeLeds,
                     std::array<RoundButtonComponent, 8>& eqButtons, std::array<LEDComponent, 8>& eqLeds,
                     KnobComponent& polesKnob, int y, int q)
{
    placeButtonWithLamp (enableButton, enableLed, 55, y);

    for (size_t i = 0; i < typeButtons.size(); ++i)
        placeButtonWithLamp (typeButtons[i], typeLeds[i], 100 + 50 * static_cast<int> (i), y);

    for (size_t j = 0; j < eqButtons.size(); ++j)
    {
        const int x = 426 + 18 * static_cast<int> (j % 4);
        const int top = q + 20 * static_cast<int> (j / 4);
        eqButtons[j].setBounds (x, top, 16, 16);
        eqLeds[j].setBounds (x + 5, top - 8, 6, 6);
    }

    polesKnob.setBounds (358, y - 12, 34, 34);
}
} // namespace

void JovraEditor::resized()
{
    // Absolute layout: the editor's actual size is not read.
    lcd.setBounds (250, 62, 560, 110);
    frequencyKnob.setBounds (990, 18, 188, 188);

    placeFilterRow (filterAEnableButton, filterAEnableLed, filterATypeButtons, filterATypeLeds,
                    filterAEqButtons, filterAEqLeds, polesAKnob, 276, 258);
    placeFilterRow (filterBEnableButton, filterBEnableLed, filterBTypeButtons, filterBTypeLeds,
                    filterBEqButtons, filterBEqLeds, polesBKnob, 346, 328);

    placeButtonWithLamp (routingButton, routingLed, garvo_layout::routingButtonX, 276);

    lfoASpeedKnob.setBounds (500, 264, 34, 34);
    lfoADepthKnob.setBounds (545, 264, 34, 34);
    placeButtonWithLamp (lfoASyncButton, lfoASyncLed, 590, 276);
    lfoBSpeedKnob.setBounds (500, 334, 34, 34);
    lfoBDepthKnob.setBounds (545, 334, 34, 34);
    placeButtonWithLamp (lfoBSyncButton, lfoBSyncLed, 590, 346);
    placeButtonWithLamp (lfoLinkButton, lfoLinkLed, 640, 276);

    placeButtonWithLamp (morphEnableButton, morphEnableLed, 745, 276);
    morphKnob.setBounds (805, 264, 34, 34);
    morphLfoSpeedKnob.setBounds (745, 334, 34, 34);
    morphLfoDepthKnob.setBounds (805, 334, 34, 34);
    placeButtonWithLamp (morphLfoSyncButton, morphLfoSyncLed, 855, 346);

    inputKnob.setBounds (952, 334, 34, 34);
    outputKnob.setBounds (1002, 334, 34, 34);
    mixKnob.setBounds (1052, 334, 34, 34);
    placeButtonWithLamp (outputStageButton, outputStageLed, 975, 276);
    placeButtonWithLamp (bypassButton, bypassLed, 1040, 276);

    freqSmoothButton.setBounds (1113, 262, 20, 20);
    morphSmooth2Button.setBounds (1113, 286, 20, 20);
    morphSmooth3Button.setBounds (1113, 310, 20, 20);
}

} // namespace jovra
