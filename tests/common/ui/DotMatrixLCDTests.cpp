/*
 * Checks the dot-matrix display from the bottom up: the font bytes, the layout arithmetic, the
 * stored lines and finally the drawn pixels. The picture tests draw into an image, read the dots
 * back as glyph bytes and compare those with the font, so font and drawing have to agree on the
 * bit order. The stored-line test counts repaints instead of looking at pixels.
 */
#include "LcdTestSupport.h"

namespace jovra::test
{
namespace
{

TEST (Font5x7, HoldsNinetySixGlyphsOfSevenRowsWithTheKnownShapes)
{
    // 96 glyphs of five column bytes each.
    ASSERT_EQ (DotMatrixLCD::font5x7.size(), 480u);

    // A column has seven rows in bits 0 to 6, so the top bit must stay clear.
    for (size_t i = 0; i < DotMatrixLCD::font5x7.size(); ++i)
        EXPECT_EQ (DotMatrixLCD::font5x7[i] & 0x80, 0) << "byte " << i;

    struct Row
    {
        char c;
        Glyph glyph;
    };

    // Bytes run from the left column to the right, with the lowest bit as the top row. The
    // backslash shows it: 0x02, 0x04, 0x08 and so on step down one row per column.
    const Row rows[] = {
        { ' ', { 0x00, 0x00, 0x00, 0x00, 0x00 } }, { '0', { 0x3e, 0x51, 0x49, 0x45, 0x3e } },
        { 'A', { 0x7e, 0x11, 0x11, 0x11, 0x7e } }, { 'J', { 0x20, 0x40, 0x41, 0x3f, 0x01 } },
        { 'V', { 0x1f, 0x20, 0x40, 0x20, 0x1f } }, { '\\', { 0x02, 0x04, 0x08, 0x10, 0x20 } },
        { 'g', { 0x0c, 0x52, 0x52, 0x52, 0x3e } }, { '~', { 0x10, 0x08, 0x08, 0x10, 0x08 } },
        { 127, { 0x00, 0x00, 0x00, 0x00, 0x00 } },
    };

    for (const auto& row : rows)
        EXPECT_EQ (describe (glyphFromFont (row.c)), describe (row.glyph)) << "code " << (int) row.c;
}

TEST (DotMatrixLCDGeometry, FitsTheTextBlockWithMargins)
{
    struct Row
    {
        const char* name;
        float w, h;
        int columns;
        float cell, dot, x0, y0;
    };

    // The block is 6 * columns + 1 cells wide and 36 high, and the tighter side sets the cell. For
    // 560 x 110 with 29 columns, 560 / 175 = 3.2 and 110 / 36 = 3.0556, so height decides. A dot
    // is 0.75 of a cell. The text starts one cell inside the centred block: x0 = (560 - 175 *
    // 3.0556) / 2 + 3.0556 = 15.69.
    const Row rows[] = {
        { "Garvo 560 x 110, height-limited", 560.0f, 110.0f, 29, 3.0556f, 2.2917f, 15.69f, 3.06f },
        { "Vesk 236 x 120, width-limited", 236.0f, 120.0f, 16, 2.4330f, 1.8247f, 2.4330f, 18.639f },
        { "standard 31 columns", 600.0f, 110.0f, 31, 3.0556f, 2.2917f, 17.36f, 3.06f },
        { "zero size", 0.0f, 0.0f, 16, 0.0f, 0.0f, 0.0f, 0.0f },
        { "columns below one act as one", 70.0f, 36.0f, 0, 1.0f, 0.75f, 32.5f, 1.0f },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        const auto g = DotMatrixLCD::computeGeometry (row.w, row.h, row.columns);
        EXPECT_NEAR (g.cell, row.cell, 5.0e-4f);
        EXPECT_NEAR (g.dot, row.dot, 5.0e-4f);
        EXPECT_NEAR (g.x0, row.x0, 5.0e-3f);
        EXPECT_NEAR (g.y0, row.y0, 5.0e-3f);
    }
}

TEST (DotMatrixLCD, SetLineStoresWholeTextsAndRepaintsOnlyOnChange)
{
    DotMatrixLCD lcd (16);
    lcd.setSize (236, 120);
    EXPECT_FALSE (lcd.isOpaque());
    // Watching starts after setSize, so that a repaint caused by sizing is not counted.
    auto& repaints = watchRepaints (lcd);

    for (int i = 0; i < DotMatrixLCD::numLines; ++i)
        EXPECT_TRUE (lcd.getLine (i).isEmpty());

    lcd.setLine (1, {});
    EXPECT_EQ (repaints.count, 0) << "empty equals the initial line";

    lcd.setLine (1, "VESK LP");
    // A separately built string with the same text: contents are compared, so this call must not
    // repaint.
    lcd.setLine (1, juce::String ("VESK") + " LP");
    EXPECT_EQ (repaints.count, 1);

    const juce::String longLine ("a line far longer than sixteen characters");
    lcd.setLine (3, longLine);
    EXPECT_EQ (repaints.count, 2);
    EXPECT_EQ (lcd.getLine (3), longLine) << "stored whole, cut only when drawn";

    lcd.setLine (1, "VESK lp");
    EXPECT_EQ (repaints.count, 3) << "comparison is case-sensitive";

    lcd.setLine (-1, "x");
    // 4 is the first index past the last line.
    lcd.setLine (4, "x");
    EXPECT_EQ (repaints.count, 3) << "indices outside 0..3 are ignored";
    EXPECT_TRUE (lcd.getLine (4).isEmpty());
    EXPECT_EQ (lcd.getLine (1), "VESK lp");
}

// Four columns at exactly ten pixels a cell: 6 x 4 + 1 = 25 cells wide, 36 high, text at (10, 10).
class LCDPictureTest : public ::testing::Test
{
protected:
    LCDPictureTest() { lcd.setSize (250, 360); }

    Glyph cellAt (const juce::Image& image, int line, int column) const
    {
        return readGlyph (image, 10.0f + 60.0f * static_cast<float> (column), 10.0f + 90.0f * static_cast<float> (line),
                          10.0f);
    }

    DotMatrixLCD lcd { 4 };
};

TEST_F (LCDPictureTest, DrawsEachLineCellByCellPaddedCutAndBlankingUnknownCodes)
{
    lcd.setLine (0, "Ab");
    lcd.setLine (1, "WXYZQ"); // one more than fits
    // The low byte of 0x0141 is 0x41, the code of 'A'. Narrowing the code point to a char before
    // the range check would draw an A here.
    lcd.setLine (2, juce::String ("A\tB") + juce::String::charToString (0x0141) + "C");
    // The two UTF-8 bytes decode to one character and fill one cell, which puts '~' in column 2.
    lcd.setLine (3, juce::String::fromUTF8 ("\xc3\xa9") + juce::String::charToString (127) + "~");
    const auto image = snapshot (lcd);
    saveSnapshot (image, "lcd-cells");

    struct Row
    {
        const char* name;
        int line, column;
        Glyph expected;
    };

    const Row rows[] = {
        { "first character", 0, 0, glyphFromFont ('A') },
        { "lower case", 0, 1, glyphFromFont ('b') },
        { "short line padded", 0, 2, blankGlyph },
        { "last padded cell", 0, 3, blankGlyph },
        { "full line", 1, 3, glyphFromFont ('Z') },
        { "tab draws blank", 2, 1, blankGlyph },
        { "after the tab", 2, 2, glyphFromFont ('B') },
        { "code point 0x141 does not alias 'A'", 2, 3, blankGlyph },
        { "non-ASCII draws blank", 3, 0, blankGlyph },
        { "code 127 is empty", 3, 1, blankGlyph },
        { "after the unknown codes", 3, 2, glyphFromFont ('~') },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (describe (cellAt (image, row.line, row.column)), describe (row.expected));
    }

    // The fifth character of line 1 would start at x = 250: nothing lies past the fourth cell.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 238; x < image.getWidth(); ++x)
            ASSERT_EQ (pixel (image, x, y), 0u) << x << "," << y;
}

TEST_F (LCDPictureTest, DrawCharMatchesTheFontForEveryCodeAndBlanksTheRest)
{
    juce::Image image (juce::Image::ARGB, 60, 80, true);

    // Covers all 256 char values whether char is signed or not. Where it is signed, codes from 128
    // up arrive as negative numbers and must not be used as an offset into the font.
    for (int code = -128; code < 128; ++code)
    {
        // Removes the previous glyph, whose dots would otherwise be read as part of this one.
        image.clear (image.getBounds());
        {
            // The inner scope ends the graphics context before the pixels are read, so drawing is
            // finished by then.
            juce::Graphics g (image);
            lcd.drawChar (g, static_cast<char> (code), 0.0f, 0.0f, 7.5f, 10.0f);
        }

        // Code 127 has an entry in the font, but an empty one, so it looks the same as a code
        // outside the range.
        const auto expected = code >= 32 && code <= 127 ? glyphFromFont (code) : blankGlyph;
        EXPECT_EQ (describe (readGlyph (image, 0.0f, 0.0f, 10.0f)), describe (expected)) << "code " << code;
        // The dot sits in the top-left of its cell: the last quarter of each cell stays clear.
        EXPECT_EQ (pixel (image, 8, 8), 0u) << "code " << code;
    }
}

TEST (DotMatrixLCDPicture, VeskReadOutForAPersonToLookAt)
{
    DotMatrixLCD lcd (16);
    lcd.setSize (236, 120);
    lcd.setLine (0, "JOVRA");
    lcd.setLine (1, "VESK LP");
    lcd.setLine (2, "F: 50 I:50");
    lcd.setLine (3, "P: 50 M:100");

    juce::Image image (juce::Image::ARGB, 236 * 3, 120 * 3, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff9fc79a)); // a pale green screen like the artwork's
        // Scales the drawing and not a finished picture, so the dots are rendered at three times
        // the size with sharp edges.
        g.addTransform (juce::AffineTransform::scale (3.0f));
        lcd.paint (g);
    }
    saveSnapshot (image, "lcd-vesk-x3");

    // 'J' at the top-left: column 3 of the glyph (0x3f) lights rows 0..5.
    const auto g = DotMatrixLCD::computeGeometry (236.0f, 120.0f, 16);
    // 0.375 of a cell is half of a 0.75 dot, so this aims at the middle of the dot in column 3,
    // row 0. With a cell of 2.433 that is 3 * 4.375 * 2.433 = 31.9, pixel 31.
    const auto px = static_cast<int> (3.0f * (g.x0 + 3.0f * g.cell + 0.375f * g.cell));
    const auto py = static_cast<int> (3.0f * (g.y0 + 0.375f * g.cell));
    EXPECT_EQ (pixel (image, px, py), DotMatrixLCD::litDotColour);
}

TEST (DotMatrixLCD, ZeroSizedDisplayPaintsNothing)
{
    // No setSize call, so the component stays 0 by 0 and the cell size comes out as 0. The text is
    // set so that there would be something to draw.
    DotMatrixLCD lcd (29);
    lcd.setLine (0, "JOVRA");
    juce::Image image (juce::Image::ARGB, 4, 4, true);
    juce::Graphics g (image);
    lcd.paint (g);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ (pixel (image, x, y), 0u);
}

} // namespace
} // namespace jovra::test
