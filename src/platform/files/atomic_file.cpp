/*
 * Joins path and reason into what() before moving both strings into the members.
 */
#include "platform/files/atomic_file.h"

#include <utility>

namespace youbi {

FileWriteError::FileWriteError(std::string path, std::string reason)
    : std::runtime_error(path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

}  // namespace youbi
