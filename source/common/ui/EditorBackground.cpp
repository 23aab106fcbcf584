/*
 * Turns embedded image bytes into a cached image and paints it; an invalid image passed between
 * the two steps is what selects the flat fill.
 */
#include "EditorBackground.h"

namespace jovra
{

juce::Image loadEmbeddedImage (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return {};

    return juce::ImageCache::getFromMemory (data, sizeInBytes);
}

void paintEditorBackground (juce::Graphics& g, const juce::Image& background)
{
    if (background.isValid())
        g.drawImageAt (background, 0, 0, false);
    else
        g.fillAll (juce::Colour (fallbackBackgroundColour));
}

} // namespace jovra
