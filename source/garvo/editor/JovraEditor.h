#pragma once

#include "JovraProcessor.h"
#include "ui/EditionEditor.h"
#include "ui/CircleButtonComponent.h"
#include "ui/DotMatrixLCD.h"
#include "ui/KnobComponent.h"
#include "ui/LEDComponent.h"
#include "ui/RoundButtonComponent.h"

#include <array>
#include <functional>
#include <memory>

namespace jovra
{

/** The Garvo window, 1200 x 450: two filter rows, the LFOs, morph and the master section around
    a four-line LCD and the large frequency knob.

    Knobs are tied to the float parameters by slider attachments; buttons change the bool and
    choice parameters through click handlers; lamps, lit buttons and the LCD are recomputed
    from the raw parameter values every 66 ms, since nothing notifies the editor of changes.
    Member order is binding: children are added in declaration order (later ones lie above),
    and the attachments follow the knobs so that they are destroyed first.
*/
class JovraEditor final : public EditionEditor
{
public:
    /** Builds the window showing p's current parameters; p must outlive the editor. */
    explicit JovraEditor (JovraProcessor& p);

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Recomputes lamps, lit buttons, the LFO-link dimming and the LCD lines, then repaints. */
    void updateDisplay() override;

private:
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    // The constructor's steps, in this order: children in declaration order, click handlers,
    // slider attachments.
    void addChildren();
    void bindButtons();
    void attachKnobs();

    void bindToggleButton (std::function<void()>& onClick, const juce::String& parameterId);
    void setFilterType (const juce::String& parameterId, int index);

    friend struct JovraEditorTestAccess;

    JovraProcessor& processorRef;

    DotMatrixLCD lcd { 29 };
    KnobComponent frequencyKnob { KnobComponent::Size::Large };

    RoundButtonComponent filterAEnableButton;
    LEDComponent filterAEnableLed;
    std::array<RoundButtonComponent, 4> filterATypeButtons;
    std::array<LEDComponent, 4> filterATypeLeds;
    std::array<RoundButtonComponent, 8> filterAEqButtons;
    std::array<LEDComponent, 8> filterAEqLeds;
    KnobComponent polesAKnob { KnobComponent::Size::Small };

    RoundButtonComponent filterBEnableButton;
    LEDComponent filterBEnableLed;
    std::array<RoundButtonComponent, 4> filterBTypeButtons;
    std::array<LEDComponent, 4> filterBTypeLeds;
    std::array<RoundButtonComponent, 8> filterBEqButtons;
    std::array<LEDComponent, 8> filterBEqLeds;
    KnobComponent polesBKnob { KnobComponent::Size::Small };

    RoundButtonComponent routingButton;
    LEDComponent routingLed;

    KnobComponent lfoASpeedKnob { KnobComponent::Size::Small };
    KnobComponent lfoADepthKnob { KnobComponent::Size::Small };
    RoundButtonComponent lfoASyncButton;
    LEDComponent lfoASyncLed;
    KnobComponent lfoBSpeedKnob { KnobComponent::Size::Small };
    KnobComponent lfoBDepthKnob { KnobComponent::Size::Small };
    RoundButtonComponent lfoBSyncButton;
    LEDComponent lfoBSyncLed;
    RoundButtonComponent lfoLinkButton;
    LEDComponent lfoLinkLed;

    RoundButtonComponent morphEnableButton;
    LEDComponent morphEnableLed;
    KnobComponent morphKnob { KnobComponent::Size::Small };
    KnobComponent morphLfoSpeedKnob { KnobComponent::Size::Small };
    KnobComponent morphLfoDepthKnob { KnobComponent::Size::Small };
    RoundButtonComponent morphLfoSyncButton;
    LEDComponent morphLfoSyncLed;

    KnobComponent inputKnob { KnobComponent::Size::Small };
    KnobComponent outputKnob { KnobComponent::Size::Small };
    KnobComponent mixKnob { KnobComponent::Size::Small };
    RoundButtonComponent outputStageButton;
    LEDComponent outputStageLed;
    RoundButtonComponent bypassButton;
    LEDComponent bypassLed;

    CircleButtonComponent freqSmoothButton;
    CircleButtonComponent morphSmooth2Button;
    CircleButtonComponent morphSmooth3Button;

    std::unique_ptr<Attachment> frequencyAttachment;
    std::unique_ptr<Attachment> polesAAttachment;
    std::unique_ptr<Attachment> polesBAttachment;
    std::unique_ptr<Attachment> lfoASpeedAttachment;
    std::unique_ptr<Attachment> lfoADepthAttachment;
    std::unique_ptr<Attachment> lfoBSpeedAttachment;
    std::unique_ptr<Attachment> lfoBDepthAttachment;
    std::unique_ptr<Attachment> morphAttachment;
    std::unique_ptr<Attachment> morphLfoSpeedAttachment;
    std::unique_ptr<Attachment> morphLfoDepthAttachment;
    std::unique_ptr<Attachment> inputAttachment;
    std::unique_ptr<Attachment> outputAttachment;
    std::unique_ptr<Attachment> mixAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraEditor)
};

} // namespace jovra
