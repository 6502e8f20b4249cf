/*
 * Decodes character by character up to the first invalid byte; empty text counts as valid.
 */
#include "text/utf8.h"

namespace youbi {

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Char ch = DecodeUtf8(text);
        if (!ch.valid) {
            return false;
        }
        text.remove_prefix(ch.size);
    }
    return true;
}

}  // namespace youbi
