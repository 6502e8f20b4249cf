/*
 * Builds the day count dialog and keeps its answer in step with the entry. Each change of the text
 * or the age mode runs Answer, which asks the core and rebuilds the result rows from nothing;
 * Enter in the entry hands the same text and mode to the core for acceptance.
 */
#include "mainwindow/day_count_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace youbi {

DayCountDialog::DayCountDialog(QWidget* owner, TMainFormCore& core) : QDialog(owner), core_(core) {
    setObjectName(QStringLiteral("DayCount"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("日数計算"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(
        QStringLiteral("日付、または日数（90、-7、3営業日後、2週間後、1か月後、1年後）:"), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("DayCountInput"));
    input_->setAccessibleName(QStringLiteral("日付または日数"));
    prompt->setBuddy(input_);
    layout->addWidget(input_);
    ageMode_ = new QCheckBox(QStringLiteral("年齢（生年月日を入力）"), this);
    ageMode_->setObjectName(QStringLiteral("DayCountAgeMode"));
    layout->addWidget(ageMode_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("DayCountProblem"));
    problem_->setWordWrap(true);
    layout->addWidget(problem_);
    rows_ = new QGridLayout;
    layout->addLayout(rows_);
    auto* hint = new QLabel(QStringLiteral("値をクリックするとコピー、Enterでその日へ移動"), this);
    layout->addWidget(hint);
    connect(input_, &QLineEdit::textChanged, this, [this] { Answer(); });
    connect(ageMode_, &QCheckBox::toggled, this, [this] { Answer(); });
    // Needs problem_ and rows_ in place, and runs before open() so that the dialog first appears
    // with the answer to an empty entry.
    Answer();
    open();
    input_->setFocus(Qt::OtherFocusReason);
}

DayCountMode DayCountDialog::Mode() const {
    return ageMode_->isChecked() ? DayCountMode::Age : DayCountMode::Count;
}

void DayCountDialog::Answer() {
    // Deleting a widget also takes it out of the grid layout, so the new rows can start again at
    // index 0.
    for (QWidget* widget : rowWidgets_) {
        delete widget;
    }
    rowWidgets_.clear();
    const DayCountAnswer answer = core_.DayCount(input_->text().toStdString(), Mode());
    problem_->setText(QString::fromStdString(answer.problem));
    problem_->setVisible(!answer.problem.empty());
    int index = 0;
    for (const DayCountRow& row : answer.rows) {
        auto* label = new QLabel(QString::fromStdString(row.label), this);
        auto* value = new QPushButton(QString::fromStdString(row.shown), this);
        value->setObjectName(QStringLiteral("DayCountValue%1").arg(index));
        value->setFlat(true);
        // Push buttons in a dialog are auto-default otherwise, and Enter could then press a value
        // button.
        value->setAutoDefault(false);
        value->setAccessibleName(QString::fromStdString(row.label + " " + row.shown));
        value->setToolTip(QStringLiteral("クリックでコピー"));
        // The handler outlives the local answer, so it holds its own copy of the text.
        const std::string copy = row.copy;
        connect(value, &QPushButton::clicked, this, [this, copy] { core_.DayCountCopied(copy); });
        rows_->addWidget(label, index, 0);
        rows_->addWidget(value, index, 1, Qt::AlignLeft);
        rowWidgets_.push_back(label);
        rowWidgets_.push_back(value);
        ++index;
    }
    adjustSize();
}

// QLineEdit passes Enter on to its parent, which brings it here. The key is consumed even when the
// core refuses the text: the dialog stays open and QDialog's default button handling does not run.
void DayCountDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        focusWidget() == input_) {
        if (core_.DayCountAccepted(input_->text().toStdString(), Mode())) {
            close();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace youbi
