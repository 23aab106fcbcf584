/*
 * Assembles the window and connects its controls to the processor's parameters. The constructor
 * sizes the window, adds the children, installs the click handlers, attaches the knobs and then
 * starts the display updates. Knobs and buttons only write parameters; lamps and LCD are filled by
 * updateDisplay, which reads the values back, so a click shows up with the next update.
 */
#include "JovraEditor.h"

#include "BinaryData.h"
#include "ui/ParameterClicks.h"

namespace jovra
{

// The size is set from this body because a virtual call made during the base constructor would not
// reach JovraEditor::resized. By now the members exist, so resized can place them although they
// have no parent yet.
JovraEditor::JovraEditor (JovraProcessor& p)
    : EditionEditor (p, BinaryData::GarvoBackground_png, BinaryData::GarvoBackground_pngSize),
      processorRef (p)
{
    // The first size change lays the children out before any of them is added.
    openAtEditionSize();

    addChildren();
    bindButtons();
    attachKnobs();
    // Comes last so that an update finds children, handlers and attachments in place.
    startDisplayUpdates();
}

// The children are members of the editor; adding them passes only a pointer to JUCE, which does
// not delete them.
void JovraEditor::addChildren()
{
    // Declaration order: a child added later lies above the earlier ones.
    const auto addAll = [this] (auto& components)
    {
        // The parameter is auto& because the arrays differ in element type and length, and the
        // components themselves must be added, not copies.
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
    // These lamps have to follow the whole button array. For filter A the upper button row ends at
    // y 274 (258 + 16) while the lamps of the lower row start at 270 (278 - 8), so buttons added
    // later would cover them.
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
    // The three smoothing buttons have no separate lamp; updateDisplay lights the buttons
    // themselves.
    addAndMakeVisible (freqSmoothButton);
    addAndMakeVisible (morphSmooth2Button);
    addAndMakeVisible (morphSmooth3Button);
}

void JovraEditor::bindButtons()
{
    bindToggleButton (filterAEnableButton.onClick, ids::filterAEnabled);
    bindToggleButton (filterBEnableButton.onClick, ids::filterBEnabled);
    bindToggleButton (routingButton.onClick, ids::routingMode);
    bindToggleButton (lfoASyncButton.onClick, ids::lfoASync);
    bindToggleButton (lfoBSyncButton.onClick, ids::lfoBSync);
    bindToggleButton (lfoLinkButton.onClick, ids::lfoLink);
    bindToggleButton (morphEnableButton.onClick, ids::morphEnabled);
    bindToggleButton (morphLfoSyncButton.onClick, ids::morphLfoSync);
    bindToggleButton (outputStageButton.onClick, ids::jOutputStage);
    bindToggleButton (bypassButton.onClick, ids::bypass);
    bindToggleButton (freqSmoothButton.onClick, ids::freqSmooth);

    // The clicked button's parameter goes first and its rival second, so the two lines mirror each
    // other. freqSmooth is outside this pair and toggles on its own.
    morphSmooth2Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, ids::morphSmooth2, ids::morphSmooth3); };
    morphSmooth3Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, ids::morphSmooth3, ids::morphSmooth2); };

    const auto bindTypeButtons = [this] (auto& buttons, const juce::String& parameterId, int firstType)
    {
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            // The type is the array position plus the group's offset: the fourth EQ button gives 4
            // + 3 = 7, the index for which updateDisplay lights the fourth EQ lamp. Offsets here
            // and there must stay equal.
            const int type = firstType + static_cast<int> (i);
            // The handler runs long after this call has returned, so it holds its own copy of the
            // id; the reference passed in may name a temporary string.
            buttons[i].onClick = [this, parameterId, type] { setFilterType (parameterId, type); };
        }
    };

    // Types 0 to 3 belong to the push buttons and 4 to 11 to the EQ grid. Both groups of a filter
    // write the same parameter, so a choice in one replaces a choice in the other.
    bindTypeButtons (filterATypeButtons, ids::filterTypeA, 0);
    bindTypeButtons (filterAEqButtons, ids::filterTypeA, 4);
    bindTypeButtons (filterBTypeButtons, ids::filterTypeB, 0);
    bindTypeButtons (filterBEqButtons, ids::filterTypeB, 4);
}

// An attachment sets its knob to the parameter's current value when created, then keeps both in
// step. It refers to the knob and the parameter state, so both must outlive it. A new knob needs
// its own attachment here, or turning it changes no parameter.
void JovraEditor::attachKnobs()
{
    auto& state = processorRef.parameters;
    frequencyAttachment = std::make_unique<Attachment> (state, ids::frequency, frequencyKnob);
    polesAAttachment = std::make_unique<Attachment> (state, ids::polesA, polesAKnob);
    polesBAttachment = std::make_unique<Attachment> (state, ids::polesB, polesBKnob);
    lfoASpeedAttachment = std::make_unique<Attachment> (state, ids::lfoASpeed, lfoASpeedKnob);
    lfoADepthAttachment = std::make_unique<Attachment> (state, ids::lfoADepth, lfoADepthKnob);
    lfoBSpeedAttachment = std::make_unique<Attachment> (state, ids::lfoBSpeed, lfoBSpeedKnob);
    lfoBDepthAttachment = std::make_unique<Attachment> (state, ids::lfoBDepth, lfoBDepthKnob);
    morphAttachment = std::make_unique<Attachment> (state, ids::morph, morphKnob);
    morphLfoSpeedAttachment = std::make_unique<Attachment> (state, ids::morphLfoSpeed, morphLfoSpeedKnob);
    morphLfoDepthAttachment = std::make_unique<Attachment> (state, ids::morphLfoDepth, morphLfoDepthKnob);
    inputAttachment = std::make_unique<Attachment> (state, ids::input, inputKnob);
    outputAttachment = std::make_unique<Attachment> (state, ids::output, outputKnob);
    mixAttachment = std::make_unique<Attachment> (state, ids::mix, mixKnob);
}

// onClick is taken by reference so that the assignment lands in the button's own callback; by
// value, only a copy would be set.
void JovraEditor::bindToggleButton (std::function<void()>& onClick, const juce::String& parameterId)
{
    onClick = [this, parameterId] { toggleBoolParameter (processorRef.parameters, parameterId); };
}

void JovraEditor::setFilterType (const juce::String& parameterId, int index)
{
    // The qualifier is needed: a plain setFilterType would find this two-argument member first and
    // the call would not compile.
    jovra::setFilterType (processorRef.parameters, parameterId, index);
}

} // namespace jovra
