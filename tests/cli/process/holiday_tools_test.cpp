// youbi-format's holidays and counting run as a user or a script runs them: the user's files
// found through the XDG variables, the exit statuses, the calendar file read by a real
// iCalendar parser.
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/process/tool_process.h"
#include "text/message_quote.h"

namespace {

using youbi::testing::RunTool;
using youbi::testing::ToolRun;

// Gives the tool a home folder of the test's own, with the data and config folders it searches.
// The tests of one process use the same path one after another, so TearDown has to remove the
// whole tree: a list or own days left behind would change the next test's holidays.
class HolidayTools : public ::testing::Test {
  protected:
    void SetUp() override {
        home_ = std::filesystem::temp_directory_path() /
                ("youbi-holiday-tools-" + std::to_string(getpid()));
        std::filesystem::create_directories(home_ / "data/youbi");
        std::filesystem::create_directories(home_ / "config/youbi");
    }
    void TearDown() override { std::filesystem::remove_all(home_); }

    // No system folders: only the files a test writes are found.
    std::vector<std::string> Environment() const {
        // The folder "none" is never created. Leaving XDG_DATA_DIRS unset would not do, as the XDG
        // rules then fall back to the system's shared folders, where a list could be installed.
        return {"TZ=UTC",
                "LANG=ja_JP.UTF-8",
                "HOME=" + home_.string(),
                "XDG_DATA_HOME=" + (home_ / "data").string(),
                "XDG_DATA_DIRS=" + (home_ / "none").string(),
                "XDG_CONFIG_HOME=" + (home_ / "config").string()};
    }
    // The bytes go out untouched, so the test chooses the encoding: ShiftJis() for a list in
    // CP932, or the literal as it is for UTF-8.
    void WriteList(const std::string& bytes) const {
        std::ofstream(home_ / "data/youbi/syukujitsu.csv", std::ios::binary) << bytes;
    }
    // The tool uses these days only when it is run with --own-days.
    void WriteOwnDays(const std::string& text) const {
        std::ofstream(home_ / "config/youbi/holidays.txt", std::ios::binary) << text;
    }
    std::string Path(const char* name) const { return (home_ / name).string(); }

    std::filesystem::path home_;
};

// Twice the UTF-8 size is ample room, since ASCII stays one byte and a Japanese character shrinks
// from three bytes to two. iconv moves the pointers and lowers the counts as it goes, so outLeft
// is the unused tail: 元日 has 6 bytes, gets a buffer of 12, fills 4 and leaves 8 to cut off.
std::string ShiftJis(const std::string& utf8) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

// The newline that ends the text adds no empty line at the end, so the size is the number of lines
// printed. Empty text gives an empty vector, on which front() and back() must not be called.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(HolidayTools, ANewerListInShiftJisOverridesItsYears) {
    const ToolRun before = RunTool({"--holidays", "2028"}, Environment());
    EXPECT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(Lines(before.out).front(), "2028-01-01\t元日\t推定");

    // The list holds just two days of 2028, and the year then consists of those two, now 確定: a
    // list replaces a year as a whole and is not merged with the law's holidays. 2027 is not in it
    // and stays as it was.
    WriteList(
        ShiftJis("国民の祝日・休日月日,国民の祝日・休日名称\r\n2028/1/1,元日\r\n"
                 "2028/1/10,成人の日\r\n"));
    const ToolRun after = RunTool({"--holidays", "2027-2028"}, Environment());
    EXPECT_EQ(after.status, 0) << after.err;
    const std::vector<std::string> lines = Lines(after.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "2027-11-23\t勤労感謝の日\t確定");
    EXPECT_EQ(lines[lines.size() - 2], "2028-01-01\t元日\t確定");
    EXPECT_EQ(lines.back(), "2028-01-10\t成人の日\t確定");
}

TEST_F(HolidayTools, ABadListIsNamedWithItsLineAndIgnored) {
    WriteList("国民の祝日・休日月日,国民の祝日・休日名称\n2028/1/1,元日\n2028/13/1,x\n");
    const ToolRun run = RunTool({"--holidays", "2028"}, Environment());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "youbi-format: " + youbi::QuoteForMessage(Path("data/youbi/syukujitsu.csv")) +
                  ": line 3: not a date of the form YYYY/M/D (not used)\n");
    EXPECT_EQ(Lines(run.out).front(), "2028-01-01\t元日\t推定");
}

TEST_F(HolidayTools, CheckHolidaysPrintsEachDifference) {
    // This file lies outside the data folder, so it is read only because the option names it.
    std::ofstream(home_ / "list.csv", std::ios::binary) << ShiftJis(
        "h,h\r\n2030/1/1,元日\r\n2030/1/14,成人の日\r\n2030/2/11,建国記念の日\r\n"
        "2030/2/23,天皇誕生日\r\n2030/3/20,春分の日\r\n");
    const ToolRun run = RunTool({"--check-holidays", Path("list.csv")}, Environment());
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u);
    // The list ends in March; the law's holidays after it differ, the rest agree.
    EXPECT_EQ(lines[0], "2030-04-29\t-\t昭和の日");
    EXPECT_EQ(lines.back(), "2030-11-23\t-\t勤労感謝の日");

    const ToolRun missing = RunTool({"--check-holidays", Path("missing.csv")}, Environment());
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err,
              "youbi-format: cannot read " + youbi::QuoteForMessage(Path("missing.csv")) + "\n");
}

TEST_F(HolidayTools, OwnDaysWithABadLine) {
    WriteOwnDays("# 会社\n2027-04-01 創立記念日\n2027/2/30 x\n12-29..01-03 年末年始\n");
    const ToolRun run = RunTool({"--holidays", "2027", "--own-days"}, Environment());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "youbi-format: " + youbi::QuoteForMessage(Path("config/youbi/holidays.txt")) +
                  ": line 3: no such day in that month\n");
    EXPECT_NE(run.out.find("2027-04-01\t創立記念日\t独自\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("2027-12-31\t年末年始\t独自\n"), std::string::npos) << run.out;

    // Without --own-days the bad line is not reported either.
    const ToolRun without = RunTool({"--holidays", "2027"}, Environment());
    EXPECT_EQ(without.status, 0);
    EXPECT_EQ(without.out.find("独自"), std::string::npos);
}

TEST_F(HolidayTools, Counting) {
    // Makes the 6th of May a day off, but only for the rows that pass --own-days.
    WriteOwnDays("2027-05-06 創立記念日\n");
    struct Row {
        const char* why;
        std::vector<std::string> arguments;
        const char* out;
    };
    // From Wednesday 2027-04-28 the working days are 04-30, 05-06 and 05-07, as the 29th and 3 to
    // 5 May are holidays; with 05-06 off as well the third one is Monday 05-10. --between prints
    // the days apart, the days with both ends counted, and the working days with one end left out:
    // 9, 10 and 3. --age prints the full years, the next birthday and the days until it; a
    // birthday on 29 February falls on 1 March in a common year.
    const std::vector<Row> rows = {
        {"1月31日 + 1か月",
         {"--date", "2027-01-31", "--add", "1か月後", "yyyy-mm-dd"},
         "2027-02-28\n"},
        {"a leap year's 29th", {"--date", "R10.1.31", "--add", "1m", "yyyy-mm-dd"}, "2028-02-29\n"},
        {"business days over ゴールデンウィーク",
         {"--date", "2027-04-28", "--add", "3営業日後", "yyyy-mm-dd(aaa)"},
         "2027-05-07(Fri)\n"},
        {"an own day counted with --own-days",
         {"--date", "2027-04-28", "--add", "+3bd", "--own-days", "yyyy-mm-dd"},
         "2027-05-10\n"},
        {"back", {"--date", "2027-01-04", "--add", "-7", "yyyy-mm-dd"}, "2026-12-28\n"},
        {"weeks, the time kept",
         {"--date", "2027-01-04", "--time", "09:30", "--add", "2w", "yyyy-mm-dd hh:nn"},
         "2027-01-18 09:30\n"},
        {"days between", {"--between", "2027-04-28", "2027-05-07"}, "9\t10\t3\n"},
        {"days between, own days",
         {"--between", "2027-04-28", "2027-05-07", "--own-days"},
         "9\t10\t2\n"},
        {"backwards", {"--between", "令和9年5月7日", "2027-04-28"}, "-9\t-10\t-3\n"},
        {"an age on 28 February",
         {"--age", "2024-02-29", "--date", "2027-02-28"},
         "2\t2027-03-01\t1\n"},
        {"an age on the birthday",
         {"--age", "平成2年5月6日", "--date", "2027-05-06"},
         "37\t2028-05-06\t366\n"},
    };
    for (const Row& row : rows) {
        const ToolRun run = RunTool(row.arguments, Environment());
        EXPECT_EQ(run.status, 0) << row.why << ": " << run.err;
        EXPECT_EQ(run.out, row.out) << row.why;
    }
}

TEST_F(HolidayTools, CountingErrors) {
    struct Row {
        const char* why;
        std::vector<std::string> arguments;
        const char* err;
    };
    // The rows on the range step just over its ends: a month after 9999-12-01 is in the year
    // 10000, and two days before 0001-01-02 is in the year 0.
    const std::vector<Row> rows = {
        {"past 9999",
         {"--date", "9999-12-01", "--add", "1m"},
         "youbi-format: --add: the date would leave the years 1..9999\n"},
        {"before year 1",
         {"--date", "0001-01-02", "--add", "-2"},
         "youbi-format: --add: the date would leave the years 1..9999\n"},
        {"an unknown unit",
         {"--add", "3x"},
         "youbi-format: invalid --add \"3x\": expected a count of days, optionally with a "
         "unit: 90, -7, 3営業日後, 2週間後, 1か月後, 1年後, +3bd, 2w, 1m, 1y\n"},
        {"one date for --between",
         {"--between", "2027-01-01"},
         "youbi-format: --between needs two dates: --between FIRST LAST\n"},
        {"before the birth",
         {"--age", "2027-05-06", "--date", "2027-05-01"},
         "youbi-format: --age: the date is before the birth\n"},
        {"--ics alone", {"--ics"}, "youbi-format: --ics needs --holidays\n"},
    };
    for (const Row& row : rows) {
        const ToolRun run = RunTool(row.arguments, Environment());
        EXPECT_EQ(run.status, 2) << row.why;
        EXPECT_EQ(run.out, "") << row.why;
        EXPECT_EQ(run.err, row.err) << row.why;
    }
}

// The calendar file, read back by Debian's python3-icalendar: each event's dates, name and
// category as youbi-format's own list gives them.
TEST_F(HolidayTools, CalendarFileParsesAsICalendar) {
    // The summary line comes to 101 bytes, 8 for "SUMMARY:" and 31 characters of 3, so it has to
    // be folded, and the name matches the list only if the parser can join it again.
    WriteOwnDays("2027-04-01 創立記念日、全社一斉休業日（本社・支社・営業所・工場・研究所）\n");
    const ToolRun file = RunTool({"--holidays", "2027-2028", "--ics", "--own-days"}, Environment());
    ASSERT_EQ(file.status, 0) << file.err;
    std::ofstream(home_ / "holidays.ics", std::ios::binary) << file.out;
    // The type is compared by name because Python's datetime is a subclass of date and would pass
    // an isinstance check. DTEND is the first day after the event, hence one day's difference. The
    // printed columns follow those of --holidays, with the UID added, so that the lines can be
    // compared directly.
    const char* const script = R"(
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
print(calendar['X-WR-CALNAME'])
for event in calendar.walk('VEVENT'):
    start = event.decoded('DTSTART')
    end = event.decoded('DTEND')
    assert type(start).__name__ == 'date', start
    assert (end - start).days == 1, (start, end)
    print(start.isoformat(), event['SUMMARY'], event['CATEGORIES'].to_ical().decode(),
          event['UID'], sep='\t')
)";
    // With -c the file's path becomes sys.argv[1]. A failed assert in the script ends Python with
    // a nonzero status, which the check below turns into a failure showing the traceback.
    const ToolRun parsed =
        RunTool({"-c", script, Path("holidays.ics")}, Environment(), "/usr/bin/python3");
    ASSERT_EQ(parsed.status, 0) << parsed.err;
    const std::vector<std::string> lines = Lines(parsed.out);
    const ToolRun list = RunTool({"--holidays", "2027-2028", "--own-days"}, Environment());
    const std::vector<std::string> listed = Lines(list.out);
    // The one line more is the calendar's name, printed first.
    ASSERT_EQ(lines.size(), listed.size() + 1);
    EXPECT_EQ(lines[0], "日本の祝日と独自の休日");
    for (std::size_t i = 0; i < listed.size(); ++i) {
        std::string date = listed[i].substr(0, 10);
        // The UID is built from the date alone: 2027-04-01 gives 20270401-holiday@youbi.
        std::string compact = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
        EXPECT_EQ(lines[i + 1], listed[i] + "\t" + compact + "-holiday@youbi");
    }
}

// RFC 5545 3.1: lines of at most 75 octets, CRLF, continuation lines starting with one
// blank, and a UTF-8 character never cut in two.
TEST_F(HolidayTools, CalendarFileFoldsLongJapaneseNames) {
    // 38 characters of 3 bytes and "SUMMARY:" make 122 bytes. A first line has room for 22 of the
    // characters (74 bytes), as one more would make 77.
    const std::string name =
        "創立記念日、全社一斉休業日（本社・支社・営業所・工場・研究所・物流センター）";
    WriteOwnDays("2027-04-01 " + name + "\n");
    const ToolRun file = RunTool({"--holidays", "2027", "--ics", "--own-days"}, Environment());
    ASSERT_EQ(file.status, 0) << file.err;
    const std::string& text = file.out;
    ASSERT_TRUE(text.ends_with("END:VCALENDAR\r\n"));
    std::string unfolded;
    std::size_t start = 0;
    // Checks the physical lines one by one and joins them into logical lines in `unfolded`.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // Must stop the test: npos + 2 wraps to 1, and the loop would not end.
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end - start);
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const bool continuation = line.starts_with(' ');
        // Only one blank belongs to the fold; a second one would be part of the text. The view
        // points into `line` and is valid for this round only.
        const std::string_view content = std::string_view(line).substr(continuation ? 1 : 0);
        ASSERT_FALSE(content.empty());
        // No piece starts with a UTF-8 continuation byte or ends inside a character.
        EXPECT_NE(static_cast<unsigned char>(content.front()) & 0xC0, 0x80) << line;
        // Skips the continuation bytes at the end to find the lead byte of the last character.
        const std::size_t lead = content.find_last_not_of(
            std::string("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F"
                        "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F"
                        "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"
                        "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"));
        const auto leadByte = static_cast<unsigned char>(content[lead]);
        const std::size_t width = leadByte < 0x80    ? 1
                                  : leadByte >= 0xF0 ? 4
                                  : leadByte >= 0xE0 ? 3
                                                     : 2;
        // The lead byte tells how long the character must be. 場 is E5 A5 or the like only when
        // cut: a lead from E0 to EF needs 3 bytes up to the end of the line, and a line cut after
        // two of them gives 2 here.
        EXPECT_EQ(content.size() - lead, width) << line;
        if (continuation) {
            unfolded += content;
        } else {
            // Logical lines are joined by a bare newline, so the search below, with a newline on
            // both sides, matches the whole summary line and not just a part of it.
            unfolded += (unfolded.empty() ? "" : "\n") + std::string(content);
        }
        start = end + 2;
    }
    // The name is escaped (the ideographic comma needs nothing) and whole again once unfolded.
    EXPECT_NE(unfolded.find("\nSUMMARY:" + name + "\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n "), std::string::npos) << "the name was long enough to fold";
}

}  // namespace
