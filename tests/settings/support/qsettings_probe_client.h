// Running the settings reader and writer of earlier versions (support/qsettings_probe.cpp)
// from a test: the values it reads from files, and files it writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/setting_values.h"

namespace youbi::testing {

// What QSettings and the window's old rules made of each file, in order.
std::vector<SettingValues> ReadWithQSettings(const std::vector<std::string>& files);

// Has QSettings write the given values (key, UTF-8 text) to `file`.
bool WriteWithQSettings(const std::string& file,
                        const std::vector<std::pair<std::string, std::string>>& values);

}  // namespace youbi::testing
