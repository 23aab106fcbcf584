/*
 * Renders the editor backdrop off screen and reads pixels back: without artwork it must be one
 * flat colour, with artwork the picture keeps its own size at the top left. A separate test
 * encodes a small PNG in memory and feeds it, then unusable input, to the image loader.
 */
#include "WidgetTestSupport.h"

#include "ui/EditorBackground.h"

namespace jovra::test
{
namespace
{

juce::Image paintedBackground (const juce::Image& background, int w, int h)
{
    // The target starts fully transparent, so a pixel the painter leaves alone reads back as 0.
    juce::Image target (juce::Image::ARGB, w, h, true);
    juce::Graphics g (target);
    paintEditorBackground (g, background);
    return target;
}

TEST (EditorBackground, MissingArtworkFillsTheWholeEditorFlat)
{
    const auto image = paintedBackground ({}, 40, 30);
    for (const auto& p : { juce::Point<int> (0, 0), juce::Point<int> (39, 29), juce::Point<int> (20, 15) })
        EXPECT_EQ (pixel (image, p.x, p.y), 0xff1a1a1au) << p.toString();
}

TEST (EditorBackground, ArtworkIsDrawnUnscaledAtTheOrigin)
{
    juce::Image artwork (juce::Image::RGB, 20, 10, true);
    artwork.setPixelAt (0, 0, juce::Colour (0xff123456));
    artwork.setPixelAt (19, 9, juce::Colour (0xff654321));

    const auto image = paintedBackground (artwork, 40, 30);
    EXPECT_EQ (pixel (image, 0, 0), 0xff123456u);
    EXPECT_EQ (pixel (image, 19, 9), 0xff654321u);
    EXPECT_EQ (pixel (image, 30, 20), 0u) << "outside the artwork nothing is filled";
}

TEST (EditorBackground, EmbeddedDataDecodesOnlyWhenItIsAnImage)
{
    // Width and height differ, so swapping them while decoding would show.
    juce::Image source (juce::Image::RGB, 7, 5, true);
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (source, png));

    const auto decoded = loadEmbeddedImage (png.getData(), static_cast<int> (png.getDataSize()));
    ASSERT_TRUE (decoded.isValid());
    EXPECT_EQ (decoded.getWidth(), 7);
    EXPECT_EQ (decoded.getHeight(), 5);

    const char garbage[] = "not an image at all";
    EXPECT_FALSE (loadEmbeddedImage (garbage, static_cast<int> (sizeof (garbage))).isValid());
    // A missing pointer with a positive size, and good data with size zero, must each give an
    // invalid image.
    EXPECT_FALSE (loadEmbeddedImage (nullptr, 100).isValid());
    EXPECT_FALSE (loadEmbeddedImage (png.getData(), 0).isValid());
}

} // namespace
} // namespace jovra::test
