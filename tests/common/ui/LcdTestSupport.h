#pragma once

#include "WidgetTestSupport.h"

#include "ui/DotMatrixLCD.h"

#include <array>
#include <string>

namespace jovra::test
{

using Glyph = std::array<std::uint8_t, DotMatrixLCD::glyphColumns>;

inline Glyph glyphFromFont (int code)
{
    Glyph glyph {};
    for (size_t i = 0; i < glyph.size(); ++i)
        glyph[i] = DotMatrixLCD::font5x7[static_cast<size_t> ((code - DotMatrixLCD::firstGlyphCode) * 5) + i];
    return glyph;
}

inline const Glyph blankGlyph {};

/** Reads a drawn character back from the pixel at the centre of each of its 35 dots.
    Over a transparent backdrop every unlit dot must be exactly the ghost colour; over artwork
    (strictUnlit false) only the lit colour is told apart. */
inline Glyph readGlyph (const juce::Image& image, float x, float y, float cell, bool strictUnlit = true)
{
    Glyph glyph {};
    const auto half = 0.375f * cell;

    for (int column = 0; column < DotMatrixLCD::glyphColumns; ++column)
    {
        for (int row = 0; row < DotMatrixLCD::glyphRows; ++row)
        {
            const auto px = static_cast<int> (x + static_cast<float> (column) * cell + half);
            const auto py = static_cast<int> (y + static_cast<float> (row) * cell + half);
            const auto argb = pixel (image, px, py);

            if (argb == DotMatrixLCD::litDotColour)
                glyph[static_cast<size_t> (column)] |= static_cast<std::uint8_t> (1u << row);
            else if (strictUnlit)
            {
                EXPECT_EQ (argb, DotMatrixLCD::unlitDotColour) << "dot " << column << "," << row;
            }
        }
    }

    return glyph;
}

inline std::string describe (const Glyph& glyph)
{
    return juce::String::toHexString (glyph.data(), static_cast<int> (glyph.size())).toStdString();
}

/** The text a drawn line shows: each cell's dots matched against the font ('?' for no match).
    The image is of the LCD's parent, `scale` times its size, with the LCD at `origin`. */
inline juce::String readLine (const juce::Image& image, const DotMatrixLCD& lcd, juce::Point<int> origin, int line,
                              float scale)
{
    const auto g = DotMatrixLCD::computeGeometry (static_cast<float> (lcd.getWidth()),
                                                  static_cast<float> (lcd.getHeight()), lcd.getCharactersPerLine());
    juce::String text;

    for (int column = 0; column < lcd.getCharactersPerLine(); ++column)
    {
        const auto x = (static_cast<float> (origin.x) + g.x0 + 6.0f * g.cell * static_cast<float> (column)) * scale;
        const auto y = (static_cast<float> (origin.y) + g.y0 + 9.0f * g.cell * static_cast<float> (line)) * scale;
        const auto glyph = readGlyph (image, x, y, g.cell * scale, false);
        juce::juce_wchar c = '?';

        for (int code = DotMatrixLCD::firstGlyphCode; code < DotMatrixLCD::firstGlyphCode + DotMatrixLCD::numGlyphs; ++code)
        {
            if (glyphFromFont (code) == glyph)
            {
                c = static_cast<juce::juce_wchar> (code);
                break;
            }
        }

        text += juce::String::charToString (c);
    }

    return text.trimEnd();
}

} // namespace jovra::test
