#include "JovraEditor.h"
#include "StandardParameters.h"
#include "ui/EditorBackground.h"

namespace jovra
{

namespace
{
constexpr juce::uint32 captionColour = 0xffb0b0b0;
constexpr juce::uint32 dimmedCaptionColour = 0x59b0b0b0; // the same grey at alpha 0.35, like the dimmed controls

// What a caption's text or colour follows; most are fixed.
enum class Follows
{
    nothing,
    filterAType, // text
    filterBType, // text
    lfoTarget,   // text
    filterAQ,    // dimmed unless filter A is on with an EQ-bank or analog type
    filterBQ,
    bothFilters  // dimmed unless both filters are on (morph)
};

struct Caption
{
    const char* text; // null for the texts that follow a parameter
    int x, y, w, h;
    Follows follows;
};

// One strip from y = 253 to 267, each caption centred on the control below it.
constexpr Caption captions[] = {
    { "Bypass", 52, 253, 50, 14, Follows::nothing },
    { nullptr, 104, 253, 50, 14, Follows::filterAType },
    { "A Res", 147, 253, 68, 14, Follows::filterAQ },
    { nullptr, 208, 253, 50, 14, Follows::filterBType },
    { "B Res", 251, 253, 68, 14, Follows::filterBQ },
    { "Morph", 312, 253, 50, 14, Follows::bothFilters },
    { "Morph Amount", 346, 253, 86, 14, Follows::bothFilters },
    { "Amt", 416, 253, 50, 14, Follows::nothing },
    { "Atk", 468, 253, 50, 14, Follows::nothing },
    { "Rel", 520, 253, 50, 14, Follows::nothing },
    { "Sns", 575, 253, 44, 14, Follows::nothing },
    { "Shp", 627, 253, 44, 14, Follows::nothing },
    { "Mode", 676, 253, 50, 14, Follows::nothing },
    { "Spd", 728, 253, 50, 14, Follows::nothing },
    { "Dpt", 780, 253, 50, 14, Follows::nothing },
    { "Sync", 832, 253, 50, 14, Follows::nothing },
    { nullptr, 884, 253, 50, 14, Follows::lfoTarget },
    { "Input", 936, 253, 50, 14, Follows::nothing },
    { "Poles", 988, 253, 50, 14, Follows::nothing },
    { "Level", 1040, 253, 50, 14, Follows::nothing },
    { "Mix", 1094, 253, 47, 14, Follows::nothing },
};

static_assert (std::size (captions) == 21);

juce::String filterCaption (const char* prefix, bool on, int type)
{
    return juce::String (prefix) + (on ? getFilterTypeShortName (type) : juce::String ("OFF"));
}
} // namespace

void JovraEditor::paint (juce::Graphics& g)
{
    paintBackground (g);

    g.setColour (juce::Colour (captionColour));
    g.setFont (juce::Font (11.0f, juce::Font::plain));

    const auto controls = processorRef.readControls();
    const auto filters = readFilterPair (controls);
    const int target = choiceIndex (controls.lfoTarget, 0, 2);

    for (const auto& caption : captions)
    {
        juce::String text (caption.text);
        bool full = true;

        switch (caption.follows)
        {
            case Follows::filterAType: text = filterCaption ("A>", filters.aOn, filters.typeA); break;
            case Follows::filterBType: text = filterCaption ("B>", filters.bOn, filters.typeB); break;
            case Follows::lfoTarget:   text = "Tgt>" + getLfoTargetShortName (target); break;
            case Follows::filterAQ:    full = filters.aQ(); break;
            case Follows::filterBQ:    full = filters.bQ(); break;
            case Follows::bothFilters: full = filters.both(); break;
            case Follows::nothing:     break;
        }

        g.setColour (juce::Colour (full ? captionColour : dimmedCaptionColour));
        g.drawText (text, caption.x, caption.y, caption.w, caption.h, juce::Justification::centred, true);
    }

    // Left of the smoothing switch, sharing its vertical centre (y = 214).
    g.setColour (juce::Colour (captionColour));
    g.setFont (juce::Font (9.0f, juce::Font::plain));
    g.drawText ("Sm1", 1088, 209, 34, 10, juce::Justification::centredRight, true);
}

} // namespace jovra
