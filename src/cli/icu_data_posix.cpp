// ICU's common library, linked in, names its linked-in data by a symbol of the data library
// (U_ICUDATA_ENTRY_POINT, "icudt72_dat" for ICU 72). Linking that symbol from the shared data
// library would copy all of the data into the program at every start, so the program defines
// the symbol itself as an empty data package, the way ICU's own stub data library does, and
// maps the real package with dlopen.
#include <dlfcn.h>
#include <unicode/udata.h>
#include <unicode/utypes.h>
#include <unicode/uvernum.h>

#include <cstdint>

#include "cli/icu_data.h"

#define YOUBI_ICU_SYMBOL_TEXT(name) #name
#define YOUBI_ICU_SYMBOL(name) YOUBI_ICU_SYMBOL_TEXT(name)

namespace {

// A common data package of no items: its header (the size, the two magic bytes and the
// data's description, padded to 32 bytes) and an empty table of contents.
struct EmptyCommonData {
    std::uint16_t headerSize;
    std::uint8_t magic1;
    std::uint8_t magic2;
    UDataInfo info;
    std::uint8_t padding[8];
    std::uint32_t itemCount;
};
static_assert(sizeof(EmptyCommonData) == 36, "a 32-byte header, then the item count");

constexpr char kDataLibrary[] = "libicudata.so." U_ICU_VERSION_SHORT;

}  // namespace

// What ICU finds when an item is missing from the mapped package: nothing, as with its stub.
extern "C" const EmptyCommonData U_ICUDATA_ENTRY_POINT = {
    32,
    0xda,
    0x27,
    {sizeof(UDataInfo),
     0,
     U_IS_BIG_ENDIAN,
     U_CHARSET_FAMILY,
     U_SIZEOF_UCHAR,
     0,
     {'C', 'm', 'n', 'D'},
     {1, 0, 0, 0},
     {0, 0, 0, 0}},
    {},
    0,
};

namespace youbi {

std::optional<std::string> MapIcuData() {
    // Kept open for the rest of the run: ICU reads from the mapping until the program ends.
    void* library = dlopen(kDataLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        return std::string("cannot load ICU's data: ") +
               (reason != nullptr ? reason : kDataLibrary);
    }
    const void* data = dlsym(library, YOUBI_ICU_SYMBOL(U_ICUDATA_ENTRY_POINT));
    if (data == nullptr) {
        return std::string("cannot find ICU's data in ") + kDataLibrary;
    }
    UErrorCode status = U_ZERO_ERROR;
    udata_setCommonData(data, &status);
    if (U_FAILURE(status)) {
        return std::string("cannot use ICU's data in ") + kDataLibrary + ": " + u_errorName(status);
    }
    return std::nullopt;
}

}  // namespace youbi
