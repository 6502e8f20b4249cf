/*
 * Narrows a text to what the date reader needs, in two passes over whole UTF-8 characters: the
 * first finds the content between the outer white space, the second limits its length. The result
 * is a view into the caller's text, which must outlive it.
 */
#include "forms/pasted_text.h"

#include "calendar/date_text.h"
#include "text/utf8.h"

namespace youbi {

namespace {

bool IsWhiteSpace(char32_t code) {
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 ||
           code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

}  // namespace

std::string_view DateReaderInput(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool content = false;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char character = DecodeUtf8(text.substr(at));
        const bool blank = character.valid && IsWhiteSpace(character.code);
        // Invalid bytes count as content; a text of blanks alone leaves begin and end at 0, giving
        // an empty view.
        if (!blank) {
            if (!content) {
                begin = at;
                content = true;
            }
            end = at + character.size;
        }
        at += character.size;
    }
    std::string_view trimmed = text.substr(begin, end - begin);
    std::size_t kept = 0;
    // The character that crosses the limit is kept whole.
    while (kept < trimmed.size() && kept <= kMaxDateTextBytes) {
        kept += DecodeUtf8(trimmed.substr(kept)).size;
    }
    return trimmed.substr(0, kept);
}

}  // namespace youbi
