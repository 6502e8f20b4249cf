/*
 * Turns the bytes of a holiday list, or the compiled-in table, into a HolidayList that can be
 * searched by date. Reading brings the bytes to UTF-8, checks each line, and refuses the whole
 * list at the first bad one. Both ways end in NameRestDays, which replaces the generic rest-day
 * names once all the days are in place. Strict date order is the rule that everything else leans
 * on: NameOf searches by halves, and the covered years are taken from the first and last entries.
 */
#include "calendar/holiday_list.h"

#include <algorithm>
#include <charconv>

#include "calendar/internal/built_in_holiday_rows.h"
#include "calendar/japanese_holidays.h"
#include "text/shift_jis_text.h"
#include "text/utf8.h"

namespace youbi {

// ReadHolidayList, told whether the bytes are known to be UTF-8.
std::optional<HolidayList> ReadHolidayListBytes(std::string_view bytes, HolidayListProblem& problem,
                                                bool utf8);

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kGenericRestDay = "休日";
constexpr std::string_view kGenericSpecialDay = "休日（祝日扱い）";
constexpr std::string_view kSubstituteName = "振替休日";
constexpr std::string_view kCitizensName = "国民の休日";

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    // The carriage return of a CRLF line end goes here, since lines are split at the line feed
    // alone.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// At most four digits, so the value cannot overflow, and the whole text must be used up: "12a",
// "+1" and "-1" all fail.
bool ReadNumber(std::string_view text, unsigned& value) {
    if (text.empty() || text.size() > 4) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "YYYY/M/D" (the government's form) or "YYYY-MM-DD".
bool ReadListDate(std::string_view text, CivilDate& date) {
    // One separator serves the whole date. In "2024/2/29" the slashes are at 4 and 6, so the month
    // is the one character from 5 and the day starts at 7. A third separator ends up in the day
    // text and makes ReadNumber fail.
    const char separator = text.find('/') != std::string_view::npos ? '/' : '-';
    const auto first = text.find(separator);
    const auto second = first == std::string_view::npos ? first : text.find(separator, first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    unsigned year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // The order matters: the month is known to be 1 to 12 before MonthLength is asked about it.
    if (!ReadNumber(text.substr(0, first), year) ||
        !ReadNumber(text.substr(first + 1, second - first - 1), month) ||
        !ReadNumber(text.substr(second + 1), day) || year < 1 || year > 9999 || month < 1 ||
        month > 12 || day < 1 ||
        day > MonthLength(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month))) {
        return false;
    }
    date = {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
    return true;
}

bool Before(CivilDate a, CivilDate b) {
    if (a.year != b.year) {
        return a.year < b.year;
    }
    if (a.month != b.month) {
        return a.month < b.month;
    }
    return a.day < b.day;
}

bool SameDate(CivilDate a, CivilDate b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Steps through the serial number, so month and year ends need no care: one day before 1 January
// 2024 is 31 December 2023.
CivilDate Neighbour(CivilDate date, int step) {
    return SplitDate(MakeDate(date.year, date.month, date.day) + step);
}

bool IsSunday(CivilDate date) {
    constexpr std::uint16_t kSunday = 1;
    return WeekdayNumber(MakeDate(date.year, date.month, date.day)) == kSunday;
}

// The list's "休日": a substitute holiday when the run of holidays just before it holds a
// Sunday (before 2007 that run is the Sunday alone), otherwise the day between two holidays.
void NameRestDays(HolidayList& list) {
    // Searching while the loop renames is fine, because NameOf looks only at the dates and those
    // do not change.
    const auto listed = [&](CivilDate date) {
        const std::string* name = list.NameOf(date);
        return name != nullptr;
    };
    for (ListedDay& day : list.days) {
        // When the law has no name for the day, the generic one stays.
        if (day.name == kGenericSpecialDay) {
            // The rest days of 2019 set by their own law; the law knows their names.
            if (const std::string_view name = HolidayName(day.date); !name.empty()) {
                day.name = name;
            }
            continue;
        }
        if (day.name != kGenericRestDay) {
            continue;
        }
        bool substitute = false;
        // On 6 May 2009 the walk passes the listed 5 and 4 May and reaches Sunday 3 May, so the
        // day is a substitute. On 22 September 2009 it passes Monday the 21st and stops at the
        // unlisted Sunday the 20th, so the day is one between two holidays.
        for (CivilDate before = Neighbour(day.date, -1); before.year != 0 && listed(before);
             before = Neighbour(before, -1)) {
            if (IsSunday(before)) {
                substitute = true;
                break;
            }
        }
        day.name = substitute ? kSubstituteName : kCitizensName;
    }
}

}  // namespace

// Needs `days` in date order. The search gives the first entry not before `date`, which may be a
// later day, hence the second test. The pointer leads into the list and holds only while its
// entries stay unchanged.
const std::string* HolidayList::NameOf(CivilDate date) const {
    const auto found = std::lower_bound(
        days.begin(), days.end(), date,
        [](const ListedDay& day, CivilDate wanted) { return Before(day.date, wanted); });
    if (found == days.end() || !SameDate(found->date, date)) {
        return nullptr;
    }
    return &found->name;
}

std::optional<HolidayList> ReadHolidayList(std::string_view bytes, HolidayListProblem& problem) {
    return ReadHolidayListBytes(bytes, problem, false);
}

// `problem` is written only on failure. With `utf8` true the validity check and the Shift_JIS
// conversion are both skipped.
std::optional<HolidayList> ReadHolidayListBytes(std::string_view bytes, HolidayListProblem& problem,
                                                bool utf8) {
    std::string converted;
    // Must go before the lines are read: in a list without a header the mark would make the first
    // holiday look like a header line, and it would be lost.
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    if (!utf8 && !IsValidUtf8(bytes)) {
        std::optional<std::string> text = ShiftJisToUtf8(bytes);
        if (!text) {
            problem = {0, "neither UTF-8 nor Shift_JIS", "UTF-8 でも Shift_JIS でもありません"};
            return std::nullopt;
        }
        converted = std::move(*text);
        // From here `bytes` views `converted`, which is declared outside this block so that it
        // lasts through the loop.
        bytes = converted;
    }
    HolidayList list;
    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view line = TrimBlanks(bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Counted before blank and header lines are skipped, so the number matches the line in the
        // file.
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        // The header names the columns; any line that starts with no digit before the
        // first day is taken for one.
        if (list.days.empty() && (line.front() < '0' || line.front() > '9')) {
            continue;
        }
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) {
            problem = {lineNumber, "expected DATE,NAME", "「日付,名称」の形ではありません"};
            return std::nullopt;
        }
        CivilDate date{};
        if (!ReadListDate(TrimBlanks(line.substr(0, comma)), date)) {
            problem = {lineNumber, "not a date of the form YYYY/M/D",
                       "日付が YYYY/M/D の形ではありません"};
            return std::nullopt;
        }
        std::string_view name = TrimBlanks(line.substr(comma + 1));
        // The length test keeps a lone quote from being taken as both the opening and the closing
        // one.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
        }
        if (name.empty()) {
            problem = {lineNumber, "the holiday has no name", "祝日の名称がありません"};
            return std::nullopt;
        }
        // Each date must be strictly later, which refuses duplicates as well as disorder and gives
        // NameOf one entry per date.
        if (!list.days.empty() && !Before(list.days.back().date, date)) {
            problem = {lineNumber, "the dates are not in order", "日付が順に並んでいません"};
            return std::nullopt;
        }
        list.days.push_back({date, std::string(name)});
    }
    if (list.days.empty()) {
        problem = {0, "no holidays in the list", "祝日が一つもありません"};
        return std::nullopt;
    }
    // Every year from the first entry to the last counts as covered, so a year between them
    // without entries has no holidays and is not projected.
    list.firstYear = list.days.front().date.year;
    list.lastYear = list.days.back().date.year;
    NameRestDays(list);
    return list;
}

std::shared_ptr<const HolidayList> SharedBuiltInHolidayList() {
    // The shipped list is compiled in as a table, checked by the tests against what
    // ReadHolidayList makes of the file: only the rest days are left to name.
    static const std::shared_ptr<const HolidayList> list = [] {
        const std::span<const BuiltInHolidayRow> rows = BuiltInHolidayRows();
        auto built = std::make_shared<HolidayList>();
        built->days.reserve(rows.size());
        for (const BuiltInHolidayRow& row : rows) {
            built->days.push_back({{row.year, row.month, row.day}, std::string(row.name)});
        }
        // The rows must be in date order and not empty, as front, back and NameOf rely on it;
        // unlike in ReadHolidayList, nothing here checks that.
        built->firstYear = built->days.front().date.year;
        built->lastYear = built->days.back().date.year;
        NameRestDays(*built);
        return std::shared_ptr<const HolidayList>(std::move(built));
    }();
    return list;
}

// The reference stays good after the temporary pointer is gone, because the static one keeps the
// list alive.
const HolidayList& BuiltInHolidayList() {
    return *SharedBuiltInHolidayList();
}

}  // namespace youbi
