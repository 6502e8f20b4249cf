#include "mainwindow/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/atomic_file.h"
#include "mainwindow/settings_ini.h"

namespace youbi {
namespace {

// The bytes the atomic writer takes: the file system's own on POSIX, UTF-8 on Windows.
std::string WriterPath(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// Another window holds the lock for one write, a few milliseconds, or longer while a busy disk
// flushes; a lock left by a window that crashed is seen as such at once.
constexpr int kLockWaitMilliseconds = 10000;

// QSettings keeps a file it has read and reads it again only when its size or its time of
// change (to the millisecond) differs, and the file system's clock may tick more coarsely than
// one write follows another. Each new file therefore gets a time after the one it replaces, so
// that no later file can pass for one read before.
class ChangeTimeKeeper {
  public:
    explicit ChangeTimeKeeper(const QString& path) : path_(path.toStdU16String()) {
        std::error_code error;
        time_ = std::filesystem::last_write_time(path_, error);
        known_ = !error;
    }
    void AfterReplace() const {
        std::error_code error;
        const auto now = std::filesystem::last_write_time(path_, error);
        using std::chrono::milliseconds;
        if (known_ && !error &&
            std::chrono::floor<milliseconds>(now) <= std::chrono::floor<milliseconds>(time_)) {
            std::filesystem::last_write_time(
                path_, std::chrono::floor<milliseconds>(time_) + milliseconds(1), error);
        }
    }

  private:
    std::filesystem::path path_;
    std::filesystem::file_time_type time_;
    bool known_ = false;
};

}  // namespace

QString DefaultSettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without a home folder there is no configuration folder, and no file to keep.
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QStringLiteral("/youbi/youbi.conf");
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

SettingValues SettingsFile::Read(const SettingValues& defaults, int maxPatternLength) const {
    if (path_.isEmpty() || !QFileInfo(path_).isFile()) {
        return defaults;
    }
    const QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError) {
        return defaults;
    }
    return ReadSettingValues(settings, defaults, maxPatternLength);
}

std::optional<QString> SettingsFile::Write(const SettingValues& values, SettingSet changed,
                                           int maxPatternLength) const {
    if (path_.isEmpty()) {
        return QStringLiteral("no configuration folder: neither XDG_CONFIG_HOME nor HOME is set");
    }
    const QString folder = QFileInfo(path_).absolutePath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error) {
        return QDir::toNativeSeparators(folder) + QStringLiteral(": ") +
               QString::fromLocal8Bit(error.message());
    }
    // Two windows may write at once: each reads the file and writes it back under the lock,
    // so that neither loses what the other changed. Without the lock (another window hangs
    // on to it) the write still replaces the file whole.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMilliseconds);
    const SettingValues current = Merged(Read(values, maxPatternLength), values, changed);
    const ChangeTimeKeeper changeTime(path_);
    try {
        WriteFileAtomically(WriterPath(path_), SettingsIniText(current).toStdString());
    } catch (const FileWriteError& failure) {
        return QDir::toNativeSeparators(path_) + QStringLiteral(": ") +
               QString::fromLocal8Bit(failure.Reason());
    }
    changeTime.AfterReplace();
    return std::nullopt;
}

}  // namespace youbi
