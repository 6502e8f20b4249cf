/*
 * Matches the platform name by prefix, so "wayland-egl" counts too.
 */
#include "app/toolkit_teardown.h"

namespace youbi {

bool SkipsToolkitTeardown(std::string_view platformName) {
    return platformName.starts_with("wayland");
}

}  // namespace youbi
