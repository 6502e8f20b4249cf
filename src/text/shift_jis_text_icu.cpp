#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <climits>
#include <memory>
#include <vector>

#include "text/shift_jis_text.h"

namespace youbi {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Opened once: youbi-format --input-encoding cp932 converts line after line on one thread.
UConverter* Cp932Converter() {
    static const std::unique_ptr<UConverter, ConverterCloser> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        // ICU's name for the code page as Windows has it, with its extensions (①, ㈱, NEC and
        // IBM kanji) that plain Shift_JIS lacks: the government's files and Notepad's are
        // written by Windows.
        UConverter* opened = ucnv_open("windows-31j", &status);
        if (U_SUCCESS(status)) {
            // Stop at bytes that the code page does not assign instead of writing a
            // substitute, so that the caller learns the text is not CP932.
            ucnv_setToUCallBack(opened, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                                &status);
        }
        if (U_FAILURE(status)) {
            ucnv_close(opened);
            opened = nullptr;
        }
        return std::unique_ptr<UConverter, ConverterCloser>(opened);
    }();
    return converter.get();
}

}  // namespace

std::optional<std::string> ShiftJisToUtf8(std::string_view bytes) {
    UConverter* converter = Cp932Converter();
    if (converter == nullptr || bytes.size() > INT_MAX / 2) {
        return std::nullopt;
    }
    ucnv_reset(converter);
    // Every character of code page 932 is one UTF-16 unit: no more units than bytes.
    std::vector<UChar> wide(bytes.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t units =
        ucnv_toUChars(converter, wide.data(), static_cast<std::int32_t>(wide.size()), bytes.data(),
                      static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    std::int32_t size = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &size, wide.data(), units, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), size, nullptr, wide.data(), units, &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace youbi
