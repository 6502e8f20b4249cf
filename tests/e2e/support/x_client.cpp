#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>

namespace youbi::e2e {
namespace {

// Windows come and go while the tests look at them; a vanished window is simply not found.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::string toString(Rgb colour) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

Rgb Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return {-1, -1, -1};
    }
    const std::uint32_t pixel = m_pixels[y * m_width + x];
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

Box Image::boundsOf(Rgb colour) const {
    int left = m_width;
    int top = m_height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y) == colour) {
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

bool Image::save(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = at(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c.r),
                                          static_cast<unsigned char>(c.g),
                                          static_cast<unsigned char>(c.b)};
            std::fwrite(rgb, 1, 3, file);
        }
    }
    return std::fclose(file) == 0;
}

XClient::~XClient() {
    close();
}

bool XClient::open(const std::string& displayName) {
    close();
    m_display = XOpenDisplay(displayName.c_str());
    if (m_display != nullptr) {
        XSetErrorHandler(ignoreXErrors);
    }
    return m_display != nullptr;
}

void XClient::close() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

std::string XClient::textProperty(Window window, const char* name, const char* type) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(m_display, name, False);
    const Atom wanted = XInternAtom(m_display, type, False);
    std::string text;
    if (XGetWindowProperty(m_display, window, property, 0, 1024, False, wanted, &actualType,
                           &format, &items, &remaining, &data) == Success &&
        data != nullptr) {
        if (actualType == wanted && format == 8) {
            text.assign(reinterpret_cast<const char*>(data), items);
        }
        XFree(data);
    }
    return text;
}

std::string XClient::titleOf(Window window) {
    std::string title = textProperty(window, "_NET_WM_NAME", "UTF8_STRING");
    if (title.empty()) {
        title = textProperty(window, "WM_NAME", "STRING");
    }
    return title;
}

bool XClient::viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

std::vector<Window> XClient::windowsNamed(const std::string& title) {
    std::vector<Window> found;
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return found;
    }
    for (unsigned i = 0; i < count; ++i) {
        if (viewable(children[i]) && titleOf(children[i]) == title) {
            found.push_back(children[i]);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::optional<Box> XClient::geometry(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes)) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(m_display, window, attributes.root, 0, 0, &x, &y, &child);
    return Box{x, y, attributes.width, attributes.height};
}

pid_t XClient::processOf(Window window) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1,
                           False, XA_CARDINAL, &actualType, &format, &items, &remaining,
                           &data) == Success &&
        data != nullptr) {
        if (format == 32 && items == 1) {
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        }
        XFree(data);
    }
    return pid;
}

Image XClient::grab(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.width <= 0) {
        return {};
    }
    XImage* picture = XGetImage(m_display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (picture == nullptr) {
        return {};
    }
    Image image(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            image.set(x, y, static_cast<std::uint32_t>(XGetPixel(picture, x, y) & 0xffffff));
        }
    }
    XDestroyImage(picture);
    return image;
}

}  // namespace youbi::e2e
