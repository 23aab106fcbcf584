#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace jovra
{

/** Decodes embedded artwork through the image cache; an invalid image when the data is absent
    or does not decode, so an editor can still open without its artwork. */
juce::Image loadEmbeddedImage (const void* data, int sizeInBytes);

/** Draws the artwork unscaled at the origin, or fills with the flat panel colour when the
    artwork is missing, so captions and controls always have a defined backdrop. */
void paintEditorBackground (juce::Graphics& g, const juce::Image& background);

inline constexpr juce::uint32 fallbackBackgroundColour = 0xff1a1a1a;

} // namespace jovra
