#include "calendar/date_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text/utf8.h"

namespace youbi {
namespace {

// Numbers are kept at this value once they pass it: every field has a smaller bound, so the
// range checks still reject them, and no count of digits can wrap.
constexpr std::uint32_t kNumberCeiling = 99'999;

constexpr std::string_view kYearMark = "年";
constexpr std::string_view kMonthMark = "月";
constexpr std::string_view kDayMark = "日";
constexpr std::string_view kFirstYear = "元";  // 元年, the first year of an era
constexpr std::string_view kWesternMark = "西暦";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::string_view kIdeographicSpace = "\u3000";

std::string_view TrimBlanks(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsBlank(text.front())) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && IsBlank(text.back())) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return text;
}

// Full-width ASCII (U+FF01..U+FF5E) and the ideographic space made ASCII, everything else
// kept. Never longer than the input. False for text that is not UTF-8.
class FoldedText {
  public:
    bool Fold(std::string_view text) {
        size_ = 0;
        while (!text.empty()) {
            const Utf8Char c = DecodeUtf8(text);
            if (!c.valid) {
                return false;
            }
            if (c.code == U'\u3000') {
                bytes_[size_++] = ' ';
            } else if (c.code >= U'\uFF01' && c.code <= U'\uFF5E') {
                bytes_[size_++] = static_cast<char>(c.code - 0xFEE0);
            } else {
                for (std::size_t i = 0; i < c.size; ++i) {
                    bytes_[size_++] = text[i];
                }
            }
            text.remove_prefix(c.size);
        }
        return true;
    }

    std::string_view Text() const { return {bytes_.data(), size_}; }

  private:
    // Not cleared: only the bytes written are read, and clearing would cost every call.
    std::array<char, kMaxDateTextBytes> bytes_;
    std::size_t size_ = 0;
};

bool TakeMark(std::string_view& text, std::string_view mark) {
    if (!text.starts_with(mark)) {
        return false;
    }
    text.remove_prefix(mark.size());
    return true;
}

void SkipBlanks(std::string_view& text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
}

// Between minDigits and maxDigits digits (any number from minDigits when maxDigits is 0);
// what follows is for the caller to check.
bool TakeNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits,
                std::uint32_t& value) {
    std::size_t count = 0;
    value = 0;
    while (count < text.size() && IsDigit(text[count]) && (maxDigits == 0 || count < maxDigits)) {
        value = value * 10 + static_cast<std::uint32_t>(text[count] - '0');
        if (value > kNumberCeiling) {
            value = kNumberCeiling;
        }
        ++count;
    }
    if (count < minDigits) {
        return false;
    }
    text.remove_prefix(count);
    return true;
}

bool IsSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

struct Fields {
    std::uint32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;
};

// After the year: "-5-6", "/5/6", ".5.6" (one separator twice) or "年5月6日", to the end.
bool TakeMonthAndDay(std::string_view text, bool separatorsAllowed, Fields& fields) {
    if (separatorsAllowed && !text.empty() && IsSeparator(text.front())) {
        const char separator = text.front();
        text.remove_prefix(1);
        if (!TakeNumber(text, 1, 2, fields.month) || text.empty() || text.front() != separator) {
            return false;
        }
        text.remove_prefix(1);
        return TakeNumber(text, 1, 2, fields.day) && text.empty();
    }
    if (!TakeMark(text, kYearMark)) {
        return false;
    }
    SkipBlanks(text);
    if (!TakeNumber(text, 1, 2, fields.month) || !TakeMark(text, kMonthMark)) {
        return false;
    }
    SkipBlanks(text);
    return TakeNumber(text, 1, 2, fields.day) && TakeMark(text, kDayMark) && text.empty();
}

bool ReadWestern(std::string_view text, Fields& fields) {
    if (text.size() == 8 && std::all_of(text.begin(), text.end(), IsDigit)) {
        std::string_view rest = text;
        return TakeNumber(rest, 4, 4, fields.year) && TakeNumber(rest, 2, 2, fields.month) &&
               TakeNumber(rest, 2, 2, fields.day);
    }
    return TakeNumber(text, 1, 0, fields.year) && TakeMonthAndDay(text, true, fields);
}

// The era as written: everything before the year, which is digits or 元年. An era of two
// characters that ends in 元 (天元) is told from 元年 by the 年 after it.
bool SplitEra(std::string_view text, std::string_view& era, std::string_view& rest) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view tail = text.substr(at);
        if (IsDigit(tail.front()) || (at > 0 && tail.starts_with(kFirstYear) &&
                                      tail.substr(kFirstYear.size()).starts_with(kYearMark))) {
            break;
        }
        at += DecodeUtf8(tail).size;
    }
    era = text.substr(0, at);
    rest = text.substr(at);
    while (!era.empty() && IsBlank(era.back())) {
        era.remove_suffix(1);
    }
    if (era.empty() || rest.empty()) {
        return false;
    }
    // Letters and characters beyond ASCII only: "abc-" or "x 6" is no era but no date.
    for (const char c : era) {
        if (static_cast<unsigned char>(c) < 0x80 && !IsAsciiLetter(c)) {
            return false;
        }
    }
    return true;
}

const NamedEra* FindEra(const EraList& eras, std::string_view written) {
    const std::span<const NamedEra> list = eras.Eras();
    // The newest eras are the ones written most; look from the end.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (written.size() == 1 && IsAsciiLetter(written.front())) {
            if (it->initial.size() == 1 &&
                UpperAscii(it->initial.front()) == UpperAscii(written.front())) {
                return &*it;
            }
        } else if (it->name == written) {
            return &*it;
        }
    }
    return nullptr;
}

// 1 = Sunday .. 7 = Saturday, or 0: 月, 月曜, 月曜日, Mon, Monday in any case.
int WeekdayOf(std::string_view text) {
    static constexpr std::string_view kKanji[7] = {"日", "月", "火", "水", "木", "金", "土"};
    static constexpr std::string_view kEnglish[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                                     "thursday", "friday", "saturday"};
    for (int i = 0; i < 7; ++i) {
        std::string_view rest = text;
        if (TakeMark(rest, kKanji[i]) && (rest.empty() || rest == "曜" || rest == "曜日")) {
            return i + 1;
        }
    }
    if (text.size() < 3) {
        return 0;
    }
    for (int i = 0; i < 7; ++i) {
        const std::string_view name = kEnglish[i];
        if (text.size() != 3 && text.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t k = 0; k < text.size() && same; ++k) {
            same = LowerAscii(text[k]) == name[k];
        }
        if (same) {
            return i + 1;
        }
    }
    return 0;
}

bool Fail(DateTextProblem& problem, DateTextFault fault, std::string_view written) {
    problem = DateTextProblem{};
    problem.fault = fault;
    problem.written = written;
    return false;
}

// YYYY-MM-DD exactly: most of what youbi-format --dates-from reads.
inline bool ReadIso(std::string_view text, Fields& fields) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const auto digit = [&text](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[at])) - unsigned{'0'};
    };
    const unsigned d0 = digit(0), d1 = digit(1), d2 = digit(2), d3 = digit(3);
    const unsigned d5 = digit(5), d6 = digit(6), d8 = digit(8), d9 = digit(9);
    // A byte below '0' wraps to a large value.
    if (d0 > 9 || d1 > 9 || d2 > 9 || d3 > 9 || d5 > 9 || d6 > 9 || d8 > 9 || d9 > 9) {
        return false;
    }
    fields.year = d0 * 1000 + d1 * 100 + d2 * 10 + d3;
    fields.month = d5 * 10 + d6;
    fields.day = d8 * 10 + d9;
    return true;
}

// The three fields in as few stores as the layout allows. Callers copy the date as a whole,
// and a wide load of fields just written by three narrow stores waits for all of them (a
// store-forwarding stall; bench/README.md has what it costs youbi-format --dates-from).
void StoreDate(CivilDate& out, const CivilDate& date) {
    if constexpr (std::endian::native == std::endian::little && sizeof(CivilDate) == 6) {
        const std::uint32_t low = date.year | static_cast<std::uint32_t>(date.month) << 16;
        std::memcpy(&out, &low, 4);
        std::memcpy(reinterpret_cast<char*>(&out) + 4, &date.day, 2);
    } else {
        out = date;
    }
}

// The checks every form of a date goes through, and the date stored when it passes.
[[gnu::always_inline]] inline bool CheckAndStore(const Fields fields, std::string_view date,
                                                 std::string_view weekdayText, bool hasWeekday,
                                                 CivilDate& out, DateTextProblem& problem) {
    if (fields.year < 1 || fields.year > 9999) {
        return Fail(problem, DateTextFault::YearOutOfRange, date);
    }
    if (fields.month < 1 || fields.month > 12) {
        Fail(problem, DateTextFault::MonthOutOfRange, date);
        problem.month = static_cast<int>(fields.month);
        return false;
    }
    const auto year = static_cast<std::uint16_t>(fields.year);
    const auto month = static_cast<std::uint16_t>(fields.month);
    if (fields.day < 1 || fields.day > MonthLength(year, month)) {
        Fail(problem, DateTextFault::NoSuchDay, date);
        problem.year = year;
        problem.month = month;
        problem.day = static_cast<int>(fields.day);
        return false;
    }
    if (hasWeekday) {
        const int stated = WeekdayOf(weekdayText);
        if (stated == 0) {
            return Fail(problem, DateTextFault::UnknownWeekday, weekdayText);
        }
        const int real =
            WeekdayNumber(MakeDate(year, month, static_cast<std::uint16_t>(fields.day)));
        if (stated != real) {
            Fail(problem, DateTextFault::WrongWeekday, date);
            problem.year = year;
            problem.month = month;
            problem.day = static_cast<int>(fields.day);
            problem.weekday = real;
            return false;
        }
    }
    StoreDate(out, {year, month, static_cast<std::uint16_t>(fields.day)});
    return true;
}

}  // namespace

bool ParseDateText(std::string_view text, const EraList& eras, CivilDate& out,
                   DateTextProblem& problem) {
    // YYYY-MM-DD, the form that files and programs write, skips the grammar; its fields stay
    // in registers on the way to the checks.
    if (Fields iso; ReadIso(text, iso)) {
        return CheckAndStore(iso, text, {}, false, out, problem);
    }
    Fields fields;
    FoldedText folded;
    text = TrimBlanks(text);
    if (text.size() > kMaxDateTextBytes) {
        return Fail(problem, DateTextFault::TooLong, {});
    }
    bool ascii = true;
    for (const char c : text) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (!ascii) {
        if (!folded.Fold(text)) {
            return Fail(problem, DateTextFault::NotADate, {});
        }
        text = TrimBlanks(folded.Text());
    }

    std::string_view date = text;
    std::string_view weekdayText;
    bool hasWeekday = false;
    if (!ReadIso(text, fields)) {
        hasWeekday = date.ends_with(')');
        if (hasWeekday) {
            const std::size_t open = date.rfind('(');
            if (open == std::string_view::npos) {
                return Fail(problem, DateTextFault::NotADate, {});
            }
            weekdayText = TrimBlanks(date.substr(open + 1, date.size() - open - 2));
            date = TrimBlanks(date.substr(0, open));
        }
        if (date.empty()) {
            return Fail(problem, DateTextFault::NotADate, {});
        }

        if (IsDigit(date.front()) || date.starts_with(kWesternMark)) {
            std::string_view western = date;
            if (TakeMark(western, kWesternMark)) {
                SkipBlanks(western);
            }
            if (!ReadWestern(western, fields)) {
                return Fail(problem, DateTextFault::NotADate, {});
            }
        } else {
            std::string_view eraText;
            std::string_view rest;
            if (!SplitEra(date, eraText, rest)) {
                return Fail(problem, DateTextFault::NotADate, {});
            }
            std::uint32_t eraYear = 0;
            const bool firstYear = TakeMark(rest, kFirstYear);
            if (firstYear) {
                eraYear = 1;
            } else if (!TakeNumber(rest, 1, 4, eraYear)) {
                return Fail(problem, DateTextFault::NotADate, {});
            }
            if (!TakeMonthAndDay(rest, !firstYear, fields)) {
                return Fail(problem, DateTextFault::NotADate, {});
            }
            const NamedEra* era = FindEra(eras, eraText);
            if (era == nullptr) {
                return Fail(problem, DateTextFault::UnknownEra, eraText);
            }
            if (eraYear == 0) {
                return Fail(problem, DateTextFault::EraYearZero, era->name);
            }
            const std::int64_t year = static_cast<std::int64_t>(era->firstYear) + eraYear - 1;
            fields.year = year < 1 || year > 9999 ? 0 : static_cast<std::uint32_t>(year);
        }
    }

    return CheckAndStore(fields, date, weekdayText, hasWeekday, out, problem);
}

}  // namespace youbi
