#pragma once

#include <cstdint>
#include <vector>

// X11 access for the hosted-editor tests, kept apart from JUCE's headers (Xlib's macros clash).
namespace host
{
/** Installs an X error handler that ignores errors: a bare Xvfb without a window manager
    answers some of JUCE's requests with errors that Xlib's default handler would exit on. */
void ignoreXErrors();

/** Reads a rectangle of the root window as 0xAARRGGBB pixels (empty when no display). */
std::vector<std::uint32_t> grabScreen (int x, int y, int width, int height);
} // namespace host
