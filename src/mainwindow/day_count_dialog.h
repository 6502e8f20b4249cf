// The dialog "日数計算" that Ctrl+D opens over the main window: an entry for a second date or
// an offset (or a birth date in the age mode) and the answer's rows, each value a button that
// copies it. The core answers at every change of the entry; Enter moves the calendar to the
// answer's date. Window-modal, not blocking; it deletes itself when it closes.
#pragma once

#include <QDialog>
#include <vector>

#include "forms/main_form_core.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace youbi {

class DayCountDialog : public QDialog {
    Q_OBJECT
  public:
    DayCountDialog(QWidget* owner, TMainFormCore& core);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Answer();
    DayCountMode Mode() const;

    TMainFormCore& core_;
    QLineEdit* input_;
    QCheckBox* ageMode_;
    QLabel* problem_;
    QGridLayout* rows_;
    std::vector<QWidget*> rowWidgets_;
};

}  // namespace youbi
