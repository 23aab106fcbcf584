#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing primitives of the hardware-style panels: brushed base, screws, recessed decks, the LCD
// bezel with its screen field, the printed scale around the large knob and the engraved legends.
// Everything is drawn with juce::Graphics only, so the panels regenerate identically from source.
namespace jovra::artwork
{

namespace palette
{
    const juce::Colour panelTop    { 0xff2c2d30 };
    const juce::Colour panelBottom { 0xff1d1e20 };
    const juce::Colour deck        { 0xff151618 };
    const juce::Colour strip       { 0xff1b1c1f };
    const juce::Colour print       { 0xff6e7176 };   // printed scale, rules and dividers
    const juce::Colour legend      { 0xff9a9ca1 };
    const juce::Colour logo        { 0xffdadbdd };
    const juce::Colour accent      { 0xffd8402c };
    const juce::Colour screenTop   { 0xffb5d9a3 };   // pale green LCD field
    const juce::Colour screenBottom{ 0xff9fc78d };
}

// Fills bounds with the vertical panel gradient and a faint, deterministic brushed grain.
void paintPanelBase (juce::Graphics& g, juce::Rectangle<int> bounds, juce::int64 grainSeed);

// Bevel along the outer edge: light top-left, dark bottom-right.
void paintOuterBevel (juce::Graphics& g, juce::Rectangle<int> bounds);

// One slotted screw head of the given radius; the slot angle varies per screw like real hardware.
void paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle);
void paintCornerScrews (juce::Graphics& g, juce::Rectangle<int> bounds, float inset, float radius);

// A recessed area: darker fill, shadow along the top, a highlight along the bottom.
void paintRecess (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour fill);

// The LCD window: a dark bezel around the screen and the pale green field exactly on `screen`.
void paintLcdWindow (juce::Graphics& g, juce::Rectangle<int> screen, int bezel);

// Scale ticks around a KnobComponent placed at knobBounds, over the knob's 288 degree sweep.
void paintKnobScale (juce::Graphics& g, juce::Rectangle<int> knobBounds, int majorTicks, int minorPerMajor);

// A horizontal section rule from left to right at y, broken around a caption of the given width
// centred at captionCentreX; the ends turn down like a bracket.
void paintSectionRule (juce::Graphics& g, float left, float right, float y,
                       float captionCentreX, float captionWidth);

// A thin engraved vertical divider.
void paintDivider (juce::Graphics& g, float x, float top, float bottom);

// Horizontal ventilation slots filling area.
void paintGrille (juce::Graphics& g, juce::Rectangle<float> area, int slots);

// Text cut into the panel: a dark copy one pixel up, the text itself, a faint light copy below.
void paintEngravedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                        const juce::Font& font, juce::Justification justification, juce::Colour colour);

// The maker's mark: "JOVRA" with an accent bar and the edition name beneath it.
void paintLogo (juce::Graphics& g, juce::Rectangle<float> area, const juce::String& edition,
                const juce::String& strapline);

juce::Font panelFont (float height, bool bold);

// Width of text in the editors' caption font, so rules can leave room for captions painted later.
float captionWidth (const juce::String& text, float height, bool bold);

} // namespace jovra::artwork
