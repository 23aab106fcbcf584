#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstdint>

namespace jovra
{

/** Four-line character read-out drawn as 5 x 7 dots per character, like an LCD module.

    It paints only dots (lit and a faint ghost grid), no background: the editor's artwork
    provides the screen behind it. Lines are stored whole; drawing pads them with blanks or
    cuts them to the display's width. Characters outside 32..127 show as blank cells.
*/
class DotMatrixLCD : public juce::Component
{
public:
    static constexpr int numLines = 4;

    /** Where the text block sits inside a display of the given size (pixels). */
    struct Geometry
    {
        float cell = 0.0f; // dot pitch
        float dot = 0.0f;  // dot diameter
        float x0 = 0.0f;   // left edge of the first character
        float y0 = 0.0f;   // top edge of the first line
    };

    /** @param charactersPerLine  columns of the display (values below 1 are taken as 1) */
    explicit DotMatrixLCD (int charactersPerLine);
    ~DotMatrixLCD() override = default;

    /** Stores a line and repaints, only when its text changed. Indices outside 0..3 are ignored. */
    void setLine (int index, const juce::String& text);

    /** The stored text of a line (empty for indices outside 0..3). */
    const juce::String& getLine (int index) const noexcept;

    int getCharactersPerLine() const noexcept { return charactersPerLine; }

    static Geometry computeGeometry (float width, float height, int charactersPerLine) noexcept;

    void paint (juce::Graphics& g) override;

    /** Draws one character whose top-left dot starts at (x, y); codes outside 32..127 draw blank. */
    void drawChar (juce::Graphics& g, char c, float x, float y, float dotSize, float cellSize) const;

    static constexpr int firstGlyphCode = 32;
    static constexpr int numGlyphs = 96;
    static constexpr int glyphColumns = 5;
    static constexpr int glyphRows = 7;

    /** Glyphs for codes 32..127, five column bytes each, left to right; bit r is row r from the top. */
    static const std::array<std::uint8_t, numGlyphs * glyphColumns> font5x7;

    static constexpr std::uint32_t litDotColour = 0xff0a2a0a;
    static constexpr std::uint32_t unlitDotColour = 0x15000000;

private:
    const int charactersPerLine;
    std::array<juce::String, numLines> lines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DotMatrixLCD)
};

} // namespace jovra
