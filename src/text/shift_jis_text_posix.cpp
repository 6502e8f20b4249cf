#include <iconv.h>

#include <cerrno>

#include "text/shift_jis_text.h"

namespace youbi {

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
    // CP932 rather than SHIFT_JIS: the government's files are written by Windows, with its
    // extensions (①, ㈱, NEC and IBM kanji) that plain Shift_JIS lacks.
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    bool good = true;
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) {
            continue;
        }
        if (errno != E2BIG) {
            good = false;
            break;
        }
        const std::size_t used = static_cast<std::size_t>(next - out.data());
        out.resize(out.size() * 2);
        next = out.data() + used;
        outLeft = out.size() - used;
    }
    iconv_close(converter);
    if (!good) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
    return out;
}

}  // namespace youbi
