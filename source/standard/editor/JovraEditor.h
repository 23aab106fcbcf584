#pragma once

#include "JovraProcessor.h"
#include "ui/EditionEditor.h"
#include "StandardReadout.h"
#include "ui/CircleButtonComponent.h"
#include "ui/DotMatrixLCD.h"
#include "ui/KnobComponent.h"
#include "ui/LEDComponent.h"
#include "ui/RoundButtonComponent.h"

#include <memory>

namespace jovra
{

/** The standard window, 1200 x 344: the LCD and the large frequency knob above one row of
    controls (bypass, the filter pair with morph, the envelope follower, the LFO and the master
    section).

    Fifteen knobs are tied to float parameters by slider attachments. The two filter-type knobs
    are not: each has 17 positions (0 off, 1..16 the types) that stand for a filter's enable
    switch and type together, so they write those parameters themselves and a 66 ms display
    update moves them back to what the parameters say. Buttons change parameters through click
    handlers; lamps, dimming and the LCD are recomputed every tick, since nothing notifies the
    editor of changes. The output stage and the two morph smoothing switches are host parameters
    only: their controls exist but are never shown.
    Member order is binding: the attachments follow the knobs so that they are destroyed first.
*/
class JovraEditor final : public EditionEditor
{
public:
    /** Builds the window showing p's current parameters; p must outlive the editor. */
    explicit JovraEditor (JovraProcessor& p);

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Moves the filter-type knobs, dims what the filters leave without effect, recomputes the
        LCD lines and lamps, then repaints the window. Writes no parameter. */
    void updateDisplay() override;

private:
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    // The constructor's steps, in this order: children in declaration order, click and knob
    // handlers, slider attachments.
    void addChildren();
    void bindControls();
    void attachKnobs();

    /** Applies a filter-type knob position (rounded, limited to 0..16) to the filter's enable
        switch and type; morph is switched off unless both filters are on afterwards. */
    void applyFilterKnob (bool filterA, double knobValue);

    friend struct JovraEditorTestAccess;

    JovraProcessor& processorRef;

    DotMatrixLCD lcd { standardLcdColumns };
    KnobComponent frequencyKnob { KnobComponent::Size::Large };
    KnobComponent filterATypeKnob { KnobComponent::Size::Small };
    KnobComponent resonanceKnob { KnobComponent::Size::Small };
    KnobComponent eqQAKnob { KnobComponent::Size::Small };
    KnobComponent filterBTypeKnob { KnobComponent::Size::Small };
    KnobComponent eqQBKnob { KnobComponent::Size::Small };
    KnobComponent outputKnob { KnobComponent::Size::Small };
    KnobComponent mixKnob { KnobComponent::Size::Small };
    KnobComponent inputKnob { KnobComponent::Size::Small };
    KnobComponent envAmountKnob { KnobComponent::Size::Small };
    KnobComponent envAttackKnob { KnobComponent::Size::Small };
    KnobComponent envReleaseKnob { KnobComponent::Size::Small };
    KnobComponent envSensitivityKnob { KnobComponent::Size::Small };
    KnobComponent envShapeKnob { KnobComponent::Size::Small };
    KnobComponent lfoSpeedKnob { KnobComponent::Size::Small };
    KnobComponent lfoDepthKnob { KnobComponent::Size::Small };

    RoundButtonComponent bypassButton;
    RoundButtonComponent lfoSyncButton;
    RoundButtonComponent outputStageButton; // never shown
    RoundButtonComponent morphEnableButton;
    KnobComponent morphKnob { KnobComponent::Size::Small };
    RoundButtonComponent envModeButton;
    RoundButtonComponent lfoTargetButton;

    CircleButtonComponent freqSmoothButton;
    CircleButtonComponent morphSmooth2Button; // never shown
    CircleButtonComponent morphSmooth3Button; // never shown

    LEDComponent bypassLed;
    LEDComponent lfoSyncLed;
    LEDComponent outputStageLed; // never shown or written
    LEDComponent morphEnableLed;
    LEDComponent filterAEnableLed;
    LEDComponent filterBEnableLed;
    LEDComponent lfoTargetLed;

    std::unique_ptr<Attachment> frequencyAttachment;
    std::unique_ptr<Attachment> resonanceAttachment;
    std::unique_ptr<Attachment> eqQAAttachment;
    std::unique_ptr<Attachment> eqQBAttachment;
    std::unique_ptr<Attachment> outputAttachment;
    std::unique_ptr<Attachment> mixAttachment;
    std::unique_ptr<Attachment> inputAttachment;
    std::unique_ptr<Attachment> envAmountAttachment;
    std::unique_ptr<Attachment> envAttackAttachment;
    std::unique_ptr<Attachment> envReleaseAttachment;
    std::unique_ptr<Attachment> envSensitivityAttachment;
    std::unique_ptr<Attachment> envShapeAttachment;
    std::unique_ptr<Attachment> lfoSpeedAttachment;
    std::unique_ptr<Attachment> lfoDepthAttachment;
    std::unique_ptr<Attachment> morphAttachment;

    // Raised only while updateDisplay() positions the filter-type knobs, so their handlers
    // never write back what was just read.
    bool updatingFilterKnobs = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraEditor)
};

} // namespace jovra
