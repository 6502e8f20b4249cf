#include "platform/system/internal/os_description.h"

namespace youbi {

void DescribeWithFallbacks(const std::function<void(std::string&)>& detailed,
                           const std::function<void(std::string&)>& basic,
                           std::string_view lastFallback, std::string& description) {
    try {
        detailed(description);
        return;
    } catch (...) {
    }
    try {
        basic(description);
        return;
    } catch (...) {
    }
    description.assign(lastFallback);
}

}  // namespace youbi
