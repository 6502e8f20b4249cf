/*
 * Paints a title bar as a child of its window and turns presses on it into moving, minimising or
 * closing that window. AttachOwnTitleBar() makes room, drops the system frame and creates the bar;
 * a resize computes the layout that painting and hit testing both read. An event filter on the
 * window repaints the bar when title, icon or activation changes. Moving starts on the press,
 * while a button acts on release and only if the press began on the same button.
 */
#include "widgets/client_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace youbi {

namespace {

QRect ToQRect(const BarRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

ClientTitleBar::ClientTitleBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ClientTitleBar"));
    // The paint handler fills the whole rectangle first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The bar is the desktop's frame, not the window's content: it takes the application's
    // colours and font, whatever the window chose for itself (the information window is
    // white, the main window has its own font).
    setPalette(QApplication::palette());
    setFont(QApplication::font());
    // Title and icon changes are delivered to the window, so the bar has to watch the window's
    // events to learn of them.
    window->installEventFilter(this);
}

bool ClientTitleBar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void ClientTitleBar::resizeEvent(QResizeEvent* event) {
    layout_ = LayOutTitleBar(width(), height());
    QWidget::resizeEvent(event);
}

void ClientTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool active = window()->isActiveWindow();
    painter.fillRect(rect(), colours.color(QPalette::Window));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    const QIcon icon = window()->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, ToQRect(layout_.icon));
    }
    const QColor ink =
        colours.color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText);
    painter.setPen(ink);
    const QRect title = ToQRect(layout_.title);
    // A title wider than its area ends in an ellipsis instead of running on under the buttons.
    const QString caption =
        fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, title.width());
    painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine, caption);

    QPen pen(ink, 2);
    painter.setPen(pen);
    // The stroke keeps 4 pixels away from each edge of the button: one 20 pixels wide gets a line
    // across 12.
    const QRect minimise = ToQRect(layout_.minimise).adjusted(4, 4, -4, -4);
    painter.drawLine(minimise.left(), minimise.bottom(), minimise.right(), minimise.bottom());
    const QRect close = ToQRect(layout_.close).adjusted(4, 4, -4, -4);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawLine(close.topLeft(), close.bottomRight());
    painter.drawLine(close.topRight(), close.bottomLeft());
}

void ClientTitleBar::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        // Another button cancels a press in progress: after a right press, letting go of the left
        // button on Close no longer closes the window.
        pressed_ = TitleBarPart::Nothing;
        return;
    }
    const QPoint at = event->position().toPoint();
    pressed_ = TitleBarPartAt(layout_, at.x(), at.y());
    if (pressed_ == TitleBarPart::Icon || pressed_ == TitleBarPart::Title ||
        pressed_ == TitleBarPart::Nothing) {
        // No button stays armed during a move, as the window system may take the pointer over and
        // keep the release.
        pressed_ = TitleBarPart::Nothing;
        if (QWindow* handle = window()->windowHandle()) {
            handle->startSystemMove();
        }
    }
}

void ClientTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    const TitleBarPart released = TitleBarPartAt(layout_, at.x(), at.y());
    const TitleBarPart pressed = pressed_;
    // Reset before acting, so whatever close() sets off finds no press pending.
    pressed_ = TitleBarPart::Nothing;
    // Pressing on Close and sliding to Minimise before letting go does neither.
    if (event->button() != Qt::LeftButton || released != pressed) {
        return;
    }
    if (pressed == TitleBarPart::Close) {
        window()->close();
    } else if (pressed == TitleBarPart::Minimise) {
        window()->showMinimized();
    }
}

bool UsesOwnTitleBar() {
    // Needs a running QGuiApplication, without which the platform name is empty. The variable
    // counts as soon as it is set, even to an empty value.
    return WantsOwnTitleBar(QGuiApplication::platformName().toStdString(),
                            qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
}

void AttachOwnTitleBar(QWidget* window) {
    const QSize client = window->size();
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own, such as a dialog, is not placed inside this client
        // area and stays where it is.
        if (!child->isWindow()) {
            child->move(child->pos() + QPoint(0, kTitleBarHeight));
        }
    }
    // Only the window's type stays: Qt drops the frameless hint again as long as the flags
    // still ask for a close button of the toolkit's decoration.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    window->setFixedSize(client.width(), client.height() + kTitleBarHeight);
    // Created after the loop above, so the bar is not pushed down with the other children; the
    // window owns it as its parent.
    auto* bar = new ClientTitleBar(window);
    bar->setGeometry(0, 0, client.width(), kTitleBarHeight);
}

}  // namespace youbi
