/*
 * Turns the text of a days-off file into a list of entries and answers from it whether a given
 * date is off or worked. ReadOwnDays cuts the text into lines, ReadLine splits each into sign,
 * dates and name, and ReadDay tries the form without a year before handing the word to the
 * caller's date reader. Entries keep their days as plain integers on one of two scales, a day
 * serial or month * 100 + day, and Find compares a date on the scale the entry uses. Faults travel
 * as OwnDaysProblem values and become English or Japanese text only at the end.
 */
#include "calendar/own_days.h"

#include <charconv>

namespace youbi {
namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Range marks: two dots, and the wave dash and tilde that Japanese text uses for 〜.
constexpr std::string_view kRangeMarks[] = {"..", "\xE3\x80\x9C", "\xEF\xBD\x9E", "~"};

// Strips one blank per pass until neither end has one, so ASCII and ideographic spaces may be
// mixed in any order. The '\r' is taken from the back only, which is what lets CRLF files read
// like LF ones.
std::string_view Trim(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (text.starts_with(kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else if (!text.empty() &&
                   (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kIdeographicSpace)) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            return text;
        }
    }
}

// The end of the first word: the first ASCII blank or ideographic space.
std::size_t WordEnd(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t' || text.substr(i).starts_with(kIdeographicSpace)) {
            return i;
        }
    }
    return text.size();
}

// Accepts one or two digits and nothing else: from_chars must consume the whole text, so "4x"
// fails. The length limit also turns away the year of "2027-04-01", which makes YearlyDay return 0
// and leaves that text to the date reader.
bool Digits(std::string_view text, unsigned& value) {
    if (text.empty() || text.size() > 2) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A day of every year: MM-DD, M/D or M月D日; month * 100 + day, or 0 for none of them.
std::int64_t YearlyDay(std::string_view text) {
    unsigned month = 0;
    unsigned day = 0;
    bool read = false;
    if (const auto mark = text.find_first_of("-/"); mark != std::string_view::npos) {
        read = Digits(text.substr(0, mark), month) && Digits(text.substr(mark + 1), day);
    } else if (const auto tsuki = text.find("月");
               tsuki != std::string_view::npos && text.ends_with("日")) {
        // 月 and 日 take three bytes each in UTF-8, so twice the size of one covers both. In "8月13日"
        // tsuki is 1 and the size 9, which leaves 9 - 1 - 6 = 2 bytes, "13".
        const std::string_view dayText =
            text.substr(tsuki + std::string_view("月").size(),
                        text.size() - tsuki - 2 * std::string_view("月").size());
        read = Digits(text.substr(0, tsuki), month) && Digits(dayText, day);
    }
    // 29 February is a day of the years that have one.
    if (!read || month < 1 || month > 12 || day < 1 ||
        day > (month == 2 ? 29u : MonthLength(2001, static_cast<std::uint16_t>(month)))) {
        return 0;
    }
    // 08-13 becomes 813. These numbers sort in calendar order, and the smallest, 101, keeps 0 free
    // to mean no yearly day.
    return month * 100 + day;
}

std::int64_t Serial(CivilDate date) {
    return static_cast<std::int64_t>(MakeDate(date.year, date.month, date.day));
}

// One side of a range, or the whole date: yearly when it has no year.
bool ReadDay(std::string_view text, const DateReader& readDate, bool& yearly, std::int64_t& day,
             OwnDaysProblem& problem) {
    if (const std::int64_t monthDay = YearlyDay(text); monthDay != 0) {
        yearly = true;
        day = monthDay;
        return true;
    }
    CivilDate date{};
    if (!readDate(text, date, problem.dateReason)) {
        problem.fault = OwnDaysFault::BadDate;
        return false;
    }
    yearly = false;
    day = Serial(date);
    return true;
}

bool ReadLine(std::string_view line, const DateReader& readDate, OwnDays::Entry& entry,
              OwnDaysProblem& problem) {
    if (line.starts_with('-')) {
        entry.worked = true;
        line = Trim(line.substr(1));
    }
    // The date part ends at the first blank, so a range must be written without blanks around its
    // mark; whatever follows them belongs to the name.
    const std::size_t end = WordEnd(line);
    const std::string_view when = line.substr(0, end);
    entry.name = std::string(Trim(line.substr(end)));
    std::string_view first = when;
    std::string_view last;
    for (const std::string_view mark : kRangeMarks) {
        if (const auto at = when.find(mark); at != std::string_view::npos) {
            first = when.substr(0, at);
            last = when.substr(at + mark.size());
            if (last.empty()) {
                problem.fault = OwnDaysFault::NoLastDay;
                return false;
            }
            break;
        }
    }
    if (!ReadDay(first, readDate, entry.yearly, entry.first, problem)) {
        return false;
    }
    // A single day is stored as a range of length one, so Find needs no separate case for it.
    entry.last = entry.first;
    if (last.empty()) {
        return true;
    }
    bool lastYearly = false;
    if (!ReadDay(last, readDate, lastYearly, entry.last, problem)) {
        return false;
    }
    // The two ends must share a scale: a yearly 813 and a day serial cannot be compared.
    if (lastYearly != entry.yearly) {
        problem.fault = OwnDaysFault::MixedRange;
        return false;
    }
    // A yearly range may wrap round the year's end; a dated one runs forward.
    if (!entry.yearly && entry.last < entry.first) {
        problem.fault = OwnDaysFault::EndsBeforeStart;
        return false;
    }
    return true;
}

}  // namespace

// Searches from the back so that a later line overrides an earlier one, whether it gives a day off
// or a worked day. The result points into entries_, so it, and the name DayOffName returns, holds
// only until the next Add or the end of this object.
const OwnDays::Entry* OwnDays::Find(CivilDate date) const {
    // Year 0 marks a date that is not set, such as the all-zero date of a grid cell outside the
    // calendar's range.
    if (date.year == 0) {
        return nullptr;
    }
    const std::int64_t serial = Serial(date);
    const std::int64_t monthDay = date.month * 100 + date.day;
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        // A yearly range with first > last wraps round the year's end. For 12-29..01-03 the bounds
        // are 1229 and 103: 1231 passes the first test, 102 the second, and 615 neither.
        const bool inside = entry->yearly
                                ? (entry->first <= entry->last
                                       ? monthDay >= entry->first && monthDay <= entry->last
                                       : monthDay >= entry->first || monthDay <= entry->last)
                                : serial >= entry->first && serial <= entry->last;
        if (inside) {
            return &*entry;
        }
    }
    return nullptr;
}

const std::string* OwnDays::DayOffName(CivilDate date) const {
    const Entry* entry = Find(date);
    return entry == nullptr || entry->worked ? nullptr : &entry->name;
}

bool OwnDays::IsWorkedDay(CivilDate date) const {
    const Entry* entry = Find(date);
    return entry != nullptr && entry->worked;
}

OwnDays ReadOwnDays(std::string_view text, const DateReader& readDate,
                    std::vector<OwnDaysProblem>& problems) {
    OwnDays days;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines and comments are skipped, so a reported number matches the
        // line in the user's file.
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        OwnDays::Entry entry;
        OwnDaysProblem problem;
        if (!ReadLine(line, readDate, entry, problem)) {
            problem.line = number;
            problems.push_back(std::move(problem));
            continue;
        }
        // DayOffName hands out a pointer to this name, so a day off gets a default instead of an
        // empty text. A worked day's name is never returned there and may stay empty.
        if (entry.name.empty() && !entry.worked) {
            entry.name = kUnnamedOwnDay;
        }
        days.Add(std::move(entry));
    }
    return days;
}

std::string EnglishOwnDaysProblem(const OwnDaysProblem& problem) {
    std::string text = "line " + std::to_string(problem.line) + ": ";
    switch (problem.fault) {
        case OwnDaysFault::BadDate:
            return text + problem.dateReason;
        case OwnDaysFault::NoLastDay:
            return text + "the range has no last day";
        case OwnDaysFault::MixedRange:
            return text + "both ends of a range need a year, or neither";
        case OwnDaysFault::EndsBeforeStart:
            return text + "the range ends before it starts";
    }
    return text;
}

std::string JapaneseOwnDaysProblem(const OwnDaysProblem& problem) {
    std::string text = std::to_string(problem.line) + "行目: ";
    switch (problem.fault) {
        case OwnDaysFault::BadDate:
            return text + problem.dateReason;
        case OwnDaysFault::NoLastDay:
            return text + "期間の終わりの日がありません";
        case OwnDaysFault::MixedRange:
            return text + "期間の両端は、どちらも年付きか、どちらも年なしで書いてください";
        case OwnDaysFault::EndsBeforeStart:
            return text + "期間の終わりが始まりより前です";
    }
    return text;
}

// Each line must start with '#', so that reading the untouched file gives no entries and no
// problems. Removing the '#' from an example leaves a leading blank, which Trim drops.
std::string_view OwnDaysExampleText() {
    return "# youbi: 独自の休日（会社の休業日など）。1行に1日、日付のあとに名前。\n"
           "# 行頭の # はコメントです。例（# を消すと有効になります）:\n"
           "#\n"
           "# 2027-04-01 創立記念日\n"
           "# 08-13..08-16 夏季休業\n"
           "# 12-29..01-03 年末年始\n"
           "# -2027-11-23\n"
           "#\n"
           "# 「08-13」のように年のない日は毎年の休み、「-日付」は祝日でも出勤する日です。\n"
           "# 日付は 2027/4/1、2027年4月1日、令和9年4月1日 などでも書けます。\n";
}

}  // namespace youbi
