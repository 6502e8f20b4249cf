// The eras that a date text may name, as the locale layer reads them from the system: the
// date-text parser asks the list only when a text names an era.
#pragma once

#include <span>
#include <string>

namespace youbi {

struct NamedEra {
    std::string name;     // UTF-8, "令和"
    std::string initial;  // "R"; empty for an era without a Latin initial
    int firstYear = 0;    // the Gregorian year of the era's first year (元年)
};

class EraList {
  public:
    virtual ~EraList() = default;
    virtual std::span<const NamedEra> Eras() const = 0;
};

}  // namespace youbi
