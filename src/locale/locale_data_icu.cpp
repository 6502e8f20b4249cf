/*
 * Opens a locale's bundles once, at construction, and answers each later lookup by walking them
 * from the most specific one towards root. The names and the bundles are two parallel lists
 * indexed by level, and a lookup needs both to recognise root. A path is followed key by key
 * within one bundle, and the resource it ends at can then be turned into UTF-8 texts. ICU calls do
 * nothing when handed a status that already holds a failure, so the code resets the status before
 * an attempt that must run after an earlier one failed.
 */
#include "locale/internal/locale_data_icu.h"

#include <unicode/uloc.h>
#include <unicode/ures.h>
#include <unicode/ustring.h>

#include <array>
#include <cstring>

namespace youbi {
namespace {

constexpr std::size_t kMaxChainLength = 8;  // the deepest chain in ICU's data has four
// Bounds the recursion in FindFrom, which aliases naming each other would otherwise keep going; at
// this depth root's resource is returned as found.
constexpr int kMaxAliasDepth = 4;

// UTF-8 takes at most three bytes for each UTF-16 unit.
std::string Utf8(const UChar* text, std::int32_t length) {
    // Sized for the worst case so that one conversion call is enough: two units of "平成" fill all 6
    // bytes, while a surrogate pair, also two units, needs 4 of its 6.
    std::string out(static_cast<std::size_t>(length) * 3, '\0');
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t written = 0;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &written, text, length, &status);
    out.resize(U_SUCCESS(status) ? static_cast<std::size_t>(written) : 0);
    return out;
}

// A parent named by the bundle wins over cutting the name. Cutting "de_DE" gives "de"; cutting
// "de" leaves nothing, a length of 0, which becomes "root".
std::string ParentOf(UResourceBundle* bundle, const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    const UChar* parent = ures_getStringByKey(bundle, "%%Parent", &length, &status);
    if (U_SUCCESS(status) && length > 0) {
        return Utf8(parent, length);
    }
    std::array<char, ULOC_FULLNAME_CAPACITY> cut{};
    // A bundle without "%%Parent" has left a failure here, which would make the next call return
    // at once.
    status = U_ZERO_ERROR;
    const auto cutLength =
        uloc_getParent(name.c_str(), cut.data(), static_cast<std::int32_t>(cut.size()), &status);
    if (U_FAILURE(status) || cutLength <= 0 || static_cast<std::size_t>(cutLength) >= cut.size()) {
        return "root";
    }
    return std::string(cut.data(), static_cast<std::size_t>(cutLength));
}

}  // namespace

void UResourceBundleCloser::operator()(UResourceBundle* bundle) const {
    ures_close(bundle);
}

IcuLocaleData::IcuLocaleData(const char* localeId) {
    std::array<char, ULOC_FULLNAME_CAPACITY> base{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getBaseName(localeId, base.data(), static_cast<std::int32_t>(base.size()), &status);
    // On this return, as on the next, both lists stay empty, so every Find gives null.
    if (U_FAILURE(status)) {
        return;
    }
    // Opening with fallback resolves the aliases of whole locales (zh_TW is zh_Hant_TW) and
    // names the first bundle that exists.
    const UResourceBundlePtr top(ures_open(nullptr, base.data(), &status));
    if (U_FAILURE(status)) {
        return;
    }
    const char* actual = ures_getLocaleByType(top.get(), ULOC_ACTUAL_LOCALE, &status);
    std::string name = U_SUCCESS(status) && actual != nullptr && *actual != '\0' ? actual : "root";
    while (names_.size() < kMaxChainLength) {
        status = U_ZERO_ERROR;
        // Opened without fallback, so a key found at this level belongs to this bundle and not to
        // a parent; withRoot = false depends on that.
        UResourceBundlePtr bundle(ures_openDirect(nullptr, name.c_str(), &status));
        if (U_FAILURE(status)) {
            // The null entry is still stored below, which keeps names_ and bundles_ at the same
            // index; FindFrom skips it, and the chain goes on to root.
            bundle.reset();
        }
        const bool isRoot = name == "root";
        std::string parent = isRoot || bundle == nullptr ? "root" : ParentOf(bundle.get(), name);
        names_.push_back(name);
        bundles_.push_back(std::move(bundle));
        if (isRoot) {
            break;
        }
        name = std::move(parent);
    }
}

UResourceBundlePtr IcuLocaleData::Find(const std::vector<const char*>& path, bool withRoot) const {
    return FindFrom(0, path, withRoot, 0);
}

// The first level holding the whole path wins; a level with just the leading keys contributes
// nothing. depth counts the aliases followed so far.
UResourceBundlePtr IcuLocaleData::FindFrom(std::size_t first, const std::vector<const char*>& path,
                                           bool withRoot, int depth) const {
    if (path.empty()) {
        return nullptr;
    }
    for (std::size_t level = first; level < bundles_.size(); ++level) {
        const bool isRoot = names_[level] == "root";
        if (bundles_[level] == nullptr || (isRoot && !withRoot)) {
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        UResourceBundlePtr resource(
            ures_getByKey(bundles_[level].get(), path.front(), nullptr, &status));
        for (std::size_t i = 1; i < path.size() && U_SUCCESS(status); ++i) {
            DescendByKey(resource, path[i], status);
        }
        if (U_FAILURE(status)) {
            continue;
        }
        // After an alias the resource carries its target's key: asked for "abbreviated", root may
        // answer with "wide". The path ending in "wide" is then searched from level 0, so the
        // locale's own wide names win over root's. If that search finds nothing, root's resource
        // is returned.
        const char* key = ures_getKey(resource.get());
        if (isRoot && depth < kMaxAliasDepth && key != nullptr &&
            std::strcmp(key, path.back()) != 0) {
            // Root's alias to a sibling: the sibling as the asked-for locale has it.
            std::vector<const char*> sibling = path;
            sibling.back() = key;
            if (UResourceBundlePtr aliased = FindFrom(0, sibling, withRoot, depth + 1)) {
                return aliased;
            }
        }
        return resource;
    }
    return nullptr;
}

std::optional<std::vector<std::string>> IcuLocaleData::Strings(const std::vector<const char*>& path,
                                                               bool withRoot) const {
    const UResourceBundlePtr resource = Find(path, withRoot);
    if (resource == nullptr) {
        return std::nullopt;
    }
    return ResourceStrings(resource.get());
}

void DescendByKey(UResourceBundlePtr& resource, const char* key, UErrorCode& status) {
    // Ownership is given up first because ICU fills the same bundle in place and returns it. Were
    // the pointer still held, reset would close the very bundle it is about to keep.
    UResourceBundle* bundle = resource.release();
    resource.reset(ures_getByKey(bundle, key, bundle, &status));
}

// One unreadable element fails the whole array instead of being skipped, so text i is always
// element i. NarrowNames relies on this when it pairs two arrays by index.
std::optional<std::vector<std::string>> ResourceStrings(UResourceBundle* resource) {
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t length = 0;
    const UResType type = ures_getType(resource);
    if (type == URES_STRING) {
        const UChar* text = ures_getString(resource, &length, &status);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        return std::vector<std::string>{Utf8(text, length)};
    }
    if (type != URES_ARRAY) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    const std::int32_t size = ures_getSize(resource);
    texts.reserve(static_cast<std::size_t>(size));
    UResourceBundlePtr element;
    for (std::int32_t i = 0; i < size; ++i) {
        status = U_ZERO_ERROR;
        // Most elements are strings, read without a bundle of their own; an array (a
        // pattern with its numbering override) reads as empty or fails.
        const UChar* text = ures_getStringByIndex(resource, i, &length, &status);
        // A truly empty string also comes this way and reads as empty again through its own
        // bundle.
        if (U_FAILURE(status) || length == 0) {
            status = U_ZERO_ERROR;
            // The previous element's bundle is handed back to be refilled, so the loop does not
            // open a new one for each such element.
            element.reset(ures_getByIndex(resource, i, element.release(), &status));
            text = U_SUCCESS(status) && ures_getType(element.get()) == URES_ARRAY
                       ? ures_getStringByIndex(element.get(), 0, &length, &status)
                       : ures_getString(element.get(), &length, &status);
        }
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        texts.push_back(Utf8(text, length));
    }
    return texts;
}

}  // namespace youbi
