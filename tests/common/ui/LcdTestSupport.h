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

/** The artwork's pale green screen field, and the dark bezel around it. */
inline bool isPaleGreen (juce::Colour c)
{
    return c.getGreen() > 150 && c.getGreen() > c.getRed() + 10 && c.getGreen() > c.getBlue() + 20;
}

inline bool isDark (juce::Colour c)
{
    return c.getRed() < 64 && c.getGreen() < 64 && c.getBlue() < 64;
}

struct DotCoverage
{
    int lit = 0, unlit = 0; // pixels checked
};

/** Checks the first `lineCount` lines as drawn at the editor's own scale (the image is of the
    LCD's parent, with the LCD at its bounds). A dot is judged by the pixels it covers completely:
    they carry the lit colour exactly where the glyph's bit is set, and show the screen elsewhere. */
inline DotCoverage checkDotCoverage (const juce::Image& image, const DotMatrixLCD& lcd, int lineCount)
{
    const auto origin = lcd.getPosition().toFloat();
    const auto columns = lcd.getCharactersPerLine();
    const auto g = DotMatrixLCD::computeGeometry (static_cast<float> (lcd.getWidth()),
                                                  static_cast<float> (lcd.getHeight()), columns);
    const auto radius = g.dot * 0.5f;
    DotCoverage checked;

    for (int line = 0; line < lineCount; ++line)
    {
        const auto text = lcd.getLine (line);
        for (int column = 0; column < columns; ++column)
        {
            const auto code = column < text.length() ? static_cast<int> (text[column]) : ' ';
            const auto glyph = glyphFromFont (code);
            for (int i = 0; i < DotMatrixLCD::glyphColumns; ++i)
                for (int row = 0; row < DotMatrixLCD::glyphRows; ++row)
                {
                    const juce::Point<float> centre {
                        origin.x + g.x0 + static_cast<float> (column * 6 + i) * g.cell + radius,
                        origin.y + g.y0 + static_cast<float> (line * 9 + row) * g.cell + radius
                    };
                    const auto inside = [&] (int x, int y)
                    { return centre.getDistanceFrom ({ static_cast<float> (x), static_cast<float> (y) }) < radius - 0.01f; };

                    for (int py = static_cast<int> (centre.y - radius); py <= static_cast<int> (centre.y + radius); ++py)
                        for (int px = static_cast<int> (centre.x - radius); px <= static_cast<int> (centre.x + radius); ++px)
                        {
                            if (! (inside (px, py) && inside (px + 1, py) && inside (px, py + 1) && inside (px + 1, py + 1)))
                                continue;

                            const auto colour = image.getPixelAt (px, py);
                            if ((glyph[static_cast<size_t> (i)] >> row) & 1)
                            {
                                EXPECT_EQ (colour.getARGB(), DotMatrixLCD::litDotColour)
                                    << "line " << line << " column " << column << " dot " << i << "," << row;
                                ++checked.lit;
                            }
                            else
                            {
                                EXPECT_TRUE (isPaleGreen (colour))
                                    << "line " << line << " column " << column << " dot " << i << "," << row;
                                ++checked.unlit;
                            }
                        }
                }
        }
    }

    return checked;
}

} // namespace jovra::test
