#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace jovra
{

/** What every edition's window is apart from its controls: a fixed size from the edition's
    descriptor, its embedded artwork behind everything, and a display update every 66 ms (nothing
    notifies an editor of parameter changes, so it reads them back).

    An edition's constructor calls openAtEditionSize() first, so that the first size change lays
    its children out (resized() is its own only once the base is built), and startDisplayUpdates()
    last, once every child and handler exists. */
class EditionEditor : public juce::AudioProcessorEditor,
                      protected juce::Timer
{
public:
    static constexpr int refreshIntervalMs = 66;

    /** The artwork is the edition's embedded PNG; the window opens without it if it does not decode. */
    EditionEditor (juce::AudioProcessor& owner, const void* backgroundPng, int backgroundPngSize);
    ~EditionEditor() override;

    /** Re-reads the parameters into the edition's read-outs and lamps. */
    virtual void updateDisplay() = 0;

protected:
    void openAtEditionSize();
    void startDisplayUpdates();

    /** The artwork, or the flat panel colour when it is missing. */
    void paintBackground (juce::Graphics& g) const;

    void timerCallback() override;

    juce::Image background;
};

} // namespace jovra
