#include "EditionPanels.h"
#include "PanelPainter.h"

namespace jovra::artwork
{
namespace
{
    // Bounds the panels are drawn around; they are the editors' own layout rectangles.
    namespace garvo
    {
        const juce::Rectangle<int> window  { 0, 0, 1200, 450 };
        const juce::Rectangle<int> lcd     { 250, 62, 560, 110 };
        const juce::Rectangle<int> freqKnob{ 990, 18, 188, 188 };
    }

    namespace standard
    {
        const juce::Rectangle<int> window  { 0, 0, 1200, 344 };
        const juce::Rectangle<int> lcd     { 270, 62, 520, 110 };
        const juce::Rectangle<int> freqKnob{ 990, 18, 188, 188 };
    }

    namespace vesk
    {
        const juce::Rectangle<int> window  { 0, 0, 723, 342 };
        const juce::Rectangle<int> lcd     { 250, 50, 236, 120 };
        const juce::Rectangle<int> freqKnob{ 540, 35, 150, 150 };
    }

    // What every panel has: brushed base, bevel, corner screws, maker's mark, LCD window and the
    // scale around the frequency knob.
    struct PanelFrame
    {
        juce::Rectangle<int> window;
        juce::int64 grainSeed;
        float screwInset, screwRadius;
        juce::Rectangle<float> logoArea;
        const char* edition;
        const char* strapline;
        juce::Rectangle<int> lcd;
        int bezel;
        juce::Rectangle<int> freqKnob;
    };

    // RGB without alpha: the panel is opaque and the PNG stays 8-bit RGB.
    juce::Image paintFrame (const PanelFrame& frame)
    {
        juce::Image image (juce::Image::RGB, frame.window.getWidth(), frame.window.getHeight(), true);
        juce::Graphics g (image);
        paintPanelBase (g, frame.window, frame.grainSeed);
        paintOuterBevel (g, frame.window);
        paintCornerScrews (g, frame.window, frame.screwInset, frame.screwRadius);
        paintLogo (g, frame.logoArea, frame.edition, frame.strapline);
        paintLcdWindow (g, frame.lcd, frame.bezel);
        paintKnobScale (g, frame.freqKnob, 11, 4);
        return image;
    }

    // The editors' section caption font (13 bold), so the rules break around the captions.
    void sectionRule (juce::Graphics& g, const juce::String& caption, float captionCentreX,
                      float left, float right, float y)
    {
        paintSectionRule (g, left, right, y, captionCentreX, captionWidth (caption, 13.0f, true));
    }

    void maker (juce::Graphics& g, juce::Rectangle<float> area)
    {
        auto font = panelFont (10.0f, true);
        font.setExtraKerningFactor (0.35f);
        paintEngravedText (g, "ORROWICK", area, font, juce::Justification::centredRight, palette::legend);
    }
}

juce::Image renderGarvoPanel()
{
    auto image = paintFrame ({ garvo::window, 0x4a6172766f, 16.0f, 6.0f, { 36.0f, 56.0f, 196.0f, 118.0f },
                               "GARVO", "DUAL FILTER  MORPH", garvo::lcd, 12, garvo::freqKnob });
    juce::Graphics g (image);

    paintGrille (g, { 846.0f, 78.0f, 112.0f, 80.0f }, 8);
    paintEngravedText (g, "FREQUENCY", { 1034.0f, 206.0f, 100.0f, 14.0f }, panelFont (9.0f, true),
                       juce::Justification::centred, palette::legend);

    // Control deck: y 226 to 392 holds the section captions (232) down to the lowest labels (382).
    paintRecess (g, { 16.0f, 226.0f, 1168.0f, 166.0f }, 6.0f, palette::deck);

    // Filter rows; the EQ-type grid of both filters has a box of its own (x 420 to 500).
    paintRecess (g, { 28.0f, 256.0f, 384.0f, 58.0f }, 4.0f, palette::strip);
    paintRecess (g, { 28.0f, 326.0f, 384.0f, 58.0f }, 4.0f, palette::strip);
    paintRecess (g, { 420.5f, 240.0f, 79.0f, 141.0f }, 4.0f, palette::strip);
    g.setColour (palette::print.withAlpha (0.6f));
    g.fillRect (424.0f, 309.0f, 72.0f, 1.0f);

    sectionRule (g, "[FILTERS]", 265.0f, 28.0f, 412.0f, 241.0f);
    sectionRule (g, "[LFO]", 585.0f, 502.0f, 680.0f, 241.0f);
    sectionRule (g, "[MORPH]", 805.0f, 738.0f, 893.0f, 241.0f);
    sectionRule (g, "[MASTER]", 1040.0f, 944.0f, 1168.0f, 241.0f);
    paintDivider (g, 709.5f, 236.0f, 384.0f);
    paintDivider (g, 917.5f, 236.0f, 384.0f);

    maker (g, { 980.0f, 404.0f, 170.0f, 16.0f });
    return image;
}

juce::Image renderStandardPanel()
{
    auto image = paintFrame ({ standard::window, 0x4a6f766173, 14.0f, 5.5f, { 36.0f, 56.0f, 200.0f, 118.0f },
                               "SERIES 2", "FILTER  ENVELOPE  MORPH", standard::lcd, 12, standard::freqKnob });
    juce::Graphics g (image);

    paintGrille (g, { 836.0f, 78.0f, 120.0f, 80.0f }, 8);

    // Control deck: lamps at 241, captions 253 to 267, knobs down to 305.
    paintRecess (g, { 16.0f, 230.0f, 1168.0f, 86.0f }, 6.0f, palette::deck);

    // Dividers between bypass, filters, envelope, LFO and master, kept below the caption strip.
    for (const auto x : { 103.0f, 414.5f, 727.0f, 935.0f })
        paintDivider (g, x, 270.0f, 308.0f);

    maker (g, { 980.0f, 320.0f, 170.0f, 16.0f });
    return image;
}

juce::Image renderVeskPanel()
{
    auto image = paintFrame ({ vesk::window, 0x4a7665736b, 13.0f, 5.0f, { 34.0f, 52.0f, 190.0f, 112.0f },
                               "VESK", "COMPACT FILTER", vesk::lcd, 10, vesk::freqKnob });
    juce::Graphics g (image);

    // Control deck: lamps at 240, controls 248 to 286, labels 288 to 302.
    paintRecess (g, { 14.0f, 226.0f, 695.0f, 86.0f }, 6.0f, palette::deck);

    // The row's columns are 60 pixels apart with centres at x = 168 + 60k: dividers between the
    // type buttons (0 to 3), the knobs (4 to 7) and the smoothing switch (8).
    for (const auto x : { 168.0f + 60.0f * 3.5f, 168.0f + 60.0f * 7.5f })
        paintDivider (g, x - 0.5f, 238.0f, 302.0f);

    maker (g, { 520.0f, 318.0f, 170.0f, 14.0f });
    return image;
}

} // namespace jovra::artwork
