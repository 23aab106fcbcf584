/*
 * Paints the window's background and the fixed captions on it; knobs, buttons, lamps and LCD are
 * child components that JUCE draws afterwards, on top. The texts sit in one table that paint walks
 * from top to bottom, carrying font and colour from row to row, so the row order is part of the
 * result. Only the routing label depends on a parameter, and it is looked up again at every paint.
 */
#include "GarvoEditorLayout.h"
#include "JovraEditor.h"
#include "ui/EditorBackground.h"

namespace jovra
{

namespace
{
// One painted text. A row's font and colour stay in force for the rows after it until a row
// names new ones (fontHeight 0 and colour 0 mean "unchanged"). A null text is the routing
// label, placed at the routing button's x.
struct Caption
{
    const char* text;
    // Fixed editor coordinates, to be kept in step with resized by hand: filter A's push buttons
    // end at y 298 (276 + 22) and their captions start at 300.
    float x, y, w, h;
    bool leftAligned;
    float fontHeight;
    // Read only when the row also sets fontHeight. "[LFO]" says false here, yet it is drawn in the
    // bold 13 of "[FILTERS]".
    bool bold;
    // Alpha, red, green, blue from the top byte down. Zero would be fully transparent, so it is
    // free to mean "unchanged".
    juce::uint32 colour;
};

constexpr juce::uint32 bright = 0xffe0e0e0;
constexpr juce::uint32 grey = 0xffb0b0b0;

// Moving or inserting a row can restyle those after it. "A EQ" sets 9 bold but keeps the grey
// named by the first "On". The first row must name both font and colour, since nothing before it
// in the table does.
constexpr Caption captions[] = {
    { "[FILTERS]", 10, 232, 510, 18, false, 13, true, bright },
    { "[LFO]", 490, 232, 190, 18, false, 0, false, 0 },
    { "[MORPH]", 730, 232, 150, 18, false, 0, false, 0 },
    { "[MASTER]", 930, 232, 220, 18, false, 0, false, 0 },

    { "On", 55, 300, 36, 12, false, 10, false, grey },
    { "LP", 100, 300, 36, 12, false, 0, false, 0 },
    { "HP", 150, 300, 36, 12, false, 0, false, 0 },
    { "BP", 200, 300, 36, 12, false, 0, false, 0 },
    { "NT", 250, 300, 36, 12, false, 0, false, 0 },
    { "Poles", 353, 300, 44, 12, false, 0, false, 0 },
    { nullptr, 0, 300, 36, 12, false, 0, false, 0 },

    { "A EQ", 423, 242, 76, 10, false, 9, true, 0 },
    { "B EQ", 423, 312, 76, 10, false, 0, false, 0 },
    { "P-LS", 426, 248, 16, 8, false, 7, false, 0 },
    { "P-HS", 444, 248, 16, 8, false, 0, false, 0 },
    { "LP-LS", 462, 248, 16, 8, false, 0, false, 0 },
    { "HP-HS", 480, 248, 16, 8, false, 0, false, 0 },
    { "LP-HS", 426, 298, 16, 8, false, 0, false, 0 },
    { "HP-LS", 444, 298, 16, 8, false, 0, false, 0 },
    { "LS-HS", 462, 298, 16, 8, false, 0, false, 0 },
    { "LP-HP", 480, 298, 16, 8, false, 0, false, 0 },
    { "P-LS", 426, 318, 16, 8, false, 0, false, 0 },
    { "P-HS", 444, 318, 16, 8, false, 0, false, 0 },
    { "LP-LS", 462, 318, 16, 8, false, 0, false, 0 },
    { "HP-HS", 480, 318, 16, 8, false, 0, false, 0 },
    { "LP-HS", 426, 368, 16, 8, false, 0, false, 0 },
    { "HP-LS", 444, 368, 16, 8, false, 0, false, 0 },
    { "LS-HS", 462, 368, 16, 8, false, 0, false, 0 },
    { "LP-HP", 480, 368, 16, 8, false, 0, false, 0 },

    { "On", 55, 370, 36, 12, false, 10, false, 0 },
    { "LP", 100, 370, 36, 12, false, 0, false, 0 },
    { "HP", 150, 370, 36, 12, false, 0, false, 0 },
    { "BP", 200, 370, 36, 12, false, 0, false, 0 },
    { "NT", 250, 370, 36, 12, false, 0, false, 0 },
    { "Poles", 353, 370, 44, 12, false, 0, false, 0 },

    { "A", 38, 276, 14, 20, false, 12, true, bright },
    { "B", 38, 346, 14, 20, false, 0, false, 0 },

    { "Spd", 500, 300, 34, 12, false, 10, false, grey },
    { "Dpt", 545, 300, 34, 12, false, 0, false, 0 },
    { "Sync", 590, 300, 36, 12, false, 0, false, 0 },
    { "Link", 640, 300, 36, 12, false, 0, false, 0 },
    { "Spd", 500, 370, 34, 12, false, 0, false, 0 },
    { "Dpt", 545, 370, 34, 12, false, 0, false, 0 },
    { "Sync", 590, 370, 36, 12, false, 0, false, 0 },
    { "On", 745, 300, 30, 12, false, 0, false, 0 },
    { "Mrph", 805, 300, 40, 12, false, 0, false, 0 },
    { "MSpd", 745, 370, 40, 12, false, 0, false, 0 },
    { "MDpt", 805, 370, 40, 12, false, 0, false, 0 },
    { "Sync", 855, 370, 36, 12, false, 0, false, 0 },
    { "JOut", 975, 300, 36, 12, false, 0, false, 0 },
    { "Byp", 1040, 300, 36, 12, false, 0, false, 0 },

    { "Sm1", 1135, 267, 30, 10, true, 9, false, 0 },
    { "Sm2", 1135, 291, 30, 10, true, 0, false, 0 },
    { "Sm3", 1135, 315, 30, 10, true, 0, false, 0 },

    { "Input", 952, 370, 34, 12, false, 10, false, 0 },
    { "Level", 1002, 370, 34, 12, false, 0, false, 0 },
    { "Mix", 1052, 370, 34, 12, false, 0, false, 0 },
};

// Catches a lost or extra row, not a reordered or misplaced one; adding a caption means raising
// the number.
static_assert (std::size (captions) == 57);
} // namespace

void JovraEditor::paint (juce::Graphics& g)
{
    // Has to come first, as it would otherwise paint over the captions.
    paintBackground (g);

    // Read once, ahead of the loop. The label keeps up with the switch because updateDisplay ends
    // with a repaint.
    const bool parallel = isOn (processorRef.readControls().routingMode);

    for (const auto& caption : captions)
    {
        // Height 0 leaves the font of an earlier row in the graphics context.
        if (caption.fontHeight > 0.0f)
            g.setFont (juce::Font (caption.fontHeight, caption.bold ? juce::Font::bold : juce::Font::plain));

        if (caption.colour != 0)
            g.setColour (juce::Colour (caption.colour));

        // The null row reads PAR when routingMode is on, where the LCD title shows "||", and SER
        // otherwise, where it shows "->".
        const auto text = caption.text != nullptr ? juce::String (caption.text) : juce::String (parallel ? "PAR" : "SER");
        // The null row's own x of 0 is ignored. With the constant 304 and width 36 the label spans
        // 304 to 340, exactly the button's width.
        const auto x = caption.text != nullptr ? caption.x : static_cast<float> (garvo_layout::routingButtonX);

        // The final true lets JUCE shorten a text that is too wide with an ellipsis.
        g.drawText (text, juce::Rectangle<float> (x, caption.y, caption.w, caption.h),
                    caption.leftAligned ? juce::Justification::centredLeft : juce::Justification::centred, true);
    }
}

} // namespace jovra
