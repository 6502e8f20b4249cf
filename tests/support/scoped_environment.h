// Environment variables changed for one test and put back as they were afterwards, unset
// ones included, so that no test leaks its locale, zone or folders into the next.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace youbi::testing {

class ScopedEnvironment {
  public:
    explicit ScopedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Restore(); }

    // Puts every saved variable back; later calls do it again.
    void Restore() const {
        for (const auto& [name, value] : saved_) {
            Set(name.c_str(), value);
        }
    }

    // Sets a variable, or unsets it for nullopt.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace youbi::testing
