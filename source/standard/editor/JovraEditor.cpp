#include "JovraEditor.h"

#include "BinaryData.h"
#include "ChoiceSteppers.h"
#include "ui/ParameterClicks.h"

#include <cmath>

namespace jovra
{

namespace
{
// Filter-type knob positions: 0 is the filter switched off, 1..16 its types 0..15.
constexpr double lastFilterKnobPosition = 16.0;
} // namespace

JovraEditor::JovraEditor (JovraProcessor& p)
    : EditionEditor (p, BinaryData::StandardBackground_png, BinaryData::StandardBackground_pngSize),
      processorRef (p)
{
    // A fixed size: no limits, constrainer or resizable flag.
    openAtEditionSize();

    addChildren();
    bindControls();
    attachKnobs();
    startDisplayUpdates();
}

void JovraEditor::addChildren()
{
    // A child added later lies above the earlier ones (freqSmoothButton over the large knob's
    // bounds). The output stage and morph smoothing controls are never added.
    addAndMakeVisible (lcd);
    for (auto* knob : { &frequencyKnob, &filterATypeKnob, &resonanceKnob, &eqQAKnob, &filterBTypeKnob, &eqQBKnob,
                        &outputKnob, &mixKnob, &inputKnob, &envAmountKnob, &envAttackKnob, &envReleaseKnob,
                        &envSensitivityKnob, &envShapeKnob, &lfoSpeedKnob, &lfoDepthKnob, &morphKnob })
        addAndMakeVisible (knob);
    for (auto* button : { &bypassButton, &lfoSyncButton, &morphEnableButton, &envModeButton, &lfoTargetButton })
        addAndMakeVisible (button);
    addAndMakeVisible (freqSmoothButton);
    for (auto* lamp : { &bypassLed, &lfoSyncLed, &morphEnableLed, &filterAEnableLed, &filterBEnableLed, &lfoTargetLed })
        addAndMakeVisible (lamp);
}

void JovraEditor::bindControls()
{
    // Handlers reach the parameters through the editor, by the parameter table's identifiers.
    const auto toggle = [this] (const char* parameterId)
    { return [this, parameterId] { toggleBoolParameter (processorRef.parameters, parameterId); }; };

    bypassButton.onClick = toggle (ids::bypass);
    outputStageButton.onClick = toggle (ids::jOutputStage);
    lfoSyncButton.onClick = toggle (ids::lfoSync);
    morphEnableButton.onClick = toggle (ids::morphEnabled);

    filterATypeKnob.setRange (0.0, lastFilterKnobPosition, 1.0);
    filterATypeKnob.onValueChange = [this]
    {
        if (! updatingFilterKnobs)
            applyFilterKnob (true, filterATypeKnob.getValue());
    };
    filterBTypeKnob.setRange (0.0, lastFilterKnobPosition, 1.0);
    filterBTypeKnob.onValueChange = [this]
    {
        if (! updatingFilterKnobs)
            applyFilterKnob (false, filterBTypeKnob.getValue());
    };

    lfoTargetButton.onClick = [this] { stepLfoTarget (processorRef.parameters); };
    envModeButton.onClick = [this] { stepEnvMode (processorRef.parameters); };
    freqSmoothButton.onClick = toggle (ids::freqSmooth);
    morphSmooth2Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, ids::morphSmooth2, ids::morphSmooth3); };
    morphSmooth3Button.onClick = [this] { selectExclusiveSmoothing (processorRef.parameters, ids::morphSmooth3, ids::morphSmooth2); };
}

void JovraEditor::attachKnobs()
{
    auto& state = processorRef.parameters;
    frequencyAttachment = std::make_unique<Attachment> (state, ids::frequency, frequencyKnob);
    resonanceAttachment = std::make_unique<Attachment> (state, ids::resonance, resonanceKnob);
    eqQAAttachment = std::make_unique<Attachment> (state, ids::eqQA, eqQAKnob);
    eqQBAttachment = std::make_unique<Attachment> (state, ids::eqQB, eqQBKnob);
    outputAttachment = std::make_unique<Attachment> (state, ids::output, outputKnob);
    mixAttachment = std::make_unique<Attachment> (state, ids::mix, mixKnob);
    inputAttachment = std::make_unique<Attachment> (state, ids::input, inputKnob);
    envAmountAttachment = std::make_unique<Attachment> (state, ids::envAmount, envAmountKnob);
    envAttackAttachment = std::make_unique<Attachment> (state, ids::envAttack, envAttackKnob);
    envReleaseAttachment = std::make_unique<Attachment> (state, ids::envRelease, envReleaseKnob);
    envSensitivityAttachment = std::make_unique<Attachment> (state, ids::envSensitivity, envSensitivityKnob);
    envShapeAttachment = std::make_unique<Attachment> (state, ids::envShape, envShapeKnob);
    lfoSpeedAttachment = std::make_unique<Attachment> (state, ids::lfoSpeed, lfoSpeedKnob);
    lfoDepthAttachment = std::make_unique<Attachment> (state, ids::lfoDepth, lfoDepthKnob);
    morphAttachment = std::make_unique<Attachment> (state, ids::morph, morphKnob);
}

void JovraEditor::applyFilterKnob (bool filterA, double knobValue)
{
    auto& state = processorRef.parameters;
    auto* ownEnable = state.getParameter (filterA ? ids::filterAEnabled : ids::filterBEnabled);
    auto* otherEnable = state.getParameter (filterA ? ids::filterBEnabled : ids::filterAEnabled);
    auto* ownType = state.getParameter (filterA ? ids::filterTypeA : ids::filterTypeB);
    auto* morphEnabled = state.getParameter (ids::morphEnabled);

    // A NaN is no position at all; it must not switch a filter off.
    if (ownEnable == nullptr || otherEnable == nullptr || ownType == nullptr || morphEnabled == nullptr
        || std::isnan (knobValue))
        return;

    // Nearest position, ties to even (the default rounding mode); limited first, so an absurd
    // value never reaches the integer conversion.
    const int position = static_cast<int> (std::nearbyint (juce::jlimit (0.0, lastFilterKnobPosition, knobValue)));

    ownEnable->setValueNotifyingHost (position >= 1 ? 1.0f : 0.0f);

    if (position >= 1)
    {
        ownType->setValueNotifyingHost (static_cast<float> (position - 1) / 15.0f);

        if (otherEnable->getValue() > 0.5f)
            return;
    }

    // Morph needs both filters: with either off it is switched off.
    morphEnabled->setValueNotifyingHost (0.0f);
}

} // namespace jovra
