// The five patterns the configuration page starts with, Edit1 to Edit5, in that order.
#pragma once

#include <string_view>

namespace youbi {

inline constexpr std::string_view kDefaultPatterns[5] = {
    "yyyy'/'mm'/'dd'('aaa')'",
    "'<p id=\"d'yyyymmdd'\">'yyyy/mm/dd(aaa)'<ul>'",
    "dddddd",
    "ggee'年'mmmmd'日'(dddd)",
    "ge'.'m'.'d(aaa)",
};

}  // namespace youbi
