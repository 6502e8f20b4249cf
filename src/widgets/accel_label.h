// A one-line label that draws "&" as a mnemonic prefix (the next character underlined, "&&"
// as one "&") but keeps its caption exactly as it was set, so what is copied from it is
// what the program produced, not what is drawn. Its size follows the drawn text, the
// height included, so the mnemonic underline below the baseline stays inside the label.
// It takes the keyboard focus from the Tab key (not from the mouse, so a click leaves the
// focus where it was); Enter or Space then acts as a click.
#pragma once

#include <QString>
#include <QWidget>

namespace youbi {

class AccelLabel : public QWidget {
    Q_OBJECT
    // Set by the form file.
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
  public:
    explicit AccelLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    // Redraws and resizes the label to the drawn text; an empty caption is one blank wide
    // and one line high.
    void SetCaption(const QString& caption);

    QSize sizeHint() const override;

    // What a click does: emits clicked(). Keys and assistive technology come here.
    void Activate();

  signals:
    // The left button pressed and released over the label.
    void Clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FitToText();

    QString caption_;
    bool pressed_ = false;
};

}  // namespace youbi
