// The description of a Linux (or other POSIX) system: the distribution as os-release names
// it and the kernel as uname(2) reports it.
#include "platform/system/internal/os_description.h"

namespace youbi {
namespace {

// os-release(5): /etc is the administrator's copy, /usr/lib the vendor's fallback.
constexpr const char* kOsReleasePaths[] = {"/etc/os-release", "/usr/lib/os-release"};

bool ReadOsRelease(const PosixSystemQuery& system, OsReleaseFields& fields) {
    for (const char* path : kOsReleasePaths) {
        std::string content;
        if (system.ReadSmallTextFile(path, content)) {
            fields = ParseOsRelease(content);
            return true;
        }
    }
    return false;
}

std::string KernelText(const KernelIdentity& kernel) {
    std::string text;
    for (const std::string* part : {&kernel.sysname, &kernel.release, &kernel.machine}) {
        if (part->empty()) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += *part;
    }
    return text;
}

}  // namespace

std::string DistributionName(const OsReleaseFields& fields) {
    const auto value = [&fields](std::string_view key) {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string() : found->second;
    };
    if (std::string pretty = value("PRETTY_NAME"); !pretty.empty()) {
        return pretty;
    }
    std::string name = value("NAME");
    const std::string version = value("VERSION");
    if (name.empty()) {
        name = "Linux";
    }
    if (!version.empty()) {
        name += ' ';
        name += version;
    }
    return name;
}

void DescribeDetailedPosix(const PosixSystemQuery& system, std::string& description) {
    description = "Unknown";
    std::string distribution;
    if (OsReleaseFields fields; ReadOsRelease(system, fields)) {
        distribution = DistributionName(fields);
    }
    std::string kernel;
    if (KernelIdentity identity; system.Uname(identity)) {
        kernel = KernelText(identity);
    }
    if (!distribution.empty() && !kernel.empty()) {
        description = distribution + " (" + kernel + ")";
    } else if (!distribution.empty()) {
        description = distribution;
    } else if (!kernel.empty()) {
        description = kernel;
    }
}

void DescribeBasicPosix(const PosixSystemQuery& system, std::string& description) {
    KernelIdentity identity;
    if (!system.Uname(identity)) {
        identity = KernelIdentity{};
    }
    description = identity.sysname + " Version " + identity.release + " (" + identity.machine + ")";
}

}  // namespace youbi
