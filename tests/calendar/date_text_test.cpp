// Reading typed and pasted dates, over a small era list of the test's own so that every rule
// of the grammar is checked apart from ICU's data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/date_text.h"

namespace youbi {
namespace {

// Holds the eras as name, initial and first year. The span that Eras returns points into eras_, so
// the object must outlive every use of it. The counter is mutable because Eras is const, and it
// lets a test see whether a parse needed the list at all.
class FixedEras final : public EraList {
  public:
    FixedEras(std::vector<NamedEra> eras) : eras_(std::move(eras)) {}
    std::span<const NamedEra> Eras() const override {
        ++asked;
        return eras_;
    }
    mutable int asked = 0;

  private:
    std::vector<NamedEra> eras_;
};

// 天元 and 元治 end and begin with 元, which must not be taken for 元年.
const FixedEras& Eras() {
    // Only first years are given, no first days. A year n of an era is therefore the first year +
    // n - 1, as in 令和6年: 2019 + 6 - 1 = 2024.
    static const FixedEras eras({{"天元", "", 978},
                                 {"元治", "", 1864},
                                 {"明治", "M", 1868},
                                 {"大正", "T", 1912},
                                 {"昭和", "S", 1926},
                                 {"平成", "H", 1989},
                                 {"令和", "R", 2019}});
    return eras;
}

// The name becomes part of the gtest name, so it may hold only letters and digits and must be
// unique within its instantiation.
struct GoodRow {
    const char* name;
    const char* text;
    int year, month, day;
};

std::string GoodName(const ::testing::TestParamInfo<GoodRow>& info) {
    return info.param.name;
}

// The three instantiations below share this one test body, so a new accepted form needs only a new
// row.
class ReadsAs : public ::testing::TestWithParam<GoodRow> {};

TEST_P(ReadsAs, TheDate) {
    const GoodRow& row = GetParam();
    CivilDate date{};
    DateTextProblem problem;
    // Fatal, because the fields compared below mean nothing when the text was refused.
    ASSERT_TRUE(ParseDateText(row.text, Eras(), date, problem))
        << row.text << ": " << JapaneseProblemText(problem);
    EXPECT_EQ(date.year, row.year) << row.text;
    EXPECT_EQ(date.month, row.month) << row.text;
    EXPECT_EQ(date.day, row.day) << row.text;
}

// Years may have fewer than four digits when separators mark where they end; without separators
// the text is cut as four, two and two digits, so 20240506 gives 2024, 05, 06. The year 2000 has a
// 29 February because it is divisible by 400.
INSTANTIATE_TEST_SUITE_P(Western, ReadsAs,
                         ::testing::Values(GoodRow{"Iso", "2024-05-06", 2024, 5, 6},
                                           GoodRow{"Slashes", "2024/5/6", 2024, 5, 6},
                                           GoodRow{"Dots", "2024.5.6", 2024, 5, 6},
                                           GoodRow{"SlashesWithZeros", "2024/05/06", 2024, 5, 6},
                                           GoodRow{"EightDigits", "20240506", 2024, 5, 6},
                                           GoodRow{"Kanji", "2024年5月6日", 2024, 5, 6},
                                           GoodRow{"KanjiWithBlanks", "2024年 5月 6日", 2024, 5, 6},
                                           GoodRow{"WesternMark", "西暦2024年5月6日", 2024, 5, 6},
                                           GoodRow{"YearOne", "1-01-01", 1, 1, 1},
                                           GoodRow{"LastDay", "9999-12-31", 9999, 12, 31},
                                           GoodRow{"LeapDay", "2000/2/29", 2000, 2, 29}),
                         GoodName);

// Eras are not checked against their real first and last days. 平成32年 is 1989 + 32 - 1 = 2020
// although the era ended in 2019, and 令和元年4月1日 is read as 2019-04-01, a month before the era
// began. In 天元元年 the first 元 belongs to the name and the second stands for year 1, while 元治2年 is
// 1864 + 2 - 1 = 1865.
INSTANTIATE_TEST_SUITE_P(
    Eras, ReadsAs,
    ::testing::Values(GoodRow{"EraKanji", "令和6年5月6日", 2024, 5, 6},
                      GoodRow{"FirstYearAsGannen", "令和元年5月1日", 2019, 5, 1},
                      GoodRow{"FirstYearAsOne", "令和1年5月1日", 2019, 5, 1},
                      GoodRow{"InitialWithDots", "R6.5.6", 2024, 5, 6},
                      GoodRow{"InitialWithZeros", "R06/05/06", 2024, 5, 6},
                      GoodRow{"LowerCaseInitial", "r6.5.6", 2024, 5, 6},
                      GoodRow{"InitialWithKanji", "H1年1月8日", 1989, 1, 8},
                      GoodRow{"HeiseiFirstDay", "H1.1.8", 1989, 1, 8},
                      GoodRow{"ShowaLastDay", "S64.1.7", 1989, 1, 7},
                      GoodRow{"HeiseiLastDay", "平成31年4月30日", 2019, 4, 30},
                      GoodRow{"PastTheEraEnd", "平成32年1月1日", 2020, 1, 1},
                      GoodRow{"BeforeTheEraStartInItsFirstYear", "令和元年4月1日", 2019, 4, 1},
                      GoodRow{"EraNameWithSeparators", "昭和55.1.1", 1980, 1, 1},
                      GoodRow{"BlankAfterEra", "令和 6年5月6日", 2024, 5, 6},
                      GoodRow{"EraEndingInGen", "天元元年1月1日", 978, 1, 1},
                      GoodRow{"EraStartingWithGen", "元治元年3月1日", 1864, 3, 1},
                      GoodRow{"EraStartingWithGenLaterYear", "元治2年3月1日", 1865, 3, 1}),
    GoodName);

// A weekday is compared with the date, so the rows must carry the right one: 2024/5/6 is a Monday
// and 2024/5/26 a Sunday. The ideographic blank U+3000 takes three bytes in UTF-8, so trimming
// single-byte blanks would not remove it.
INSTANTIATE_TEST_SUITE_P(
    WidthBlanksAndWeekdays, ReadsAs,
    ::testing::Values(GoodRow{"FullWidthDigits", "２０２４年５月６日", 2024, 5, 6},
                      GoodRow{"FullWidthEverything", "Ｒ０６／０５／０６（月）", 2024, 5, 6},
                      GoodRow{"SurroundingBlanks", "  \t2024/5/6 \r\n", 2024, 5, 6},
                      GoodRow{"IdeographicBlanks", "\u30002024/5/6\u3000", 2024, 5, 6},
                      GoodRow{"KanjiWeekday", "2024/5/6(月)", 2024, 5, 6},
                      GoodRow{"FullWidthParentheses", "令和6年5月6日（月）", 2024, 5, 6},
                      GoodRow{"BlankBeforeWeekday", "2024/5/6 (月)", 2024, 5, 6},
                      GoodRow{"LongKanjiWeekday", "2024/5/6(月曜日)", 2024, 5, 6},
                      GoodRow{"ShortKanjiWeekday", "2024/5/6(月曜)", 2024, 5, 6},
                      GoodRow{"EnglishWeekday", "2024/5/6(Mon)", 2024, 5, 6},
                      GoodRow{"EnglishWeekdayAnyCase", "2024/5/6(MONDAY)", 2024, 5, 6},
                      GoodRow{"SundayIsDayOne", "2024/5/26(日)", 2024, 5, 26}),
    GoodName);

// Both the fault code and the full sentence are expected, since the sentence also depends on the
// text, the era or the weekday that the problem carries.
struct BadRow {
    const char* name;
    const char* text;
    DateTextFault fault;
    const char* japanese;
};

std::string BadName(const ::testing::TestParamInfo<BadRow>& info) {
    return info.param.name;
}

class Refuses : public ::testing::TestWithParam<BadRow> {};

TEST_P(Refuses, NamingTheProblem) {
    const BadRow& row = GetParam();
    // Starts from a recognisable date instead of zeros, so that a parser which writes its output
    // before it has finished checking shows up in the year.
    CivilDate date{1, 2, 3};
    DateTextProblem problem;
    EXPECT_FALSE(ParseDateText(row.text, Eras(), date, problem)) << row.text;
    EXPECT_EQ(problem.fault, row.fault) << row.text;
    EXPECT_EQ(JapaneseProblemText(problem), row.japanese) << row.text;
    EXPECT_EQ(date.year, 1) << "the output is left alone";
}

// Every NotADate row expects this one sentence. It quotes none of the input and offers two forms
// to copy instead.
constexpr const char* kNotADate =
    "日付として読めません（2024/5/6、令和6年5月6日 のように書いてください）";

// Shape is judged apart from value: month 13 has a valid shape and gets a fault of its own, while
// the three-digit month 005 makes the text no date at all. 4294967297 is 2^32 + 1 and would wrap
// to year 1 in 32 bits. 令和9999年 is 2019 + 9999 - 1 = 12017, past the range. R0 is reported under
// the era's full name, and a wrong weekday is reported without the part in parentheses. The
// control character is a literal of its own because "\x016" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Faults, Refuses,
    ::testing::Values(
        BadRow{"WrongWeekday", "2024/5/6(火)", DateTextFault::WrongWeekday,
               "2024/5/6 は月曜日です"},
        BadRow{"WrongWeekdayOfEraDate", "令和6年5月6日（日）", DateTextFault::WrongWeekday,
               "令和6年5月6日 は月曜日です"},
        BadRow{"WrongEnglishWeekday", "2024-05-26 (Mon)", DateTextFault::WrongWeekday,
               "2024-05-26 は日曜日です"},
        BadRow{"UnknownWeekday", "2024/5/6(月よう)", DateTextFault::UnknownWeekday,
               "「月よう」は曜日として読めません"},
        BadRow{"EmptyParentheses", "2024/5/6()", DateTextFault::UnknownWeekday,
               "「」は曜日として読めません"},
        BadRow{"FebruaryThirtieth", "2024年2月30日", DateTextFault::NoSuchDay,
               "2024年2月30日 という日はありません（2024年2月は29日までです）"},
        BadRow{"NoLeapDayIn1900", "1900-02-29", DateTextFault::NoSuchDay,
               "1900-02-29 という日はありません（1900年2月は28日までです）"},
        BadRow{"DayZero", "2024/5/0", DateTextFault::NoSuchDay,
               "2024/5/0 という日はありません（2024年5月は31日までです）"},
        BadRow{"EraDayThatDoesNotExist", "平成31年4月31日", DateTextFault::NoSuchDay,
               "平成31年4月31日 という日はありません（2019年4月は30日までです）"},
        BadRow{"MonthThirteen", "2024/13/1", DateTextFault::MonthOutOfRange,
               "2024/13/1 の 13月はありません"},
        BadRow{"MonthZeroCompact", "20240006", DateTextFault::MonthOutOfRange,
               "20240006 の 0月はありません"},
        BadRow{"EraYearZero", "令和0年5月1日", DateTextFault::EraYearZero,
               "令和0年はありません（令和の最初の年は元年です）"},
        BadRow{"EraYearZeroByInitial", "R0.5.1", DateTextFault::EraYearZero,
               "令和0年はありません（令和の最初の年は元年です）"},
        BadRow{"UnknownEraName", "令話6年5月6日", DateTextFault::UnknownEra,
               "「令話」という元号はありません"},
        BadRow{"UnknownInitial", "X6.5.6", DateTextFault::UnknownEra,
               "「X」という元号はありません"},
        BadRow{"YearZero", "0000-01-01", DateTextFault::YearOutOfRange,
               "0000-01-01 の年は 1 年から 9999 年の範囲にありません"},
        BadRow{"Year10000", "10000-01-01", DateTextFault::YearOutOfRange,
               "10000-01-01 の年は 1 年から 9999 年の範囲にありません"},
        BadRow{"HugeYearDoesNotWrap", "4294967297-01-01", DateTextFault::YearOutOfRange,
               "4294967297-01-01 の年は 1 年から 9999 年の範囲にありません"},
        BadRow{"EraYearPast9999", "令和9999年1月1日", DateTextFault::YearOutOfRange,
               "令和9999年1月1日 の年は 1 年から 9999 年の範囲にありません"},
        BadRow{"Empty", "", DateTextFault::NotADate, kNotADate},
        BadRow{"OnlyBlanks", " \u3000 ", DateTextFault::NotADate, kNotADate},
        BadRow{"Words", "tomorrow", DateTextFault::NotADate, kNotADate},
        BadRow{"MixedSeparators", "2024/5-6", DateTextFault::NotADate, kNotADate},
        BadRow{"ThreeDigitMonth", "2024/005/06", DateTextFault::NotADate, kNotADate},
        BadRow{"SevenDigits", "2024056", DateTextFault::NotADate, kNotADate},
        BadRow{"TrailingText", "2024-05-06x", DateTextFault::NotADate, kNotADate},
        BadRow{"TimeAttached", "2024-05-06T12:00", DateTextFault::NotADate, kNotADate},
        BadRow{"NegativeYear", "-2024-05-06", DateTextFault::NotADate, kNotADate},
        BadRow{"MonthAndDayOnly", "5月6日", DateTextFault::NotADate, kNotADate},
        BadRow{"MissingDayMark", "2024年5月6", DateTextFault::NotADate, kNotADate},
        BadRow{"GannenWithSeparators", "令和元.5.1", DateTextFault::NotADate, kNotADate},
        BadRow{"GannenWithoutEra", "元年5月1日", DateTextFault::NotADate, kNotADate},
        BadRow{"PunctuationInEra", "R-6.5.6", DateTextFault::NotADate, kNotADate},
        BadRow{"UnclosedWeekday", "2024/5/6 月)", DateTextFault::NotADate, kNotADate},
        BadRow{"WeekdayAlone", "(月)", DateTextFault::NotADate, kNotADate},
        BadRow{"InvalidUtf8", "2024/5/6\xff", DateTextFault::NotADate, kNotADate},
        BadRow{"ControlCharacter",
               "2024/5/\x01"
               "6",
               DateTextFault::NotADate, kNotADate}),
    BadName);

// 30 February has no weekday to compare with, so the day has to be checked first.
TEST(ParseDateText, AFaultOfTheDateComesBeforeAFaultOfTheWeekday) {
    CivilDate date{};
    DateTextProblem problem;
    EXPECT_FALSE(ParseDateText("2024/2/30(火)", Eras(), date, problem));
    EXPECT_EQ(problem.fault, DateTextFault::NoSuchDay);
}

TEST(ParseDateText, TextFarLongerThanADateIsRefusedWithoutReadingIt) {
    CivilDate date{};
    DateTextProblem problem;
    // A short tail such as the x in 2024-05-06x gives NotADate; here the length alone decides, and
    // the message does not repeat the text.
    const std::string clipboard = "2024/5/6" + std::string(1'000'000, 'x');
    EXPECT_FALSE(ParseDateText(clipboard, Eras(), date, problem));
    EXPECT_EQ(problem.fault, DateTextFault::TooLong);
    EXPECT_EQ(JapaneseProblemText(problem), "日付としては長すぎます");

    // The length is measured after the blanks are trimmed: 20,000 of them surround eight
    // characters that count. Checking the length first would refuse this text.
    const std::string padded = std::string(10'000, ' ') + "2024/5/6" + std::string(10'000, '\n');
    EXPECT_TRUE(ParseDateText(padded, Eras(), date, problem)) << "blanks around do not count";
}

TEST(ParseDateText, WesternDatesNeverAskForTheEras) {
    // A list of its own, because the counter of the shared Eras() has already been raised by other
    // tests.
    const FixedEras eras({{"令和", "R", 2019}});
    CivilDate date{};
    DateTextProblem problem;
    ASSERT_TRUE(ParseDateText("2024-05-06", eras, date, problem));
    ASSERT_TRUE(ParseDateText("２０２４年５月６日(月)", eras, date, problem));
    EXPECT_EQ(eras.asked, 0);
    ASSERT_TRUE(ParseDateText("R6.5.6", eras, date, problem));
    // The one era date raises the counter by exactly one, so the list is fetched once per parse.
    EXPECT_EQ(eras.asked, 1);
}

TEST(ParseDateText, WithoutAnyErasEveryEraIsUnknown) {
    // An empty list is valid input: an era date then fails as UnknownEra, and Western dates still
    // read.
    const FixedEras none({});
    CivilDate date{};
    DateTextProblem problem;
    EXPECT_FALSE(ParseDateText("令和6年5月6日", none, date, problem));
    EXPECT_EQ(problem.fault, DateTextFault::UnknownEra);
    EXPECT_TRUE(ParseDateText("2024年5月6日", none, date, problem));
}

// Every day of a long range written in each Western form reads back as itself, and its own
// weekday is accepted while the next one is not.
TEST(ParseDateText, EveryDayInEveryWesternFormReadsBack) {
    // Indexed by WeekdayNumber, which runs from 1 for Sunday to 7 for Saturday; slot 0 only fills
    // the gap.
    static constexpr const char* kKanjiDays[8] = {"", "日", "月", "火", "水", "木", "金", "土"};
    DateTime day = MakeDate(1868, 1, 1);
    const DateTime last = MakeDate(2100, 12, 31);
    // Adding 1 moves on by one day, and the last day is included: 85,102 days from 1868 to 2100,
    // among them 1900 and 2100 without a leap day and 2000 with one.
    for (; day <= last; day += 1) {
        const CivilDate civil = SplitDate(day);
        const int weekday = WeekdayNumber(day);
        const std::string y = std::to_string(civil.year);
        const std::string m = std::to_string(civil.month);
        const std::string d = std::to_string(civil.day);
        char compact[16];
        // The zeros matter: 1868-01-01 has to become 18680101, since a compact date of seven
        // digits is refused. The buffer holds the eight digits and the terminator.
        std::snprintf(compact, sizeof compact, "%04u%02u%02u", unsigned{civil.year},
                      unsigned{civil.month}, unsigned{civil.day});
        for (const std::string& text :
             {y + "/" + m + "/" + d, y + "." + m + "." + d, y + "年" + m + "月" + d + "日",
              std::string(compact), y + "-" + m + "-" + d + "(" + kKanjiDays[weekday] + ")"}) {
            CivilDate read{};
            DateTextProblem problem;
            // Fatal checks stop at the first bad day; otherwise one broken rule could report tens
            // of thousands of failures.
            ASSERT_TRUE(ParseDateText(text, Eras(), read, problem)) << text;
            ASSERT_EQ(read.year, civil.year) << text;
            ASSERT_EQ(read.month, civil.month) << text;
            ASSERT_EQ(read.day, civil.day) << text;
        }
        // Takes the following weekday and wraps at the end of the week: Monday 2 gives 3, Saturday
        // 7 gives 7 % 7 + 1 = 1, Sunday. The index thus stays within 1 to 7.
        const std::string wrong = y + "/" + m + "/" + d + "(" + kKanjiDays[weekday % 7 + 1] + ")";
        CivilDate read{};
        DateTextProblem problem;
        ASSERT_FALSE(ParseDateText(wrong, Eras(), read, problem)) << wrong;
        // The problem carries the weekday the date really has, not the one that was typed.
        ASSERT_EQ(problem.weekday, weekday) << wrong;
    }
}

}  // namespace
}  // namespace youbi
