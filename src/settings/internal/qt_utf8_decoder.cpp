/*
 * Converts UTF-8 to UTF-16 and back, or only counts the UTF-16 units. One strict step, DecodeOne,
 * judges the bytes at the front of the input, and the loops that read UTF-8 differ in what they do
 * with its verdict. Utf8PieceDecoder keeps an unfinished sequence for its next Decode call, so one
 * decoder has to be given the pieces of a value in order. DecodeUtf8Whole and Utf16Length have
 * nothing to wait for and treat such a sequence as broken.
 */
#include "settings/internal/qt_utf8_decoder.h"

#include <algorithm>
#include <cstdint>

namespace youbi::settings_internal {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

enum class Step { Char, Error, Unfinished };

// code and size mean something only with Step::Char. The other steps leave size at 0, so a caller
// must advance by its own count or it would never get past the bad byte.
struct Decoded {
    Step step;
    char32_t code = 0;
    std::size_t size = 0;
};

// One character at the front of `bytes` (not empty, first byte not ASCII).
Decoded DecodeOne(const unsigned char* bytes, std::size_t available) {
    const unsigned char b0 = bytes[0];
    std::size_t needed = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // Below 0xC2 no byte can lead: 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could
    // only spell ASCII in two bytes.
    if (b0 < 0xC2) {
        return {Step::Error};
    }
    if (b0 < 0xE0) {
        needed = 2;
        code = b0 & 0x1Fu;
        minimum = 0x80;
    } else if (b0 < 0xF0) {
        needed = 3;
        code = b0 & 0x0Fu;
        minimum = 0x800;
    } else if (b0 < 0xF5) {
        needed = 4;
        code = b0 & 0x07u;
        minimum = 0x10000;
    } else {
        return {Step::Error};
    }
    if (available < needed) {
        // An end that only continuation bytes follow may still be finished by what comes.
        for (std::size_t i = 1; i < available; ++i) {
            if (!IsContinuation(bytes[i])) {
                return {Step::Error};
            }
        }
        return {Step::Unfinished};
    }
    for (std::size_t i = 1; i < needed; ++i) {
        if (!IsContinuation(bytes[i])) {
            return {Step::Error};
        }
        // Each continuation byte adds six bits: E3 81 82 goes from 0x3 to 0xC1 to 0x3042.
        code = (code << 6) | (bytes[i] & 0x3Fu);
    }
    // Refuses a form longer than the value needs (E0 80 80 gives 0, under the minimum 0x800),
    // values past the end of Unicode, and surrogates, which UTF-8 may not carry.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {Step::Error};
    }
    return {Step::Char, code, needed};
}

void AppendUtf16(char32_t code, std::u16string& out) {
    // Above the 16-bit range a surrogate pair is needed: 0x1F600 leaves 0xF600, whose upper bits
    // 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
    if (code >= 0x10000) {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

}  // namespace

void Utf8PieceDecoder::Emit(char32_t code, std::u16string& out) {
    // The first character of any kind sets the flag, even a U+FFFD, and it lasts across calls, so
    // a later byte order mark stays in the text.
    const bool first = !headerDone_;
    headerDone_ = true;
    if (first && code == 0xFEFF) {
        return;
    }
    AppendUtf16(code, out);
}

void Utf8PieceDecoder::Decode(std::string_view piece, std::u16string& out) {
    const auto* src = reinterpret_cast<const unsigned char*>(piece.data());
    const unsigned char* const end = src + piece.size();
    if (pendingSize_ > 0) {
        unsigned char joined[4] = {};
        // A waiting sequence is shorter than a whole one; the bound also tells the compiler.
        const std::size_t waiting = std::min(pendingSize_, sizeof joined - 1);
        std::size_t size = waiting;
        for (std::size_t i = 0; i < waiting; ++i) {
            joined[i] = static_cast<unsigned char>(pending_[i]);
        }
        // Fills up to four bytes, the longest sequence, whatever the waiting one needs. This only
        // looks ahead; src moves once the verdict is known.
        while (size < 4 && src + (size - waiting) < end) {
            joined[size] = src[size - waiting];
            ++size;
        }
        const Decoded d = DecodeOne(joined, size);
        // Four bytes are enough for any sequence, so the piece has run out here and is now wholly
        // in pending_. An empty piece also ends here and changes nothing.
        if (d.step == Step::Unfinished) {
            for (std::size_t i = 0; i < size; ++i) {
                pending_[i] = static_cast<char>(joined[i]);
            }
            pendingSize_ = size;
            return;
        }
        const std::size_t held = waiting;
        pendingSize_ = 0;
        if (d.step == Step::Error) {
            // One mark for the whole waiting sequence, and the byte that broke it goes with
            // it.
            Emit(kReplacement, out);
            ++src;
        } else {
            Emit(d.code, out);
            // The held bytes came from earlier pieces: with E2 82 waiting and AC next, size 3 less
            // 2 held moves src by 1.
            src += d.size - held;
        }
    }
    while (src < end) {
        if (*src < 0x80) {
            Emit(*src, out);
            ++src;
            continue;
        }
        const Decoded d = DecodeOne(src, static_cast<std::size_t>(end - src));
        if (d.step == Step::Unfinished) {
            // An unfinished sequence is shorter than a whole one (at most three bytes).
            pendingSize_ = std::min(static_cast<std::size_t>(end - src), sizeof pending_ - 1);
            for (std::size_t i = 0; i < pendingSize_; ++i) {
                pending_[i] = static_cast<char>(src[i]);
            }
            return;
        }
        if (d.step == Step::Error) {
            Emit(kReplacement, out);
            ++src;
        } else {
            Emit(d.code, out);
            src += d.size;
        }
    }
}

std::u16string DecodeUtf8Whole(std::string_view bytes) {
    std::u16string out;
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = src + bytes.size();
    // A byte order mark is kept here as U+FEFF, unlike in Decode.
    while (src < end) {
        if (*src < 0x80) {
            out += static_cast<char16_t>(*src++);
            continue;
        }
        const Decoded d = DecodeOne(src, static_cast<std::size_t>(end - src));
        if (d.step == Step::Char) {
            AppendUtf16(d.code, out);
            src += d.size;
        } else {
            out += static_cast<char16_t>(kReplacement);
            ++src;
        }
    }
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra step of i skips the
        // low half. A high surrogate at the very end fails the bounds test and is replaced below.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// Takes the same steps as DecodeUtf8Whole without building the text, so the count equals that
// text's size. A change to either loop must be made in both.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    const auto* src = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const end = src + utf8.size();
    while (src < end) {
        if (*src < 0x80) {
            ++units;
            ++src;
            continue;
        }
        const Decoded d = DecodeOne(src, static_cast<std::size_t>(end - src));
        if (d.step == Step::Char) {
            units += d.code >= 0x10000 ? 2 : 1;
            src += d.size;
        } else {
            ++units;
            ++src;
        }
    }
    return units;
}

}  // namespace youbi::settings_internal
