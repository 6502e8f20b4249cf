#include "infowindow/info_form_texts.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/system/path_rules.h"

namespace youbi {

namespace {

// Lower-cases character by character with the simple mapping, as the title is made on
// Windows; a byte that is not UTF-8 is kept.
std::string LowerCaseAfterFirst(std::string_view text) {
    std::string result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t index = 0;
    bool first = true;
    while (index < length) {
        const std::int32_t start = index;
        UChar32 code = 0;
        U8_NEXT(bytes, index, length, code);
        if (first || code < 0) {
            result.append(text.substr(start, index - start));
        } else {
            const UChar32 lower = u_tolower(code);
            std::uint8_t buffer[U8_MAX_LENGTH];
            std::int32_t size = 0;
            U8_APPEND_UNSAFE(buffer, size, lower);
            result.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(size));
        }
        first = false;
    }
    return result;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
    const std::string name = FileNamePart(executablePath);
    return LowerCaseAfterFirst(std::string_view(name).substr(0, name.find('.')));
}

std::string VersionLabelText(std::string_view versionText) {
    return "Ver." + std::string(versionText);
}

std::string InfoFormCaption(std::string_view title, std::string_view versionText,
                            std::string_view componentName) {
    return std::string(title) + " " + VersionLabelText(versionText) + " - " +
           std::string(componentName);
}

std::string OsVersionText(std::string_view description) {
    static constexpr std::string_view kVendor = "Microsoft ";
    std::string text(description);
    const std::size_t at = text.find(kVendor);
    if (at != std::string::npos) {
        text.erase(at, kVendor.size());
    }
    return text;
}

std::string MailLink(std::string_view address, std::string_view exeFileName) {
    std::string name;
    for (std::size_t i = 0; i < exeFileName.size(); ++i) {
        const char c = exeFileName[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            continue;
        }
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < exeFileName.size() &&
            static_cast<unsigned char>(exeFileName[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(exeFileName[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        switch (c) {
            case '%':
                name += "%25";
                break;
            case '&':
                name += "%26";
                break;
            case '#':
                name += "%23";
                break;
            default:
                name += c;
        }
    }
    return "MailTo:" + std::string(address) + "?subject=from [" + name + "] user";
}

}  // namespace youbi
