/*
 * Gathers marks for changed settings and writes them in one go when the single-shot timer runs
 * out, on Flush() or at destruction. Each of these ends in Write(), which asks the owner for the
 * values at that moment and clears the marks only after success.
 */
#include "mainwindow/settings_keeper.h"

#include <utility>

namespace youbi {

SettingsKeeper::SettingsKeeper(std::shared_ptr<const SettingsFile> file, ValuesFunction values,
                               ReportFunction report, int maxPatternLength, int delayMilliseconds,
                               QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      values_(std::move(values)),
      report_(std::move(report)),
      maxPatternLength_(maxPatternLength) {
    timer_.setSingleShot(true);
    timer_.setInterval(delayMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { Write(true); });
}

SettingsKeeper::~SettingsKeeper() {
    // values_ is called once more here, so whatever it reads must still exist when the keeper is
    // destroyed.
    if (Waiting()) {
        Write(false);
    }
}

void SettingsKeeper::Changed(Setting setting) {
    Mark(changed_, setting);
    // Every change starts the wait again: the write follows the end of a burst.
    timer_.start();
}

bool SettingsKeeper::Flush() {
    timer_.stop();
    return !Waiting() || Write(true);
}

bool SettingsKeeper::Write(bool mayReport) {
    timer_.stop();
    const std::optional<QString> failure = file_->Write(values_(), changed_, maxPatternLength_);
    if (!failure) {
        changed_.reset();
        return true;
    }
    // The changes stay waiting: the next change or the close tries again, silently.
    if (mayReport && !reported_) {
        // Set before report_ runs: if the report spins an event loop and another write fails
        // meanwhile, no second message appears.
        reported_ = true;
        if (report_) {
            report_(SettingsNotSavedMessage(*failure));
        }
    }
    return false;
}

QString SettingsNotSavedMessage(const QString& reason) {
    return QStringLiteral("設定を保存できません。変更はこのウィンドウを閉じるまで有効です。\n\n") +
           reason;
}

}  // namespace youbi
