// The title bar a fixed-size window (the main window, the information window) draws for itself
// where the toolkit's own would offer a maximise button (see title_bar_rules.h): the window's icon
// and title, a minimise and a close button. Pressing the bar anywhere else moves the window, as the
// compositor allows.
#pragma once

#include <QWidget>

#include "widgets/title_bar_rules.h"

namespace youbi {

class ClientTitleBar : public QWidget {
    Q_OBJECT
  public:
    explicit ClientTitleBar(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    TitleBarLayout layout_;
    TitleBarPart pressed_ = TitleBarPart::Nothing;
};

// True where this run's windows of fixed size draw their own title bar.
bool UsesOwnTitleBar();

// Makes a window of fixed size with absolutely placed children frameless and puts the bar on
// top of it: the window grows by the bar's height and every child moves down by as much, so
// the client area below the bar is laid out exactly as before. Call it once the window has
// its final fixed size and before it is first shown.
void AttachOwnTitleBar(QWidget* window);

}  // namespace youbi
