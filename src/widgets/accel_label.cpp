/*
 * Draws a caption with its mnemonic underlined and emits Clicked for a left click or for Return,
 * Enter or Space. The widget keeps itself as large as its text: a new caption or font goes through
 * FitToText, which resizes it to sizeHint. A click spans two events, with pressed_ carrying the
 * state from press to release.
 */
#include "widgets/accel_label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "widgets/accel_label_accessible.h"

namespace youbi {

namespace {

constexpr int kMnemonicFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

}  // namespace

AccelLabel::AccelLabel(QWidget* parent) : QWidget(parent) {
    // A static local, so the factory is installed once, with the first label, however many follow.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(AccelLabelAccessibleFactory);
        return true;
    }();
    static_cast<void>(accessibleFactoryInstalled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void AccelLabel::SetCaption(const QString& caption) {
    // Compared before caption_ is overwritten; setting the same caption again announces no name
    // change to assistive tools.
    const bool changed = caption != caption_;
    caption_ = caption;
    FitToText();
    update();
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AccelLabel::Activate() {
    emit Clicked();
}

QSize AccelLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // Measured with the flags that paintEvent draws with, so the mnemonic's ampersand adds no
    // width. An empty caption gets the width of a space instead of collapsing to nothing.
    const int width = caption_.isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' '))
                                         : metrics.size(kMnemonicFlags, caption_).width();
    return {width, metrics.height()};
}

void AccelLabel::FitToText() {
    resize(sizeHint());
}

void AccelLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | kMnemonicFlags, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Only the Tab key gives a label the focus, so the frame is always wanted; some
        // styles draw it only after a focus change by key.
        option.state |= QStyle::State_KeyboardFocusChange;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void AccelLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, and the later left
    // release is then no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void AccelLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before pressed_ is cleared. Dragging off the label and releasing there gives no
    // click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit Clicked();
    }
}

void AccelLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The numeric keypad's Enter carries KeypadModifier, so that one is let through. With
            // any other modifier, as in Ctrl+Return, the key goes to the base class.
            if (event->modifiers() & ~Qt::KeypadModifier) {
                break;
            }
            event->accept();
            // A held key activates once; its repeats are accepted but do nothing, so they do not
            // travel on to the parent.
            if (!event->isAutoRepeat()) {
                Activate();
            }
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void AccelLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FitToText();
    }
    QWidget::changeEvent(event);
}

}  // namespace youbi
