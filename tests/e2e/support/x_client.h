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

std::string toString(Rgb colour);

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// A picture of a window or of the whole screen, 0xRRGGBB per pixel.
class Image {
  public:
    Image() = default;
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    // Outside the picture: (-1, -1, -1), a colour no pixel has.
    Rgb at(int x, int y) const;
    void set(int x, int y, std::uint32_t pixel) { m_pixels[y * m_width + x] = pixel; }

    // The smallest box holding every pixel of exactly this colour (empty when none has it).
    Box boundsOf(Rgb colour) const;
    template <typename Predicate>
    int count(const Box& box, Predicate predicate) const {
        int found = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                if (x >= 0 && y >= 0 && x < m_width && y < m_height && predicate(at(x, y))) {
                    ++found;
                }
            }
        }
        return found;
    }

    // Binary PPM: every viewer reads it and it needs no library.
    bool save(const std::string& path) const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

class XClient {
  public:
    XClient() = default;
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    ~XClient();

    bool open(const std::string& displayName);
    void close();

    // Viewable top-level windows whose _NET_WM_NAME (or WM_NAME) is exactly this title.
    std::vector<Window> windowsNamed(const std::string& title);
    std::string titleOf(Window window);
    bool viewable(Window window);
    // Position on the screen and size of the window's own area.
    std::optional<Box> geometry(Window window);
    // _NET_WM_PID of the window, 0 when it has none.
    pid_t processOf(Window window);

    Image grab(Window window);
    Image grabScreen() { return grab(DefaultRootWindow(m_display)); }

  private:
    std::string textProperty(Window window, const char* name, const char* type);

    Display* m_display = nullptr;
};

}  // namespace youbi::e2e
