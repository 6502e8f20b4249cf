#include "settings/settings_file.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files/atomic_file.h"
#include "platform/files/file_lock.h"
#include "platform/files/file_read.h"
#include "settings/settings_ini.h"
#include "settings/settings_path.h"

namespace youbi {
namespace {

std::filesystem::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::u8path(path);
#else
    return std::filesystem::path(path);
#endif
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

SettingValues SettingsFile::Read(const SettingValues& defaults) const {
    if (path_.empty()) {
        return defaults;
    }
    const FileRead file = ReadRegularFile(path_);
    if (file.outcome != FileRead::Outcome::Read) {
        return defaults;
    }
    return ReadSettingValues(file.bytes, defaults);
}

SettingsWrite SettingsFile::Write(const SettingValues& values, SettingSet changed,
                                  std::chrono::milliseconds lockWait) const {
    using Outcome = SettingsWrite::Outcome;
    if (path_.empty()) {
        return {Outcome::Failed, NoSettingsFolderReason()};
    }
    const std::string folder = SettingsFolderOf(path_);
    std::error_code error;
    std::filesystem::create_directories(FileSystemPath(folder), error);
    if (error) {
        return {Outcome::Failed, folder + ": " + error.message()};
    }
    const FileLock lock(path_ + ".lock", lockWait);
    if (lock.Get() == FileLock::State::Busy) {
        return {Outcome::Busy, {}};
    }
    // Without a lock file (a folder that cannot be written) the write below fails and says
    // why; where the system has no locking the file is still replaced whole.
    const FileRead current = ReadRegularFile(path_);
    if (current.outcome == FileRead::Outcome::Failed) {
        // What the file holds must not be lost: it is never replaced unread.
        return {Outcome::Failed, path_ + ": " + current.reason};
    }
    // A value the file lacks is kept as this window has it.
    const SettingValues base = current.outcome == FileRead::Outcome::Read
                                   ? ReadSettingValues(current.bytes, values)
                                   : values;
    try {
        WriteFileAtomically(path_, SettingsIniText(Merged(base, values, changed)));
    } catch (const FileWriteError& failure) {
        return {Outcome::Failed, path_ + ": " + failure.Reason()};
    }
    return {Outcome::Written, {}};
}

}  // namespace youbi
