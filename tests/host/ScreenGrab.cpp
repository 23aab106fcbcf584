/*
 * Connects to the X server named by DISPLAY and copies a rectangle of its root window row by row;
 * a failed connection or capture gives an empty vector.
 */
#include "ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace host
{

namespace
{
int ignoreError (Display*, XErrorEvent*) { return 0; }
} // namespace

void ignoreXErrors() { XSetErrorHandler (ignoreError); }

std::vector<std::uint32_t> grabScreen (int x, int y, int width, int height)
{
    std::vector<std::uint32_t> pixels;
    Display* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return pixels;

    XSync (display, False);
    if (XImage* image = XGetImage (display, DefaultRootWindow (display), x, y, (unsigned) width, (unsigned) height,
                                   AllPlanes, ZPixmap))
    {
        pixels.reserve ((size_t) (width * height));
        // XGetPixel hides the image's byte order; the mask and the OR force full alpha, so
        // 0x00123456 becomes 0xff123456.
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                pixels.push_back (0xff000000u | (std::uint32_t) (XGetPixel (image, col, row) & 0xffffffu));
        XDestroyImage (image);
    }
    XCloseDisplay (display);
    return pixels;
}

} // namespace host
