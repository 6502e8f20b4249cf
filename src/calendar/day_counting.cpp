/*
 * Counts with calendar dates and reads the short texts that express an offset. ParseDayOffset
 * turns text into a count and a unit, and ApplyOffset sends that pair to the function for its
 * unit. Day distances go through serial numbers, month and year shifts through a running month
 * index, and business days through single steps that ask the caller's predicate about each day
 * reached. No state is kept between calls, and an answer outside years 1 to 9999 comes back empty
 * from the Add functions.
 */
#include "calendar/day_counting.h"

#include <array>
#include <charconv>
#include <string>

namespace youbi {
namespace {

// Years 1 to 9999 hold 3,652,059 days, so a larger day count could not land inside them from any
// date.
constexpr std::int64_t kMaxOffsetCount = 3'660'000;

// MakeDate throws ConvertError for a date that does not exist, including the all-zero one, so
// callers must pass real dates.
std::int64_t Serial(CivilDate date) {
    return static_cast<std::int64_t>(MakeDate(date.year, date.month, date.day));
}

std::optional<CivilDate> FromSerial(std::int64_t serial) {
    const CivilDate date = SplitDate(static_cast<DateTime>(serial));
    // SplitDate reports a day outside the supported years as 0, 0, 0, so year 0 is the mark of
    // leaving the range.
    if (date.year == 0) {
        return std::nullopt;
    }
    return date;
}

// Full-width digits, signs and letters become ASCII; everything else stays as it is.
std::string AsciiForms(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+FF01..U+FF5E are EF BC 81..EF BD 9E: ASCII 0x21..0x7E plus 0xFEE0.
        if (byte == 0xEF && i + 2 < text.size()) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            const auto third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0xBC && third >= 0x81) || (second == 0xBD && third <= 0x9E)) {
                // Rebuilds the code point from the low six bits of each byte. For "１" (EF BC 91),
                // 0x3C << 6 | 0x11 is 0xF11, plus 0xF000 is 0xFF11, and less 0xFEE0 it is 0x31,
                // the ASCII "1".
                const unsigned code = ((second & 0x3Fu) << 6 | (third & 0x3Fu)) + 0xF000u;
                out += static_cast<char>(code - 0xFEE0u);
                i += 3;
                continue;
            }
        }
        // The minus sign U+2212 and the ideographic space U+3000.
        if (text.substr(i).starts_with("\xE2\x88\x92")) {
            out += '-';
            i += 3;
            continue;
        }
        if (text.substr(i).starts_with("\xE3\x80\x80")) {
            out += ' ';
            i += 3;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

struct UnitWord {
    std::string_view word;
    OffsetUnit unit;
};

// Longest words first where one begins another ("bd" before "d").
constexpr std::array kUnitWords{
    UnitWord{"営業日", OffsetUnit::BusinessDays},
    UnitWord{"bd", OffsetUnit::BusinessDays},
    UnitWord{"日", OffsetUnit::Days},
    UnitWord{"d", OffsetUnit::Days},
    UnitWord{"週間", OffsetUnit::Weeks},
    UnitWord{"週", OffsetUnit::Weeks},
    UnitWord{"w", OffsetUnit::Weeks},
    UnitWord{"か月", OffsetUnit::Months},
    UnitWord{"ヶ月", OffsetUnit::Months},
    UnitWord{"カ月", OffsetUnit::Months},
    UnitWord{"ヵ月", OffsetUnit::Months},
    UnitWord{"ケ月", OffsetUnit::Months},
    UnitWord{"箇月", OffsetUnit::Months},
    UnitWord{"ヶ月間", OffsetUnit::Months},
    UnitWord{"月", OffsetUnit::Months},
    UnitWord{"m", OffsetUnit::Months},
    UnitWord{"年", OffsetUnit::Years},
    UnitWord{"y", OffsetUnit::Years},
};

// Knows the ASCII blank only, so AsciiForms has to run first to turn ideographic spaces into it.
std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The neighbouring days by the calendar alone: counting over decades steps day by day.
CivilDate NextDay(CivilDate date) {
    // 2023-02-28 fails this test and moves on to 1 March, while 2024-02-28 passes and becomes the
    // 29th. After 9999-12-31 the result would be year 10000, so callers stop before that step.
    if (date.day < MonthLength(date.year, date.month)) {
        return {date.year, date.month, static_cast<std::uint16_t>(date.day + 1)};
    }
    if (date.month < 12) {
        return {date.year, static_cast<std::uint16_t>(date.month + 1), 1};
    }
    return {static_cast<std::uint16_t>(date.year + 1), 1, 1};
}

CivilDate PreviousDay(CivilDate date) {
    if (date.day > 1) {
        return {date.year, date.month, static_cast<std::uint16_t>(date.day - 1)};
    }
    if (date.month > 1) {
        const auto month = static_cast<std::uint16_t>(date.month - 1);
        return {date.year, month, MonthLength(date.year, month)};
    }
    // From 0001-01-01 this would give year 0; the range check belongs to the caller.
    return {static_cast<std::uint16_t>(date.year - 1), 12, 31};
}

}  // namespace

std::optional<DayOffset> ParseDayOffset(std::string_view written) {
    // `text` and `word` below are views into this string, so it must live until the function
    // returns.
    const std::string ascii = AsciiForms(written);
    std::string_view text = TrimSpaces(ascii);
    bool back = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        back = text.front() == '-';
        text.remove_prefix(1);
    }
    // 後 (later) or 前 (earlier) at the end; a sign and 前 together would be a riddle.
    bool before = false;
    if (text.ends_with("後")) {
        text.remove_suffix(std::string_view("後").size());
    } else if (text.ends_with("前")) {
        text.remove_suffix(std::string_view("前").size());
        before = true;
    }
    // "-7日前" is refused, while "+7日前" passes and counts as -7.
    if (before && back) {
        return std::nullopt;
    }
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        ++digits;
    }
    // Seven digits are enough for the largest count allowed and cannot overflow the conversion
    // below. Leading zeros use up places too, and a blank between sign and number leaves no digits
    // here.
    if (digits == 0 || digits > 7) {
        return std::nullopt;
    }
    std::int64_t count = 0;
    std::from_chars(text.data(), text.data() + digits, count);
    const std::string_view word = TrimSpaces(text.substr(digits));
    // A bare number such as "90" means days.
    OffsetUnit unit = OffsetUnit::Days;
    if (!word.empty()) {
        bool known = false;
        for (const UnitWord& candidate : kUnitWords) {
            // The whole remainder must equal an entry, so trailing text after a known unit makes
            // the parse fail.
            if (word == candidate.word) {
                unit = candidate.unit;
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    if (count > kMaxOffsetCount) {
        return std::nullopt;
    }
    return DayOffset{static_cast<std::int32_t>(back || before ? -count : count), unit};
}

std::optional<CivilDate> AddDays(CivilDate date, std::int64_t days) {
    // Checked before the addition, so a huge `days` cannot overflow the sum.
    if (days > kMaxOffsetCount || days < -kMaxOffsetCount) {
        return std::nullopt;
    }
    return FromSerial(Serial(date) + days);
}

std::optional<CivilDate> AddMonths(CivilDate date, std::int64_t months) {
    // Months counted from January of year 0: 2024-01-31 plus 1 is 2024 * 12 + 0 + 1 = 24289, which
    // divides back into year 2024 and remainder 1, February, where the day is cut to 29.
    const std::int64_t index = date.year * std::int64_t{12} + (date.month - 1) + months;
    const std::int64_t year = index / 12;
    if (index < 0 || year < 1 || year > 9999) {
        return std::nullopt;
    }
    const auto y = static_cast<std::uint16_t>(year);
    const auto m = static_cast<std::uint16_t>(index % 12 + 1);
    const std::uint16_t last = MonthLength(y, m);
    // The cut day is not remembered: 31 January 2024 moved twice by one month ends on 29 March,
    // but moved once by two months on 31 March.
    return CivilDate{y, m, date.day > last ? last : date.day};
}

std::optional<CivilDate> AddYears(CivilDate date, std::int64_t years) {
    // Bounds the multiplication by 12; a larger shift would leave the range anyway. 29 February
    // plus one year becomes 28 February, unlike the 1 March of BirthdayIn.
    if (years > 9999 || years < -9999) {
        return std::nullopt;
    }
    return AddMonths(date, years * 12);
}

std::optional<CivilDate> AddBusinessDays(CivilDate date, std::int64_t count,
                                         const DayOffTest& isDayOff) {
    if (count > kMaxOffsetCount || count < -kMaxOffsetCount) {
        return std::nullopt;
    }
    CivilDate day = date;
    // `left` falls only on days that are not off. With weekends off, Friday 2024-05-10 plus 1
    // passes Saturday and Sunday and stops on Monday the 13th.
    for (std::int64_t left = count < 0 ? -count : count; left > 0;) {
        const bool atEnd = count < 0 ? day.year == 1 && day.month == 1 && day.day == 1
                                     : day.year == 9999 && day.month == 12 && day.day == 31;
        // Tested before each step, so the predicate never sees a day beyond the range, and the
        // loop ends even if every day is off.
        if (atEnd) {
            return std::nullopt;
        }
        day = count < 0 ? PreviousDay(day) : NextDay(day);
        if (!isDayOff(day)) {
            --left;
        }
    }
    return day;
}

std::optional<CivilDate> ApplyOffset(CivilDate date, DayOffset offset, const DayOffTest& isDayOff) {
    switch (offset.unit) {
        case OffsetUnit::Days:
            return AddDays(date, offset.count);
        case OffsetUnit::BusinessDays:
            return AddBusinessDays(date, offset.count, isDayOff);
        case OffsetUnit::Weeks:
            // Widened before multiplying, since a 32-bit count times 7 could overflow.
            return AddDays(date, std::int64_t{offset.count} * 7);
        case OffsetUnit::Months:
            return AddMonths(date, offset.count);
        case OffsetUnit::Years:
            return AddYears(date, offset.count);
    }
    return std::nullopt;
}

std::int64_t DaysBetween(CivilDate from, CivilDate to) {
    return Serial(to) - Serial(from);
}

std::int64_t DaysBetweenCountingFirst(CivilDate from, CivilDate to) {
    const std::int64_t days = DaysBetween(from, to);
    // The same day counts as 1, so the result is never 0.
    return days < 0 ? days - 1 : days + 1;
}

WeeksAndDays SplitWeeks(std::int64_t days) {
    // Division truncates toward zero, so both parts share the sign: -10 gives -1 week and -3 days.
    return {days / 7, days % 7};
}

std::int64_t BusinessDaysBetween(CivilDate from, CivilDate to, const DayOffTest& isDayOff) {
    const std::int64_t first = Serial(from);
    const std::int64_t last = Serial(to);
    const bool forward = first <= last;
    std::int64_t count = 0;
    CivilDate day = from;
    // `left` is the full calendar distance and falls on every step, so the walk ends exactly on
    // `to`. `from` is never tested, and equal dates give 0.
    for (std::int64_t left = forward ? last - first : first - last; left > 0; --left) {
        day = forward ? NextDay(day) : PreviousDay(day);
        if (!isDayOff(day)) {
            ++count;
        }
    }
    return forward ? count : -count;
}

CivilDate BirthdayIn(CivilDate birth, std::uint16_t year) {
    if (birth.month == 2 && birth.day == 29 && !IsLeap(year)) {
        return {year, 3, 1};
    }
    return {year, birth.month, birth.day};
}

Age AgeOn(CivilDate birth, CivilDate on) {
    Age age{-1, {}, 0};
    // Before the birth, the next birthday is the day of birth itself and the age stays -1.
    if (Serial(on) < Serial(birth)) {
        age.nextBirthday = birth;
        age.daysToNext = DaysBetween(on, birth);
        return age;
    }
    const std::int64_t today = Serial(on);
    std::int32_t years = on.year - birth.year;
    // Takes back a year whose birthday is still ahead. Born 2000-02-29, on 2023-02-28: 23 becomes
    // 22 because the birthday falls on 1 March, and `daysToNext` is 1. On the birthday itself the
    // new age already counts.
    if (Serial(BirthdayIn(birth, on.year)) > today) {
        --years;
    }
    age.years = years;
    const unsigned nextYear = birth.year + static_cast<unsigned>(years) + 1;
    // Past 9999 the next birthday keeps year 0 and `daysToNext` stays 0, so callers must check the
    // year before using either.
    if (nextYear <= 9999) {
        age.nextBirthday = BirthdayIn(birth, static_cast<std::uint16_t>(nextYear));
        age.daysToNext = Serial(age.nextBirthday) - today;
    }
    return age;
}

}  // namespace youbi
