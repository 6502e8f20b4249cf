/*
 * Builds the information window's strings from the values handed in, keeping no state between
 * calls. The title is lower-cased by the helpers here, which take UTF-8 apart and put it together
 * again around SimpleLowerCase. The caption reuses VersionLabelText, so that label and caption
 * word the version alike.
 */
#include "forms/info_form_texts.h"

#include "forms/lower_case.h"
#include "platform/system/path_rules.h"
#include "text/utf8.h"

namespace youbi {

namespace {

// Writes one to four bytes by the size of the code: U+00E9 is below 0x800 and becomes C3 A9, from
// 0xC0 | 3 and 0x80 | 0x29.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Lower-cases character by character with the simple mapping, as the title is made on
// Windows; a byte that is not UTF-8 is kept.
std::string LowerCaseAfterFirst(std::string_view text) {
    std::string result;
    bool first = true;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char character = DecodeUtf8(text.substr(at));
        // The first character and invalid bytes are copied from the source unchanged. The loop
        // moves on by character.size, so it relies on DecodeUtf8 giving at least 1 for an invalid
        // byte too.
        if (first || !character.valid) {
            result.append(text.substr(at, character.size));
        } else {
            AppendUtf8(result, SimpleLowerCase(character.code));
        }
        first = false;
        at += character.size;
    }
    return result;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
    const std::string name = FileNamePart(executablePath);
    // Without a "." find gives npos and the whole name is kept; a name that starts with "." gives
    // an empty title.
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
        // Compared as unsigned: where char is signed, the bytes of non-ASCII characters would be
        // negative and be dropped as controls.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            continue;
        }
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < exeFileName.size() &&
            static_cast<unsigned char>(exeFileName[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(exeFileName[i + 1]) <= 0x9F) {
            // Steps over the second byte of the pair; the loop's own increment steps over the
            // first.
            ++i;
            continue;
        }
        switch (c) {
            // "%" itself is encoded so that a name such as "a%26b" goes out as "a%2526b" and
            // decodes to what it was.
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
