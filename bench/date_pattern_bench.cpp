// The date pattern formatter on the five default patterns and "C", side by side with glibc
// strftime, ICU's SimpleDateFormat and a hand-written writer of the same digits and names,
// the floor of what any formatter can do. The formatter is measured three ways: writing a
// pattern compiled beforehand (youbi_write, what the window does for each date;
// youbi_write_fields from a date already read as fields, what --dates-from does), compiling
// alone (youbi_compile, what the window does when a pattern or the locale changes) and both
// each time (youbi_compile_write into a buffer, youbi_string into a string:
// FormatDatePattern). Every row reports heap allocations per call; a second mode
// counts instructions per call (see CountInstructions).
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "calendar/date_decode.h"
#include "calendar/date_time.h"
#include "dateformat/date_pattern.h"
#include "dateformat/default_patterns.h"
#include "dateformat/support/pattern_tables.h"
#include "locale/date_locale.h"
#include "locale/english_day_names.h"

namespace youbi::bench {
namespace {

// Tuesday 1980-01-01 13:05:06: a time of day, so that "C" writes its time part too.
const DateTime kValue = MakeDate(1980, 1, 1) + MakeTime(13, 5, 6, 0);

struct PatternRow {
    const char* name;
    std::string_view pattern;
    const char* strftimeFormat;  // C locale; the era is written in, strftime has none there
    const char* icuLocale;
    const char* icuPattern;
};

const PatternRow kRows[] = {
    {"Edit1", kDefaultPatterns[0], "%Y/%m/%d(%a)", "en_US", "yyyy'/'MM'/'dd'('EEE')'"},
    {"Edit2", kDefaultPatterns[1], "<p id=\"d%Y%m%d\">%Y/%m/%d(%a)<ul>", "en_US",
     "'<p id=\"d'yyyyMMdd'\">'yyyy/MM/dd(EEE)'<ul>'"},
    {"Edit3", kDefaultPatterns[2], "%Y年%-m月%-d日", "ja_JP", "y年M月d日"},
    {"Edit4", kDefaultPatterns[3], "昭和55年%-m月%-d日(%A)", "ja_JP@calendar=japanese",
     "Gyy年M月d日(EEEE)"},
    {"Edit5", kDefaultPatterns[4], "昭55.%-m.%-d(%a)", "ja_JP@calendar=japanese", "Gy.M.d(EEE)"},
    {"C", "C", "%Y/%m/%d %-H:%M:%S", "ja_JP", "yyyy/MM/dd H:mm:ss"},
};

// Only the read-only form of DoNotOptimize: with GCC 12 the read-write form ("+m,r") left
// wrong values in the variables it was given.
template <typename T>
void Keep(const T& value) {
    benchmark::DoNotOptimize(value);
}

class AllocationsPerCall {
  public:
    explicit AllocationsPerCall(benchmark::State& state) : state_(state) {}
    ~AllocationsPerCall() {
        state_.counters["allocs/call"] = benchmark::Counter(
            static_cast<double>(AllocationCount() - start_), benchmark::Counter::kAvgIterations);
    }

  private:
    benchmark::State& state_;
    std::uint64_t start_ = AllocationCount();
};

// The Japanese tables of the formatter tests, built by hand so that the figures do not depend
// on the machine's ICU data, with the English day-name option on as it is by default.
const DateLocaleTables& HandBuilt() {
    static const DateLocaleTables tables = [] {
        DateLocaleTables japanese = testing::JapaneseTables();
        UseEnglishShortDayNames(japanese);
        return japanese;
    }();
    return tables;
}

// The tables the program loads for a Japanese user, with the English day-name option on.
const DateLocaleTables& LoadedJapanese() {
    static const DateLocaleTables tables = [] {
        DateLocaleTables t = LoadDateLocaleFor("ja_JP");
        t.ShortWeekdayNames = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        return t;
    }();
    return tables;
}

void YoubiString(benchmark::State& state, const PatternRow& row, const DateLocaleTables& tables) {
    std::string text;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            text = FormatDatePattern(tables, row.pattern, kValue);
            Keep(text.data());
        }
    }
    state.SetLabel(text);
}

void YoubiWrite(benchmark::State& state, const PatternRow& row, const DateLocaleTables& tables) {
    const CompiledPattern compiled = CompilePattern(row.pattern, tables);
    FormatBuffer buffer;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            Keep(WritePattern(compiled, kValue, buffer));
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(buffer.Text()));
}

// The write from fields read as text, as --dates-from does it: no date-time to decode.
void YoubiWriteFields(benchmark::State& state, const PatternRow& row,
                      const DateLocaleTables& tables) {
    const CompiledPattern compiled = CompilePattern(row.pattern, tables);
    const PatternFields fields = FieldsOfDateTime(kValue);
    FormatBuffer buffer;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            Keep(WritePattern(compiled, fields, buffer));
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(buffer.Text()));
}

void YoubiCompileWrite(benchmark::State& state, const PatternRow& row,
                       const DateLocaleTables& tables) {
    FormatBuffer buffer;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            Keep(WritePattern(CompilePattern(row.pattern, tables), kValue, buffer));
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(buffer.Text()));
}

void YoubiCompile(benchmark::State& state, const PatternRow& row, const DateLocaleTables& tables) {
    std::size_t steps = 0;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            const CompiledPattern compiled = CompilePattern(row.pattern, tables);
            Keep(compiled.Steps().size());
            benchmark::ClobberMemory();
            steps = compiled.Steps().size();
        }
    }
    state.SetLabel(std::to_string(steps) + " steps");
}

// strftime gets its struct tm ready-made, a head start: the formatter decodes the date-time
// itself on every call.
std::tm ReadyTm() {
    const CivilDate date = SplitDate(kValue);
    const TimeOfDay time = SplitTime(kValue);
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_wday = WeekdayNumber(kValue) - 1;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    return tm;
}

void Strftime(benchmark::State& state, const PatternRow& row) {
    std::setlocale(LC_ALL, "C");
    const std::tm tm = ReadyTm();
    char out[256];
    std::size_t size = 0;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            size = std::strftime(out, sizeof out, row.strftimeFormat, &tm);
            Keep(size);
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(out, size));
}

// What a C program does with a time value: break it down with gmtime_r, then strftime.
void StrftimeFromTimeT(benchmark::State& state, const PatternRow& row) {
    std::setlocale(LC_ALL, "C");
    // Volatile, so that the compiler cannot break the value down once for all iterations.
    const volatile auto seconds = static_cast<std::time_t>((kValue - 25'569.0) * 86'400.0 + 0.5);
    char out[256];
    std::size_t size = 0;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            const std::time_t t = seconds;
            std::tm tm;
            gmtime_r(&t, &tm);
            size = std::strftime(out, sizeof out, row.strftimeFormat, &tm);
            Keep(size);
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(out, size));
}

// The formatter object is made once, as a program would keep it; each call renders and
// converts to UTF-8.
void Icu(benchmark::State& state, const PatternRow& row) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(row.icuLocale);
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(row.icuPattern), locale, status);
    if (U_FAILURE(status)) {
        state.SkipWithError("ICU cannot open the locale");
        return;
    }
    format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    const UDate date = (kValue - 25'569.0) * 86'400'000.0;
    std::string text;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            icu::UnicodeString rendered;
            format.format(date, rendered);
            text.clear();
            rendered.toUTF8String(text);
            Keep(text.data());
        }
    }
    state.SetLabel(text);
}

// The floor: what any formatter of these patterns must at least do, written by hand for each
// pattern. It decodes the date-time with the date layer's inline decode, as the formatter
// does, then writes digits from a table of pairs and copies the names, with no limit to keep
// and no pattern to read.
constexpr char kFloorPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

class FloorWriter {
  public:
    void Two(unsigned value) {  // value < 100
        std::memcpy(out_ + size_, kFloorPairs + 2 * value, 2);
        size_ += 2;
    }
    void Four(unsigned value) {  // value < 10'000
        Two(value / 100);
        Two(value % 100);
    }
    void OneOrTwo(unsigned value) {  // value < 100
        if (value < 10) {
            Char(static_cast<char>('0' + value));
        } else {
            Two(value);
        }
    }
    void Text(std::string_view text) {
        std::memcpy(out_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    void Char(char c) { out_[size_++] = c; }
    std::string_view Result() const { return {out_, size_}; }

  private:
    char out_[256];
    std::size_t size_ = 0;
};

struct FloorFields {
    CivilDate date;
    std::uint16_t weekday;
    std::int64_t millisecond;  // of the day; only "C" takes the time fields from it
};

// The formatter's decode: the split, then the date and weekday of the day.
FloorFields DecodeForFloor(DateTime value) {
    DayAndMillisecond split{};
    if (!TrySplitMilliseconds(value, split)) {
        split = SplitMilliseconds(value);
    }
    return {DateOfDayNumber(split.dayNumber), WeekdayOfDayNumber(split.dayNumber),
            split.millisecond};
}

std::string_view WriteFloor(int pattern, DateTime value, const DateLocaleTables& t,
                            FloorWriter& w) {
    const FloorFields f = DecodeForFloor(value);
    const CivilDate& d = f.date;
    switch (pattern) {
        case 0:
            w.Four(d.year), w.Char('/'), w.Two(d.month), w.Char('/'), w.Two(d.day), w.Char('(');
            w.Text(t.ShortWeekdayNames[f.weekday]), w.Char(')');
            break;
        case 1:
            w.Text("<p id=\"d"), w.Four(d.year), w.Two(d.month), w.Two(d.day), w.Text("\">");
            w.Four(d.year), w.Char(t.DateSeparatorChar), w.Two(d.month);
            w.Char(t.DateSeparatorChar), w.Two(d.day), w.Char('(');
            w.Text(t.ShortWeekdayNames[f.weekday]), w.Text(")<ul>");
            break;
        case 2:
            w.Four(d.year), w.Text("年"), w.OneOrTwo(d.month), w.Text("月"), w.OneOrTwo(d.day);
            w.Text("日");
            break;
        case 3:
        case 4: {
            // The era calendar is asked as the formatter asks it: that cost belongs to the floor.
            std::string era;
            int eraYear = 0;
            t.Era->EraName(d.year, d.month, d.day, era);
            t.Era->EraYear(d.year, d.month, d.day, eraYear);
            if (pattern == 3) {
                w.Text(era), w.Two(static_cast<unsigned>(eraYear)), w.Text("年");
                w.Text(t.FullMonthNames[d.month]), w.OneOrTwo(d.day), w.Text("日(");
                w.Text(t.LongWeekdayNames[f.weekday]), w.Char(')');
            } else {
                w.Text(std::string_view(era).substr(0, 3));
                w.OneOrTwo(static_cast<unsigned>(eraYear)), w.Char('.'), w.OneOrTwo(d.month);
                w.Char('.'), w.OneOrTwo(d.day), w.Char('(');
                w.Text(t.ShortWeekdayNames[f.weekday]), w.Char(')');
            }
            break;
        }
        default: {
            const TimeOfDay time = TimeOfMillisecond(f.millisecond);
            w.Four(d.year), w.Char('/'), w.Two(d.month), w.Char('/'), w.Two(d.day), w.Char(' ');
            w.OneOrTwo(time.hour), w.Char(':'), w.Two(time.minute), w.Char(':');
            w.Two(time.second);
            break;
        }
    }
    return w.Result();
}

void Floor(benchmark::State& state, int pattern) {
    std::string label;
    // Volatile, so that the decode cannot be done once for all iterations.
    const volatile DateTime value = kValue;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            FloorWriter writer;
            const std::string_view text = WriteFloor(pattern, value, HandBuilt(), writer);
            Keep(text.data());
            benchmark::ClobberMemory();
            if (label.empty()) {
                label = text;
            }
        }
    }
    state.SetLabel(label);
}

// Instruction counts, the figure that a shared machine does not blur: with
// --instruction_count=<row> the bench calls each implementation of that row `CountedCalls`
// times, each in a function of its own, and exits. Count with
//   valgrind --tool=callgrind --toggle-collect='*Counted*' youbi_date_pattern_bench
//       --instruction_count=Edit1
// and divide each Counted function's inclusive cost by CountedCalls.
constexpr int kCountedCalls = 10'000;

[[gnu::noinline]] void CountedYoubiWrite(const CompiledPattern& compiled, FormatBuffer& buffer) {
    for (int i = 0; i < kCountedCalls; ++i) {
        Keep(WritePattern(compiled, kValue, buffer));
        benchmark::ClobberMemory();
    }
}

[[gnu::noinline]] void CountedYoubiCompile(const PatternRow& row) {
    for (int i = 0; i < kCountedCalls; ++i) {
        const CompiledPattern compiled = CompilePattern(row.pattern, HandBuilt());
        Keep(compiled.Steps().size());
        benchmark::ClobberMemory();
    }
}

[[gnu::noinline]] void CountedYoubiCompileWrite(const PatternRow& row, FormatBuffer& buffer) {
    for (int i = 0; i < kCountedCalls; ++i) {
        Keep(WritePattern(CompilePattern(row.pattern, HandBuilt()), kValue, buffer));
        benchmark::ClobberMemory();
    }
}

[[gnu::noinline]] void CountedYoubiString(const PatternRow& row) {
    for (int i = 0; i < kCountedCalls; ++i) {
        const std::string text = FormatDatePattern(HandBuilt(), row.pattern, kValue);
        Keep(text.data());
    }
}

[[gnu::noinline]] void CountedStrftime(const PatternRow& row, const std::tm& tm) {
    char out[256];
    for (int i = 0; i < kCountedCalls; ++i) {
        Keep(std::strftime(out, sizeof out, row.strftimeFormat, &tm));
        benchmark::ClobberMemory();
    }
}

[[gnu::noinline]] void CountedFloor(int pattern) {
    const volatile DateTime value = kValue;
    for (int i = 0; i < kCountedCalls; ++i) {
        FloorWriter writer;
        Keep(WriteFloor(pattern, value, HandBuilt(), writer).data());
        benchmark::ClobberMemory();
    }
}

int CountInstructions(std::string_view rowName) {
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        const PatternRow& row = kRows[i];
        if (rowName != row.name) {
            continue;
        }
        std::setlocale(LC_ALL, "C");
        const std::tm tm = ReadyTm();
        FormatBuffer buffer;
        CountedYoubiWrite(CompilePattern(row.pattern, HandBuilt()), buffer);
        CountedYoubiCompile(row);
        CountedYoubiCompileWrite(row, buffer);
        CountedYoubiString(row);
        CountedStrftime(row, tm);
        CountedFloor(i);
        std::printf("%d calls each of row %s: %.*s\n", kCountedCalls, row.name,
                    static_cast<int>(buffer.Text().size()), buffer.Text().data());
        return 0;
    }
    std::fprintf(stderr, "no row named %.*s\n", static_cast<int>(rowName.size()), rowName.data());
    return 2;
}

void RegisterAll() {
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        const PatternRow& row = kRows[i];
        const std::string prefix = std::string(row.name) + "/";
        benchmark::RegisterBenchmark((prefix + "youbi_write").c_str(), YoubiWrite, row,
                                     HandBuilt());
        benchmark::RegisterBenchmark((prefix + "youbi_write_fields").c_str(), YoubiWriteFields, row,
                                     HandBuilt());
        benchmark::RegisterBenchmark((prefix + "youbi_compile").c_str(), YoubiCompile, row,
                                     HandBuilt());
        benchmark::RegisterBenchmark((prefix + "youbi_compile_write").c_str(), YoubiCompileWrite,
                                     row, HandBuilt());
        benchmark::RegisterBenchmark((prefix + "youbi_string").c_str(), YoubiString, row,
                                     HandBuilt());
        benchmark::RegisterBenchmark(
            (prefix + "youbi_string_ja_JP_loaded").c_str(),
            [&row](benchmark::State& s) { YoubiString(s, row, LoadedJapanese()); });
        benchmark::RegisterBenchmark((prefix + "strftime").c_str(), Strftime, row);
        benchmark::RegisterBenchmark((prefix + "gmtime_strftime").c_str(), StrftimeFromTimeT, row);
        benchmark::RegisterBenchmark((prefix + "icu").c_str(), Icu, row);
        benchmark::RegisterBenchmark((prefix + "floor").c_str(), Floor, i);
    }
}

}  // namespace
}  // namespace youbi::bench

int main(int argc, char** argv) {
    constexpr std::string_view countFlag = "--instruction_count=";
    if (argc == 2 && std::string_view(argv[1]).substr(0, countFlag.size()) == countFlag) {
        return youbi::bench::CountInstructions(std::string_view(argv[1]).substr(countFlag.size()));
    }
    benchmark::Initialize(&argc, argv);
    youbi::bench::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
