/*
 * Turns raw input lines into UTF-8 and words the complaint when the bytes do not fit the encoding.
 * CP932 lines are checked by converting them; UTF-8 lines pass unchecked, and the second function
 * examines them afterwards.
 */
#include "cli/line_encoding.h"

#include <optional>

#include "text/shift_jis_text.h"
#include "text/utf8.h"

namespace youbi {
namespace {

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool DecodeInputLine(std::string_view raw, InputEncoding encoding, std::string& buffer,
                     std::string_view& line, std::string& problem) {
    // `line` views either the caller's bytes or `buffer`, so it lasts only while that storage is
    // unchanged.
    if (encoding == InputEncoding::Utf8 || IsAscii(raw)) {
        line = raw;
        return true;
    }
    if (std::optional<std::string> text = ShiftJisToUtf8(raw)) {
        buffer = std::move(*text);
        line = buffer;
        return true;
    }
    problem = IsValidUtf8(raw) ? "the file is not CP932 (UTF-8?); leave out --input-encoding cp932"
                               : "the file is not CP932";
    return false;
}

std::string NotUtf8Problem(std::string_view raw) {
    if (IsValidUtf8(raw)) {
        return {};
    }
    // Tried only after the UTF-8 check has failed; the converted text itself is dropped.
    if (ShiftJisToUtf8(raw)) {
        return "the file is not UTF-8 (CP932?); save it as UTF-8 or use --input-encoding cp932";
    }
    return "the file is not UTF-8; save it as UTF-8";
}

}  // namespace youbi
