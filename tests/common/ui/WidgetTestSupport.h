#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace jovra::test
{

/** Counts the repaint requests a component makes, with no window or display.

    JUCE forwards every repaint of a visible component to its cached image first; this one
    counts and swallows them, and paints the component itself when a snapshot is taken.
    The component owns it (see watchRepaints).
*/
class RepaintCounter final : public juce::CachedComponentImage
{
public:
    explicit RepaintCounter (juce::Component& componentToWatch) : component (componentToWatch) {}

    void paint (juce::Graphics& g) override { component.paint (g); }
    bool invalidateAll() override { ++count; return false; }
    bool invalidate (const juce::Rectangle<int>&) override { ++count; return false; }
    void releaseResources() override {}

    int count = 0;

private:
    juce::Component& component;
};

/** Attaches a counter, owned by the component from then on; repaints count only while visible. */
inline RepaintCounter& watchRepaints (juce::Component& component)
{
    auto counter = std::make_unique<RepaintCounter> (component);
    auto& watched = *counter;
    component.setVisible (true);
    component.setCachedComponentImage (counter.release());
    watched.count = 0; // attaching requests a repaint itself
    return watched;
}

inline juce::MouseEvent makeMouseEvent (juce::Component& component, juce::Point<float> position,
                                        juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             position,
             modifiers,
             juce::MouseInputSource::defaultPressure,
             juce::MouseInputSource::defaultOrientation,
             juce::MouseInputSource::defaultRotation,
             juce::MouseInputSource::defaultTiltX,
             juce::MouseInputSource::defaultTiltY,
             &component,
             &component,
             now,
             position,
             now,
             1,
             false };
}

inline void click (juce::Component& component, juce::Point<float> position)
{
    component.mouseDown (makeMouseEvent (component, position));
    component.mouseUp (makeMouseEvent (component, position));
}

inline juce::Image snapshot (juce::Component& component, float scale = 1.0f)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

inline std::uint32_t pixel (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB();
}

/** A child's centre pixel in its parent's coordinates: a lamp's dot is opaque there, past its
    glow and highlight. */
inline juce::Point<int> centrePixelOf (const juce::Component& component)
{
    const auto b = component.getBounds();
    return { b.getX() + b.getWidth() / 2, b.getY() + b.getHeight() / 2 };
}

inline bool sameImages (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (pixel (a, x, y) != pixel (b, x, y))
                return false;

    return true;
}

/** Writes a picture into the build tree's snapshot folder so a person can look at it. */
inline void saveSnapshot (const juce::Image& image, const juce::String& name)
{
#ifdef JOVRA_SNAPSHOT_DIR
    const juce::File file = juce::File (JOVRA_SNAPSHOT_DIR).getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk()) << file.getFullPathName();
    juce::PNGImageFormat png;
    ASSERT_TRUE (png.writeImageToStream (image, stream));
#else
    juce::ignoreUnused (image, name);
#endif
}

} // namespace jovra::test
