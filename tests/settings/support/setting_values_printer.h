// Shows setting values in a failed test's message: each pattern with its control and
// non-ASCII bytes escaped, each switch as on or off.
#pragma once

#include <cstdio>
#include <ostream>

#include "settings/setting_values.h"

namespace youbi {

inline void PrintTo(const SettingValues& values, std::ostream* out) {
    for (const SettingDeclaration& row : kSettingTable) {
        *out << "\n  " << row.name << " ";
        if (row.kind == SettingKind::Switch) {
            *out << (values.On(row.setting) ? "on" : "off");
            continue;
        }
        const std::string& text = values.Text(row.setting);
        *out << "(" << text.size() << " bytes) [";
        for (std::size_t i = 0; i < text.size() && i < 120; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c >= 0x7f) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
                *out << escaped;
            } else {
                *out << text[i];
            }
        }
        *out << (text.size() > 120 ? "...]" : "]");
    }
}

}  // namespace youbi
