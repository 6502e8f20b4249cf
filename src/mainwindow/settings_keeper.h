// Keeps the main window's settings in their file while it runs: a change is written a moment
// later, so that a burst of typing is one write, and whatever is still waiting is written when
// the window closes. A file that cannot be written is reported once; the window keeps working
// with its values for the rest of the run.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "mainwindow/setting_values.h"
#include "mainwindow/settings_file.h"

namespace youbi {

class SettingsKeeper : public QObject {
    Q_OBJECT
  public:
    using ValuesFunction = std::function<SettingValues()>;
    using ReportFunction = std::function<void(const QString& message)>;

    // `values` reads the window's values at the moment of a write; `report` shows the one
    // message about a file that cannot be written.
    SettingsKeeper(std::shared_ptr<const SettingsFile> file, ValuesFunction values,
                   ReportFunction report, int maxPatternLength, int delayMilliseconds = 500,
                   QObject* parent = nullptr);
    // Writes what is still waiting, without a message.
    ~SettingsKeeper() override;

    void Changed(Setting setting);
    // Writes what is waiting now; false when that write failed.
    bool Flush();
    bool Waiting() const { return changed_.any(); }

  private:
    bool Write(bool mayReport);

    std::shared_ptr<const SettingsFile> file_;
    ValuesFunction values_;
    ReportFunction report_;
    int maxPatternLength_;
    QTimer timer_;
    SettingSet changed_;
    bool reported_ = false;
};

// The message for a file that cannot be written, with the system's reason.
QString SettingsNotSavedMessage(const QString& reason);

}  // namespace youbi
