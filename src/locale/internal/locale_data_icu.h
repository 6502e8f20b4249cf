// ICU's locale data read straight from its resource bundles, without building the
// formatters, calendars and symbol sets that would read it for us: a date formatter opens a
// time zone, a number format and every name of its calendar to answer for one pattern.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unicode/utypes.h>

struct UResourceBundle;

namespace youbi {

struct UResourceBundleCloser {
    void operator()(UResourceBundle* bundle) const;
};
using UResourceBundlePtr = std::unique_ptr<UResourceBundle, UResourceBundleCloser>;

// The bundles that ICU's fallback visits for a locale, the locale's own first and root last:
// each parent is the one that the bundle names ("%%Parent") or else the name cut at its last
// '_' ("de_DE" → "de" → root, "zh_TW" → "zh_Hant_TW" → "zh_Hant" → root).
//
// A value is taken from the first bundle that has the whole path. Root's own aliases to a
// sibling resource ("abbreviated" names that are the "wide" ones, "AmPmMarkers" that are
// "AmPmMarkersAbbr") point into the locale that was asked for, so a value that only root has
// and whose key is another than the one asked for is looked up again, under that key, from
// the locale's own bundle on.
class IcuLocaleData {
  public:
    // localeId: an ICU locale id; keywords are ignored.
    explicit IcuLocaleData(const char* localeId);

    // The resource at path, a path of table keys below the bundle; null when no bundle of the
    // chain has it. withRoot = false leaves root out.
    UResourceBundlePtr Find(const std::vector<const char*>& path, bool withRoot = true) const;

    // The UTF-8 texts of the array (or the one string) at path; an element that is itself an
    // array gives its first string (a date pattern with its numbering override).
    std::optional<std::vector<std::string>> Strings(const std::vector<const char*>& path,
                                                    bool withRoot = true) const;

    // The locale names of the chain, for the tests.
    const std::vector<std::string>& Chain() const { return names_; }

  private:
    UResourceBundlePtr FindFrom(std::size_t first, const std::vector<const char*>& path,
                                bool withRoot, int depth) const;

    std::vector<std::string> names_;
    std::vector<UResourceBundlePtr> bundles_;
};

// Replaces the table resource by its item under key, reusing the bundle; on failure status
// says so and the resource is no longer of use.
void DescendByKey(UResourceBundlePtr& resource, const char* key, UErrorCode& status);

// The texts of a string or array resource as above; nullopt for any other type.
std::optional<std::vector<std::string>> ResourceStrings(UResourceBundle* resource);

}  // namespace youbi
