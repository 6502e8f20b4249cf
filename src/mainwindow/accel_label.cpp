/*
 * Draws a one-line caption with its mnemonic underlined and reports left clicks on it. Caption and
 * font changes both resize the widget to the text, so the clickable area follows the caption.
 */
#include "mainwindow/accel_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace youbi {

namespace {

// Measuring and painting share these flags; otherwise a mnemonic's "&" would count towards the
// width though it is not drawn.
constexpr int MnemonicFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

}  // namespace

AccelLabel::AccelLabel(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AccelLabel::setCaption(const QString& caption) {
    FCaption = caption;
    FitToText();
    update();
}

QSize AccelLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // The width of a space keeps an empty caption from shrinking the widget to nothing.
    const int width = FCaption.isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' '))
                                         : metrics.size(MnemonicFlags, FCaption).width();
    return {width, metrics.height()};
}

void AccelLabel::FitToText() {
    resize(sizeHint());
}

void AccelLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | MnemonicFlags, FCaption);
}

void AccelLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void AccelLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}

void AccelLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        FitToText();
    }
    QWidget::changeEvent(event);
}

}  // namespace youbi
