/*
 * Answers one line of input with labelled rows and a target date, or with a problem text.
 * CountDays first tries to read the input as a date. In the age mode that date is a birth; in the
 * count mode it is the far end of the count, and input that is no date must be an offset leading
 * to one. CountBetween then writes the same rows for both.
 */
#include "forms/day_count_form.h"

#include "calendar/day_counting.h"
#include "forms/cell_speech.h"

namespace youbi {
namespace {

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

void Add(DayCountAnswer& answer, std::string label, std::string shown, std::string copy) {
    answer.rows.push_back({std::move(label), std::move(shown), std::move(copy)});
}

std::string AgeText(const Age& age) {
    // Negative years stand for a day before the birth.
    return age.years < 0 ? std::string("生まれる前") : "満" + Number(age.years) + "歳";
}

void CountBetween(DayCountAnswer& answer, CivilDate from, CivilDate to, const HolidayBook& book,
                  const std::function<FiveTexts(CivilDate)>& texts) {
    const std::int64_t days = DaysBetween(from, to);
    const std::int64_t counting = DaysBetweenCountingFirst(from, to);
    const WeeksAndDays weeks = SplitWeeks(days);
    const std::int64_t business = book.BusinessDaysBetween(from, to);
    // Rows with a plain count show the unit but copy the bare number, such as 30日 and 30; the
    // other rows copy what they show.
    Add(answer, "日付", JapaneseDateText(to), JapaneseDateText(to));
    Add(answer, "日数（初日不算入）", Number(days) + "日", Number(days));
    Add(answer, "日数（初日算入）", Number(counting) + "日", Number(counting));
    const std::string weekText = Number(weeks.weeks) + "週と" + Number(weeks.days) + "日";
    Add(answer, "週と日", weekText, weekText);
    Add(answer, "営業日", Number(business) + "日", Number(business));
    const FiveTexts five = texts(to);
    for (std::size_t n = 0; n < five.size(); ++n) {
        Add(answer, "パターン" + Number(static_cast<std::int64_t>(n + 1)), five[n], five[n]);
    }
}

}  // namespace

std::string JapaneseDateText(CivilDate date) {
    const std::string_view weekday =
        JapaneseWeekdayName(WeekdayNumber(MakeDate(date.year, date.month, date.day)));
    // The cut is counted in bytes: in UTF-8, 水曜日 has 9 and 曜日 has 6, which leaves the 3 bytes of
    // 水.
    return Number(date.year) + "年" + Number(date.month) + "月" + Number(date.day) + "日（" +
           std::string(weekday.substr(0, weekday.size() - std::string_view("曜日").size())) + "）";
}

DayCountAnswer CountDays(CivilDate selected, std::string_view input, DayCountMode mode,
                         CivilDate today, const HolidayBook& book, const EraList& eras,
                         const std::function<FiveTexts(CivilDate)>& texts) {
    DayCountAnswer answer;
    if (input.find_first_not_of(" \t\u3000") == std::string_view::npos) {
        return answer;
    }
    CivilDate date{};
    DateTextProblem problem;
    const bool isDate = ParseDateText(input, eras, date, problem);
    if (mode == DayCountMode::Age) {
        if (!isDate) {
            answer.problem = JapaneseProblemText(problem);
            return answer;
        }
        answer.target = date;
        const Age onSelected = AgeOn(date, selected);
        const Age onToday = AgeOn(date, today);
        Add(answer, JapaneseDateText(selected) + "に", AgeText(onSelected),
            Number(onSelected.years));
        Add(answer, "今日（" + JapaneseDateText(today) + "）", AgeText(onToday),
            Number(onToday.years));
        // Year 0 means there is no next birthday to tell, so the row is left out.
        if (onToday.nextBirthday.year != 0) {
            const std::string next = JapaneseDateText(onToday.nextBirthday);
            Add(answer, "次の誕生日", next + "（あと" + Number(onToday.daysToNext) + "日）", next);
        }
        return answer;
    }
    if (!isDate) {
        const std::optional<DayOffset> offset = ParseDayOffset(input);
        if (!offset) {
            // The problem still holds why the text is no date; the accepted offset forms are added
            // to it.
            answer.problem = JapaneseProblemText(problem) +
                             "（日付か、90・-7・3営業日後・2週間後・1か月後・1年後 のような日数）";
            return answer;
        }
        // The holiday book supplies the days off, so an offset in business days steps by the same
        // book that counts them in CountBetween. An empty result means the offset led out of the
        // supported years.
        const std::optional<CivilDate> reached =
            ApplyOffset(selected, *offset, [&](CivilDate day) { return book.IsDayOff(day); });
        if (!reached) {
            answer.problem = "西暦1年から9999年までの範囲を超えます";
            return answer;
        }
        // From here a reached date is handled exactly like a typed one.
        date = *reached;
    }
    answer.target = date;
    CountBetween(answer, selected, date, book, texts);
    return answer;
}

}  // namespace youbi
