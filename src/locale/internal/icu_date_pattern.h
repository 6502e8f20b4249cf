// ICU date and time patterns ("y/MM/dd", "y年M月d日", "h:mm a") read into the items that
// the date pattern language is loaded from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace youbi {

// One field or one stretch of literal text of an ICU pattern.
struct IcuPatternPiece {
    char letter = '\0';  // the field letter; '\0' for literal text
    int count = 0;       // the field width
    std::string text;    // the literal text with ICU's quoting resolved

    bool operator==(const IcuPatternPiece&) const = default;
};

// Splits an ICU pattern (UTF-8) into fields and literals by ICU's rules: a run of one ASCII
// letter is a field, text inside '…' is literal, and '' stands for one apostrophe inside and
// outside quotes. An unterminated quote runs to the end.
std::vector<IcuPatternPiece> SplitIcuPattern(std::string_view pattern);

// What a year field of one letter ("y") of an ICU pattern stands for.
enum class IcuYearField {
    // The whole year, as in the Gregorian calendar and in an era calendar's pattern whose
    // numbering override asks for Japanese year numbers (y=jpanyear: 元 for the first year):
    // yyyy, which the era calendar's layouts turn into the era year's long form, eeee.
    WholeYear,
    // In an era calendar's pattern without that override, the era year as a plain number
    // ("1", "108"): y, which the era calendar's layouts turn into e.
    EraYearNumber,
};

// The ICU date pattern written in our pattern language, rendering the same text:
//   y, yyy.. → yyyy (y with EraYearNumber);      M, L → m; MM → mm; MMM → mmm; MMMM → mmmm;
//   yy → yy (Y, u, r alike)
//   d → d; dd → dd                              MMMMM (narrow) → mmm
//   E..EEE, EEEEE, EEEEEE → ddd; EEEE → dddd    (c, e likewise from three letters on)
//   G..GGGG → gg; GGGGG (narrow) → g
// Every other field (time of day, quarter, week, day of year, cyclic year, zone) has no
// counterpart among our date tokens and is dropped. Literal text is quoted where it would
// otherwise mean something: letters, "/", ":", quotes and every non-ASCII character; digits,
// blanks and other punctuation are copied as they are.
std::string ConvertIcuDatePattern(std::string_view icuPattern,
                                  IcuYearField year = IcuYearField::WholeYear);

// The literal text right after the first field whose letter is one of fieldLetters, when
// another field follows it: "/" for "y/MM/dd" with the date letters, ":" for "h:mm a" with
// the hour and minute letters; "" when the next field follows directly. nullopt when no such
// field is followed by another field.
std::optional<std::string> IcuFieldSeparator(std::string_view icuPattern,
                                             std::string_view fieldLetters);

struct IcuHourStyle {
    bool twentyFourHour = false;    // H or k rather than h or K
    bool leadingZero = false;       // the hour field is two letters wide
    bool markerBeforeHour = false;  // a day period (a, b, B) comes before the hour
};

// The clock of an ICU time pattern; nullopt when it has no hour field.
std::optional<IcuHourStyle> ReadIcuHourStyle(std::string_view icuTimePattern);

}  // namespace youbi
