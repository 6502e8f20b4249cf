/*
 * Makes a uniquely named directory under /tmp on construction and removes it on destruction,
 * ignoring errors; if creation fails, the path stays empty and nothing is removed.
 */
#include "runtime_folder.h"

#include <stdlib.h>

#include <filesystem>

namespace youbi::e2e {

RuntimeFolder::RuntimeFolder() {
    char pattern[] = "/tmp/youbi-run-XXXXXX";
    if (mkdtemp(pattern) != nullptr) {
        path_ = pattern;
    }
}

RuntimeFolder::~RuntimeFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

}  // namespace youbi::e2e
