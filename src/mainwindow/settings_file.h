// The settings file of the main window: read with QSettings (INI), written whole through the
// checked atomic writer, so that a failed write leaves the old file exactly as it was.
#pragma once

#include <QString>
#include <optional>

#include "mainwindow/setting_values.h"

namespace youbi {

// $XDG_CONFIG_HOME/youbi/youbi.conf (~/.config/youbi/youbi.conf), or the platform's own
// configuration folder; empty when there is none.
QString DefaultSettingsPath();

class SettingsFile {
  public:
    // An empty path stands for no configuration folder: nothing is read, every write fails.
    explicit SettingsFile(QString path);

    const QString& Path() const { return path_; }

    // The values the file holds, each missing, unreadable or wrong one from `defaults`. A file
    // that cannot be read at all gives `defaults`. Reading never writes or creates anything.
    SettingValues Read(const SettingValues& defaults, int maxPatternLength) const;

    // Writes the values named in `changed` over what the file holds at this moment (another
    // window may have written it since), the others as the file has them, or from `values`
    // where it has none. Creates the folder when needed. Returns the reason of a failure, the
    // file then being untouched, or nothing when the file was replaced.
    std::optional<QString> Write(const SettingValues& values, SettingSet changed,
                                 int maxPatternLength) const;

  private:
    QString path_;
};

}  // namespace youbi
