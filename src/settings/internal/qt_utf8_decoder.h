// UTF-8 to UTF-16 the way the INI reader that wrote the settings file first decodes it: a
// value is decoded piece by piece between its escapes, an unfinished sequence at the end of
// a piece waits for the next piece, each byte of a broken sequence becomes U+FFFD (a waiting
// sequence that the next piece breaks becomes one U+FFFD, and takes the first byte of that
// piece with it), a byte order mark at the very start is dropped, and what still waits at
// the end is lost.
// Internal to settings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace youbi::settings_internal {

class Utf8PieceDecoder {
  public:
    // Appends the UTF-16 of `piece` to `out`.
    void Decode(std::string_view piece, std::u16string& out);

  private:
    void Emit(char32_t code, std::u16string& out);

    char pending_[4] = {};
    std::size_t pendingSize_ = 0;
    bool headerDone_ = false;
};

// The whole of `bytes` at once, each byte of a broken or unfinished sequence as U+FFFD.
std::u16string DecodeUtf8Whole(std::string_view bytes);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// The number of UTF-16 units of well-formed UTF-8 text (an invalid byte counts as one).
std::size_t Utf16Length(std::string_view utf8);

}  // namespace youbi::settings_internal
