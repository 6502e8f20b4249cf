/*
 * Wraps one Xlib connection to find windows, read their properties and position, and copy their
 * pixels into an Image that can be searched or saved. Open must succeed before windows are
 * queried, since those methods hand display_ straight to Xlib; SetResources and Close check for
 * null themselves. Open also installs a handler that swallows X errors, so a request about a
 * vanished window shows up as a failed return value instead of ending the test.
 */
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>

namespace youbi::e2e {
namespace {

// Windows come and go while the tests look at them; a vanished window is simply not found.
int IgnoreXErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would print the error and exit the process.
    return 0;
}

}  // namespace

// {166, 202, 240} gives "#A6CAF0". The -1 channels of a pixel outside the image print as FFFFFFFF
// each, 25 characters in all, which still fits the buffer.
std::string ToString(Rgb colour) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

Rgb Image::At(int x, int y) const {
    // Outside the image the answer is a colour no real pixel has, so callers may probe past the
    // edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {-1, -1, -1};
    }
    // Pixels lie row after row as 0xRRGGBB: 0xA6CAF0 splits into 166, 202 and 240.
    const std::uint32_t pixel = pixels_[y * width_ + x];
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

// The box encloses every pixel of exactly this colour, even when they are not connected: matches
// in columns 3 and 7 give a width of 5. The limits start inside out, so right is still -1 when
// nothing matched, and a default Box is returned.
Box Image::BoundsOf(Rgb colour) const {
    int left = width_;
    int top = height_;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

bool Image::Save(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Rgb c = At(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c.r),
                                          static_cast<unsigned char>(c.g),
                                          static_cast<unsigned char>(c.b)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    // fclose writes out what is still buffered, so its result can reveal a failed write.
    return std::fclose(file) == 0;
}

bool XClient::SetResources(const std::string& text) {
    if (display_ == nullptr) {
        return false;
    }
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    // Xlib queues requests; the sync makes the server process this one before a program on another
    // connection looks for the resources.
    XSync(display_, False);
    return true;
}

XClient::~XClient() {
    Close();
}

bool XClient::Open(const std::string& displayName) {
    Close();
    display_ = XOpenDisplay(displayName.c_str());
    if (display_ != nullptr) {
        // The handler applies to the whole process, not just to this connection.
        XSetErrorHandler(IgnoreXErrors);
    }
    return display_ != nullptr;
}

void XClient::Close() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}

std::string XClient::TextProperty(Window window, const char* name, const char* type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display_, name, False);
    const Atom wanted = XInternAtom(display_, type, False);
    std::string text;
    // The length counts 32-bit units, so at most 4096 bytes of the property are read.
    if (XGetWindowProperty(display_, window, property, 0, 1024, False, wanted, &actualType, &format,
                           &items, &remaining, &data) == Success &&
        data != nullptr) {
        // Text of another type or item size is not used, but its data is still freed below.
        if (actualType == wanted && format == 8) {
            text.assign(reinterpret_cast<const char*>(data), items);
        }
        XFree(data);
    }
    return text;
}

// Prefers the UTF-8 title and falls back to the older WM_NAME when that is missing or empty.
std::string XClient::TitleOf(Window window) {
    std::string title = TextProperty(window, "_NET_WM_NAME", "UTF8_STRING");
    if (title.empty()) {
        title = TextProperty(window, "WM_NAME", "STRING");
    }
    return title;
}

bool XClient::Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

// Looks only at direct children of the root, where top-level windows stay when no window manager
// reparents them. A window must be viewable and its title must match exactly; several may qualify.
std::vector<Window> XClient::WindowsNamed(const std::string& title) {
    std::vector<Window> found;
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (Viewable(children[i]) && TitleOf(children[i]) == title) {
            found.push_back(children[i]);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::optional<Box> XClient::Geometry(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, so the window's own (0, 0) is
    // translated to root coordinates instead.
    XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child);
    return Box{x, y, attributes.width, attributes.height};
}

pid_t XClient::ProcessOf(Window window) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1,
                           False, XA_CARDINAL, &actualType, &format, &items, &remaining,
                           &data) == Success &&
        data != nullptr) {
        if (format == 32 && items == 1) {
            // Xlib delivers format 32 items as longs, even where a long has 64 bits, hence the
            // cast to that type. A window without the property leaves pid at 0.
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

Image XClient::Grab(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.width <= 0) {
        return {};
    }
    XImage* picture = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // XGetImage fails for a window that is not viewable or reaches beyond the screen; with X
    // errors ignored, that arrives here as null and gives an empty image.
    if (picture == nullptr) {
        return {};
    }
    Image image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // The mask drops bits above the 24 colour bits, keeping the layout that At takes
            // apart.
            image.Set(x, y, static_cast<std::uint32_t>(XGetPixel(picture, x, y) & 0xffffff));
        }
    }
    XDestroyImage(picture);
    return image;
}

}  // namespace youbi::e2e
