#include "DotMatrixLCD.h"

namespace jovra
{

namespace
{
constexpr int cellsPerCharacter = 6; // five dot columns and one blank column
constexpr int cellsPerLine = 9;      // seven dot rows and two blank rows

// Text block: the last character's blank column and the last line's blank rows are not counted.
constexpr float blockHeightInCells = static_cast<float> (DotMatrixLCD::numLines * cellsPerLine - 2);
} // namespace

DotMatrixLCD::DotMatrixLCD (int charactersPerLineToUse)
    : charactersPerLine (juce::jmax (1, charactersPerLineToUse))
{
    setOpaque (false);
}

void DotMatrixLCD::setLine (int index, const juce::String& text)
{
    if (index < 0 || index >= numLines)
        return;

    auto& line = lines[static_cast<size_t> (index)];

    if (line == text)
        return;

    line = text;
    repaint();
}

const juce::String& DotMatrixLCD::getLine (int index) const noexcept
{
    static const juce::String none;
    return index >= 0 && index < numLines ? lines[static_cast<size_t> (index)] : none;
}

DotMatrixLCD::Geometry DotMatrixLCD::computeGeometry (float width, float height, int columns) noexcept
{
    const auto c = static_cast<float> (juce::jmax (1, columns));

    // At least one cell of horizontal and two of vertical margin in total; not rounded to pixels.
    Geometry geometry;
    geometry.cell = juce::jmin (height / 36.0f, width / (static_cast<float> (cellsPerCharacter) * c + 1.0f));
    geometry.dot = 0.75f * geometry.cell;
    geometry.x0 = (width - (static_cast<float> (cellsPerCharacter) * c * geometry.cell - geometry.cell)) * 0.5f;
    geometry.y0 = (height - blockHeightInCells * geometry.cell) * 0.5f;
    return geometry;
}

void DotMatrixLCD::paint (juce::Graphics& g)
{
    const auto geometry = computeGeometry (static_cast<float> (getWidth()), static_cast<float> (getHeight()),
                                           charactersPerLine);
    const auto characterPitch = static_cast<float> (cellsPerCharacter) * geometry.cell;
    const auto linePitch = static_cast<float> (cellsPerLine) * geometry.cell;

    for (int lineIndex = 0; lineIndex < numLines; ++lineIndex)
    {
        const auto y = geometry.y0 + static_cast<float> (lineIndex) * linePitch;
        auto text = lines[static_cast<size_t> (lineIndex)].getCharPointer();

        for (int column = 0; column < charactersPerLine; ++column)
        {
            const juce::juce_wchar code = text.isEmpty() ? ' ' : text.getAndAdvance();
            // Narrow only codes the font holds, so a code point above 127 cannot alias a glyph.
            const auto c = code >= firstGlyphCode && code < firstGlyphCode + numGlyphs ? static_cast<char> (code) : ' ';
            drawChar (g, c, geometry.x0 + static_cast<float> (column) * characterPitch, y, geometry.dot, geometry.cell);
        }
    }
}

void DotMatrixLCD::drawChar (juce::Graphics& g, char c, float x, float y, float dotSize, float cellSize) const
{
    const int code = static_cast<unsigned char> (c);
    const int glyph = code >= firstGlyphCode && code < firstGlyphCode + numGlyphs ? code - firstGlyphCode : 0;
    const juce::Colour lit (litDotColour);
    const juce::Colour unlit (unlitDotColour);

    for (int column = 0; column < glyphColumns; ++column)
    {
        const auto bits = font5x7[static_cast<size_t> (glyph * glyphColumns + column)];

        for (int row = 0; row < glyphRows; ++row)
        {
            g.setColour ((bits & (1u << row)) != 0 ? lit : unlit);
            g.fillEllipse (x + static_cast<float> (column) * cellSize, y + static_cast<float> (row) * cellSize,
                           dotSize, dotSize);
        }
    }
}

} // namespace jovra
