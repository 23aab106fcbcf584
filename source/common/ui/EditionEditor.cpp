#include "EditionEditor.h"

#include "EditorBackground.h"
#include "core/PluginVariant.h"

namespace jovra
{

EditionEditor::EditionEditor (juce::AudioProcessor& owner, const void* backgroundPng, int backgroundPngSize)
    : AudioProcessorEditor (owner),
      background (loadEmbeddedImage (backgroundPng, backgroundPngSize))
{
}

EditionEditor::~EditionEditor()
{
    // This runs after the edition's members are gone, with the timer still set. That is safe:
    // timers fire on the message thread, which is the one deleting the editor, so no display
    // update can run in between.
    stopTimer();
}

void EditionEditor::openAtEditionSize()
{
    // A fixed size: no limits, constrainer or resizable flag.
    const auto& variant = getPluginVariant();
    setSize (variant.width, variant.height);
}

void EditionEditor::startDisplayUpdates()
{
    // The window opens with the current parameters already shown.
    updateDisplay();
    startTimer (refreshIntervalMs);
}

void EditionEditor::paintBackground (juce::Graphics& g) const { paintEditorBackground (g, background); }

void EditionEditor::timerCallback() { updateDisplay(); }

} // namespace jovra
