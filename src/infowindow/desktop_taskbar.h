// Takes a top-level window out of the desktop's task bar for as long as the object lives.
//
// Qt has no task-bar switch of its own; a tool window gets no task-bar entry on Windows
// (WS_EX_TOOLWINDOW) nor on X11 (_NET_WM_WINDOW_TYPE_UTILITY), so the window becomes one and
// is shown again where it stood. On destruction its flags, geometry, state, visibility,
// activation and focus are put back as they were. A Wayland compositor offers clients no
// such switch: there a tool window is an ordinary top-level window, and making one anew only
// makes the compositor place it somewhere else, so the window is left alone.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace youbi {

class HiddenTaskbarEntry {
  public:
    explicit HiddenTaskbarEntry(QWidget* window);
    ~HiddenTaskbarEntry();
    HiddenTaskbarEntry(const HiddenTaskbarEntry&) = delete;
    HiddenTaskbarEntry& operator=(const HiddenTaskbarEntry&) = delete;

  private:
    void Apply(Qt::WindowFlags flags);

    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    Qt::WindowFlags flags_;
    Qt::WindowStates state_;
    QRect geometry_;
    bool visible_ = false;
    bool active_ = false;
    bool changed_ = false;
};

}  // namespace youbi
