#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/ustring.h>

#include <climits>
#include <memory>
#include <vector>

#include "cli/cp932_text.h"

namespace youbi {
namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Opened once: the tool converts line after line on one thread.
UConverter* Cp932Converter() {
    static const std::unique_ptr<UConverter, ConverterCloser> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        // ICU's name for the code page as Windows has it (its aliases include cp932).
        UConverter* opened = ucnv_open("windows-31j", &status);
        if (U_SUCCESS(status)) {
            // Stop at a byte that the code page does not assign instead of writing U+FFFD
            // or a substitute, so that the caller can say the text is no CP932.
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

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    UConverter* converter = Cp932Converter();
    if (converter == nullptr || bytes.size() > INT_MAX / 2) {
        return false;
    }
    ucnv_reset(converter);
    // Every CP932 character is one UTF-16 unit, so the text never needs more units than bytes.
    std::vector<UChar> wide(bytes.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t units =
        ucnv_toUChars(converter, wide.data(), static_cast<std::int32_t>(wide.size()), bytes.data(),
                      static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) {
        return false;
    }
    std::int32_t size = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &size, wide.data(), units, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), size, nullptr, wide.data(), units, &status);
    return U_SUCCESS(status);
}

}  // namespace youbi
