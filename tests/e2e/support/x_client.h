// What the tests ask the X server directly: which top-level windows exist, where they are,
// and what is on the screen.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace youbi::e2e {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

std::string ToString(Rgb colour);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// A picture of a window or of the whole screen, 0xRRGGBB per pixel.
class Image {
  public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    // Outside the picture: (-1, -1, -1), a colour no pixel has.
    Rgb At(int x, int y) const;
    void Set(int x, int y, std::uint32_t pixel) { pixels_[y * width_ + x] = pixel; }

    // The smallest box holding every pixel of exactly this colour (empty when none has it).
    Box BoundsOf(Rgb colour) const;
    template <typename Predicate>
    int Count(const Box& box, Predicate predicate) const {
        int found = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                if (x >= 0 && y >= 0 && x < width_ && y < height_ && predicate(At(x, y))) {
                    ++found;
                }
            }
        }
        return found;
    }

    // Binary PPM: every viewer reads it and it needs no library.
    bool Save(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

class XClient {
  public:
    XClient() = default;
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    ~XClient();

    bool Open(const std::string& displayName);
    void Close();

    // Viewable top-level windows whose _NET_WM_NAME (or WM_NAME) is exactly this title.
    std::vector<Window> WindowsNamed(const std::string& title);
    std::string TitleOf(Window window);
    bool Viewable(Window window);
    // Position on the screen and size of the window's own area.
    std::optional<Box> Geometry(Window window);
    // _NET_WM_PID of the window, 0 when it has none.
    pid_t ProcessOf(Window window);

    // The screen's X resources (RESOURCE_MANAGER of the root window), as xrdb sets them.
    bool SetResources(const std::string& text);

    Image Grab(Window window);
    Image GrabScreen() { return Grab(DefaultRootWindow(display_)); }

  private:
    std::string TextProperty(Window window, const char* name, const char* type);

    Display* display_ = nullptr;
};

}  // namespace youbi::e2e
