#include "VeskBackground.h"

#include "ui/EditorBackground.h"

// The build embeds the artwork only when resources/VeskBackground.png exists.
#if __has_include("BinaryData.h")
    #include "BinaryData.h"
    #define JOVRA_VESK_HAS_ARTWORK 1
#else
    #define JOVRA_VESK_HAS_ARTWORK 0
#endif

namespace jovra
{

juce::Image loadVeskBackground()
{
#if JOVRA_VESK_HAS_ARTWORK
    return loadEmbeddedImage (BinaryData::VeskBackground_png, BinaryData::VeskBackground_pngSize);
#else
    return {};
#endif
}

} // namespace jovra
