/*
 * Builds the Vesk editor's panel and keeps it in step with the parameters. The knobs are tied to
 * their parameters by attachments, whereas the filter-type and smoothing buttons only write a
 * parameter when clicked. Their LEDs and the LCD are set in updateDisplay, which reads the
 * processor's controls, so they show a change whether it came from a click or from the host.
 * Positions are fixed pixels shared between resized and the caption table, and the two have to be
 * changed together.
 */
#include "JovraVeskEditor.h"

#include "VeskReadout.h"

#include "BinaryData.h"
#include "ui/ParameterClicks.h"

namespace jovra
{

namespace
{
// The row of controls: nine columns 60 pixels apart, centred at x = 168 + 60k.
constexpr int columnPitch = 60;
// Left edges that put a 36-pixel button and a 10-pixel LED on the same centre: 150 + 18 and 163 +
// 5 both give 168.
constexpr int firstButtonX = 150;
constexpr int firstLedX = 163;

struct Label
{
    const char* text;
    float x, y, w, h;
    juce::Justification justification;
};

// The bottom captions are 50 wide and start 25 left of their column's centre: Input is column 4,
// centred at 168 + 240 = 408, so x is 383. The knob bound to ids::output is the one captioned
// Level.
const Label labels[] = {
    { "Freq", 540.0f, 190.0f, 150.0f, 14.0f, juce::Justification::centred },
    { "LP", 143.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "HP", 203.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "BP", 263.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "NT", 323.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "Input", 383.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "Poles", 443.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "Level", 503.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "Mix", 563.0f, 288.0f, 50.0f, 14.0f, juce::Justification::centred },
    { "Smth", 668.0f, 260.0f, 50.0f, 14.0f, juce::Justification::centredLeft },
};

} // namespace

JovraVeskEditor::JovraVeskEditor (JovraVeskProcessor& p)
    : EditionEditor (p, BinaryData::VeskBackground_png, BinaryData::VeskBackground_pngSize),
      processorRef (p)
{
    openAtEditionSize();

    // Declaration order: a child added later lies above the earlier ones.
    addAndMakeVisible (lcd);
    addAndMakeVisible (frequencyKnob);
    addAndMakeVisible (polesKnob);
    addAndMakeVisible (outputKnob);
    addAndMakeVisible (inputKnob);
    addAndMakeVisible (mixKnob);
    for (auto& button : filterTypeButtons)
        addAndMakeVisible (button);
    addAndMakeVisible (freqSmoothButton);
    for (auto& led : filterTypeLeds)
        addAndMakeVisible (led);
    addAndMakeVisible (freqSmoothLed);

    // The button's position in the array is the choice index it sets, so the buttons must stay in
    // the order LP, HP, BP, NT. The index is captured by value because the loop variable is gone
    // when a click arrives.
    for (int i = 0; i < static_cast<int> (filterTypeButtons.size()); ++i)
        filterTypeButtons[static_cast<size_t> (i)].onClick = [this, i] { setFilterType (i); };

    freqSmoothButton.onClick = [this] { toggleBoolParameter (processorRef.parameters, ids::freqSmooth); };

    // An attachment refers to its knob for as long as it lives, so it has to be destroyed before
    // the knob.
    auto& state = processorRef.parameters;
    frequencyAttachment = std::make_unique<SliderAttachment> (state, ids::frequency, frequencyKnob);
    polesAttachment = std::make_unique<SliderAttachment> (state, ids::poles, polesKnob);
    outputAttachment = std::make_unique<SliderAttachment> (state, ids::output, outputKnob);
    inputAttachment = std::make_unique<SliderAttachment> (state, ids::input, inputKnob);
    mixAttachment = std::make_unique<SliderAttachment> (state, ids::mix, mixKnob);

    startDisplayUpdates();
}

void JovraVeskEditor::setFilterType (int index)
{
    // The qualification is needed: inside the class the plain name finds this one-argument member
    // and hides the free function.
    jovra::setFilterType (processorRef.parameters, ids::filterType, index);
}

void JovraVeskEditor::paint (juce::Graphics& g)
{
    paintBackground (g);

    g.setColour (juce::Colour (0xffb0b0b0));
    g.setFont (juce::Font (11.0f));

    for (const auto& label : labels)
        g.drawText (label.text, juce::Rectangle<float> (label.x, label.y, label.w, label.h), label.justification, true);
}

void JovraVeskEditor::resized()
{
    lcd.setBounds (250, 50, 236, 120);
    frequencyKnob.setBounds (540, 35, 150, 150);

    for (int i = 0; i < static_cast<int> (filterTypeButtons.size()); ++i)
    {
        filterTypeButtons[static_cast<size_t> (i)].setBounds (firstButtonX + columnPitch * i, 256, 36, 22);
        filterTypeLeds[static_cast<size_t> (i)].setBounds (firstLedX + columnPitch * i, 240, 10, 10);
    }

    // These 38-pixel knobs continue the row as columns 4 to 7 (389 + 19 = 408), and the smoothing
    // button is column 8, centred at 648.
    inputKnob.setBounds (389, 248, 38, 38);
    polesKnob.setBounds (449, 248, 38, 38);
    outputKnob.setBounds (509, 248, 38, 38);
    mixKnob.setBounds (569, 248, 38, 38);
    freqSmoothButton.setBounds (630, 256, 36, 22);
    freqSmoothLed.setBounds (643, 240, 10, 10);
}

void JovraVeskEditor::updateDisplay()
{
    // Read once, so the LCD lines and the LEDs of one update come from the same values.
    const auto c = processorRef.readControls();
    const auto type = choiceIndex (c.filterType, 0, numFilterTypes - 1);

    const auto lines = composeVeskLcdLines (c);
    for (int line = 0; line < 4; ++line)
        lcd.setLine (line, lines[static_cast<size_t> (line)]);

    // The type is a single limited index, so lighting one LED also puts out the one lit before.
    for (int k = 0; k < static_cast<int> (filterTypeLeds.size()); ++k)
        filterTypeLeds[static_cast<size_t> (k)].setLit (type == k);

    freqSmoothLed.setLit (isOn (c.freqSmooth));

    repaint();
}

} // namespace jovra
