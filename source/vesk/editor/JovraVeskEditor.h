#pragma once

#include "JovraVeskProcessor.h"
#include "ui/EditionEditor.h"
#include "ui/DotMatrixLCD.h"
#include "ui/KnobComponent.h"
#include "ui/LEDComponent.h"
#include "ui/RoundButtonComponent.h"

#include <array>
#include <memory>

namespace jovra
{

/** The Vesk's compact 723 x 342 panel: LCD read-out, frequency knob, four small knobs, four
    filter-type buttons and a smoothing button, each button with a lamp above it.

    It reaches the processor only through its parameter tree: knobs by slider attachments,
    buttons by click handlers that set a parameter and notify the host, and a 66 ms timer that
    reads the values back into the LCD and lamps (nothing notifies the editor of changes).
*/
class JovraVeskEditor final : public EditionEditor
{
public:
    static constexpr int lcdCharactersPerLine = 16;

    explicit JovraVeskEditor (JovraVeskProcessor& p);

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Selects filter type 0..3 (Lowpass, Highpass, Bandpass, Notch) as normalised index / 3. */
    void setFilterType (int index);

    /** Re-reads the parameters into the LCD lines and lamps, then repaints the window. */
    void updateDisplay() override;

private:

    JovraVeskProcessor& processorRef;

    DotMatrixLCD lcd { lcdCharactersPerLine };
    KnobComponent frequencyKnob { KnobComponent::Size::Large };
    KnobComponent polesKnob { KnobComponent::Size::Small };
    KnobComponent outputKnob { KnobComponent::Size::Small };
    KnobComponent inputKnob { KnobComponent::Size::Small };
    KnobComponent mixKnob { KnobComponent::Size::Small };
    std::array<RoundButtonComponent, 4> filterTypeButtons;
    RoundButtonComponent freqSmoothButton;
    std::array<LEDComponent, 4> filterTypeLeds;
    LEDComponent freqSmoothLed;

    // Declared after the knobs so they detach before the knobs go.
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    std::unique_ptr<SliderAttachment> frequencyAttachment;
    std::unique_ptr<SliderAttachment> polesAttachment;
    std::unique_ptr<SliderAttachment> outputAttachment;
    std::unique_ptr<SliderAttachment> inputAttachment;
    std::unique_ptr<SliderAttachment> mixAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JovraVeskEditor)
};

} // namespace jovra
