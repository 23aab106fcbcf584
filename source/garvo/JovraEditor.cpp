/*
 * Wires the window of the plug-in to its processor. The constructor sizes the editor, stacks the
 * child components, gives each button a click handler that writes a parameter, ties the knobs to
 * theirs through attachments and starts a timer. Handlers never touch a lamp or the LCD:
 * updateDisplay reads the parameters back on every tick, so a change made by the host shows up the
 * same way as a click.
 */
#include "JovraEditor.h"

#include "BinaryData.h"
#include "core/PluginVariant.h"
#include "ui/EditorBackground.h"
#include "ui/ParameterClicks.h"

namespace jovra
{

JovraEditor::JovraEditor (JovraProcessor& p)
    : AudioProcessorEditor (p),
      processorRef (p)
{
    // The first size change lays the children out before any of them is added.
    const auto& variant = getPluginVariant();
    setSize (variant.width, variant.height);

    background = loadEmbeddedImage (BinaryData::GarvoBackground_png, BinaryData::GarvoBackground_pngSize);

    // Declaration order: a child added later lies above the earlier ones.
    const auto addAll = [this] (auto& components)
    {
        // The children are passed by reference, so they stay members of the editor and the parent
        // does not delete them.
        for (auto& component : components)
            addAndMakeVisible (component);
    };

    addAndMakeVisible (lcd);
    addAndMakeVisible (frequencyKnob);
    addAndMakeVisible (filterAEnableButton);
    addAndMakeVisible (filterAEnableLed);
    addAll (filterATypeButtons);
    addAll (filterATypeLeds);
    addAll (filterAEqButtons);
    addAll (filterAEqLeds);
    addAndMakeVisible (polesAKnob);
    addAndMakeVisible (filterBEnableButton);
    addAndMakeVisible (filterBEnableLed);
    addAll (filterBTypeButtons);
    addAll (filterBTypeLeds);
    addAll (filterBEqButtons);
    addAll (filterBEqLeds);
    addAndMakeVisible (polesBKnob);
    addAndMakeVisible (routingButton);
    addAndMakeVisible (routingLed);
    addAndMakeVisible (lfoASpeedKnob);
    addAndMakeVisible (lfoADepthKnob);
    addAndMakeVisible (lfoASyncButton);
    addAndMakeVisible (lfoASyncLed);
    addAndMakeVisible (lfoBSpeedKnob);
    addAndMakeVisible (lfoBDepthKnob);
    addAndMakeVisible (lfoBSyncButton);
    addAndMakeVisible (lfoBSyncLed);
    addAndMakeVisible (lfoLinkButton);
    addAndMakeVisible (lfoLinkLed);
    addAndMakeVisible (morphEnableButton);
    addAndMakeVisible (morphEnableLed);
    addAndMakeVisible (morphKnob);
    addAndMakeVisible (morphLfoSpeedKnob);
    addAndMakeVisible (morphLfoDepthKnob);
    addAndMakeVisible (morphLfoSyncButton);
    addAndMakeVisible (morphLfoSyncLed);
    addAndMakeVisible (inputKnob);
    addAndMakeVisible (outputKnob);
    addAndMakeVisible (mixKnob);
    addAndMakeVisible (outputStageButton);
    addAndMakeVisible (outputStageLed);
    addAndMakeVisible (bypassButton);
    addAndMakeVisible (bypassLed);
    addAndMakeVisible (freqSmoothButton);
    addAndMakeVisible (morphSmooth2Button);
    addAndMakeVisible (morphSmooth3Button);

    // A click only flips the parameter. The matching lamp follows at the next updateDisplay.
    bindToggleButton (filterAEnableButton.onClick, "filterAEnabled");
    bindToggleButton (filterBEnableButton.onClick, "filterBEnabled");
    bindToggleButton (routingButton.onClick, "routingMode");
    bindToggleButton (lfoASyncButton.onClick, "lfoASync");
    bindToggleButton (lfoBSyncButton.onClick, "lfoBSync");
    bindToggleButton (lfoLinkButton.onClick, "lfoLink");
    bindToggleButton (morphEnableButton.onClick, "morphEnabled");
    bindToggleButton (morphLfoSyncButton.onClick, "morphLfoSync");
    bindToggleButton (outputStageButton.onClick, "jOutputStage");
    bindToggleButton (bypassButton.onClick, "bypass");
    bindToggleButton (freqSmoothButton.onClick, "freqSmooth");

    // The two handlers differ only in argument order: the clicked button's own parameter comes
    // first, its partner's second.
    morphSmooth2Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, "morphSmooth2", "morphSmooth3"); };
    morphSmooth3Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, "morphSmooth3", "morphSmooth2"); };

    const auto bindTypeButtons = [this] (auto& buttons, const juce::String& parameterId, int firstType)
    {
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            const int type = firstType + static_cast<int> (i);
            // The id and type are captured by value because the handler runs long after this loop.
            // The id arrives as a temporary string made from a literal, so a captured reference
            // would dangle.
            buttons[i].onClick = [this, parameterId, type] { setFilterType (parameterId, type); };
        }
    };

    // A filter's type and EQ buttons write the same parameter, so a choice in one group replaces a
    // choice in the other. The EQ group starts at 4: its third button (i = 2) writes 4 + 2 = 6.
    bindTypeButtons (filterATypeButtons, "filterTypeA", 0);
    bindTypeButtons (filterAEqButtons, "filterTypeA", 4);
    bindTypeButtons (filterBTypeButtons, "filterTypeB", 0);
    bindTypeButtons (filterBEqButtons, "filterTypeB", 4);

    auto& state = processorRef.parameters;
    // Each attachment keeps knob and parameter in step both ways, starting from the parameter's
    // current value, which is why updateDisplay never sets a knob position.
    frequencyAttachment = std::make_unique<Attachment> (state, "frequency", frequencyKnob);
    polesAAttachment = std::make_unique<Attachment> (state, "polesA", polesAKnob);
    polesBAttachment = std::make_unique<Attachment> (state, "polesB", polesBKnob);
    lfoASpeedAttachment = std::make_unique<Attachment> (state, "lfoASpeed", lfoASpeedKnob);
    lfoADepthAttachment = std::make_unique<Attachment> (state, "lfoADepth", lfoADepthKnob);
    lfoBSpeedAttachment = std::make_unique<Attachment> (state, "lfoBSpeed", lfoBSpeedKnob);
    lfoBDepthAttachment = std::make_unique<Attachment> (state, "lfoBDepth", lfoBDepthKnob);
    morphAttachment = std::make_unique<Attachment> (state, "morph", morphKnob);
    morphLfoSpeedAttachment = std::make_unique<Attachment> (state, "morphLfoSpeed", morphLfoSpeedKnob);
    morphLfoDepthAttachment = std::make_unique<Attachment> (state, "morphLfoDepth", morphLfoDepthKnob);
    inputAttachment = std::make_unique<Attachment> (state, "input", inputKnob);
    outputAttachment = std::make_unique<Attachment> (state, "output", outputKnob);
    mixAttachment = std::make_unique<Attachment> (state, "mix", mixKnob);

    // Show the current parameters before the first tick.
    updateDisplay();
    // 66 ms gives about 15 refreshes a second, so a click normally shows on the lamps and LCD
    // within one interval.
    startTimer (66);
}

JovraEditor::~JovraEditor()
{
    // No display update may run while the members go.
    stopTimer();
}

void JovraEditor::timerCallback()
{
    updateDisplay();
}

void JovraEditor::bindToggleButton (std::function<void()>& onClick, const juce::String& parameterId)
{
    // The handler is stored in the button and outlives this call, so it keeps its own copy of the
    // id. Capturing this is sound because the buttons are members of the editor.
    onClick = [this, parameterId] { toggleBoolParameter (processorRef.parameters, parameterId); };
}

void JovraEditor::setFilterType (const juce::String& parameterId, int index)
{
    // The namespace must be spelled out: inside the class the plain name finds this two-argument
    // member, which hides the free function.
    jovra::setFilterType (processorRef.parameters, parameterId, index);
}

} // namespace jovra
