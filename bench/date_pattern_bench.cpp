// The date pattern formatter on the five default patterns and "C", side by side with glibc
// strftime, ICU's SimpleDateFormat and a hand-written writer of the same digits and names,
// the floor of what any formatter can do. Every row reports heap allocations per call.
#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <clocale>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "allocation_counter.h"
#include "bench_tables.h"
#include "date_locale.h"
#include "date_pattern.h"
#include "date_time.h"
#include "default_patterns.h"

namespace youbi::bench {
namespace {

// Tuesday 1980-01-01 13:05:06: a time of day, so that "C" writes its time part too.
const DateTime Value = MakeDate(1980, 1, 1) + MakeTime(13, 5, 6, 0);

struct PatternRow {
    const char* name;
    std::string_view pattern;
    const char* strftimeFormat;  // C locale; the era is written in, strftime has none there
    const char* icuLocale;
    const char* icuPattern;
};

const PatternRow Rows[] = {
    {"Edit1", DefaultPatterns[0], "%Y/%m/%d(%a)", "en_US", "yyyy'/'MM'/'dd'('EEE')'"},
    {"Edit2", DefaultPatterns[1], "<p id=\"d%Y%m%d\">%Y/%m/%d(%a)<ul>", "en_US",
     "'<p id=\"d'yyyyMMdd'\">'yyyy/MM/dd(EEE)'<ul>'"},
    {"Edit3", DefaultPatterns[2], "%Y年%-m月%-d日", "ja_JP", "y年M月d日"},
    {"Edit4", DefaultPatterns[3], "昭和55年%-m月%-d日(%A)", "ja_JP@calendar=japanese",
     "Gyy年M月d日(EEEE)"},
    {"Edit5", DefaultPatterns[4], "昭55.%-m.%-d(%a)", "ja_JP@calendar=japanese", "Gy.M.d(EEE)"},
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

const DateLocaleTables& HandBuilt() {
    static const DateLocaleTables tables = HandBuiltJapaneseTables();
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
            text = FormatDatePattern(tables, row.pattern, Value);
            Keep(text.data());
        }
    }
    state.SetLabel(text);
}

void YoubiBuffer(benchmark::State& state, const PatternRow& row, const DateLocaleTables& tables) {
    FormatBuffer buffer;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            Keep(FormatDatePatternInto(tables, row.pattern, Value, buffer));
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(std::string(buffer.Text()));
}

// strftime gets its struct tm ready-made, a head start: the formatter decodes the date-time
// itself on every call.
void Strftime(benchmark::State& state, const PatternRow& row) {
    std::setlocale(LC_ALL, "C");
    const CivilDate date = SplitDate(Value);
    const TimeOfDay time = SplitTime(Value);
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_wday = WeekdayNumber(Value) - 1;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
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
    const volatile auto seconds = static_cast<std::time_t>((Value - 25'569.0) * 86'400.0 + 0.5);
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
    const UDate date = (Value - 25'569.0) * 86'400'000.0;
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

// The floor: the same date layer, the same tables, and nothing but the bytes of the result.
class FloorWriter {
  public:
    void Digits(unsigned value, int width) {
        char digits[8];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n < width) {
            digits[n++] = '0';
        }
        while (n > 0) {
            out_[size_++] = digits[--n];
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

std::string_view WriteFloor(int pattern, const DateLocaleTables& t, FloorWriter& w) {
    const CivilDate d = SplitDate(Value);
    switch (pattern) {
        case 0:
            w.Digits(d.year, 4), w.Char('/'), w.Digits(d.month, 2), w.Char('/');
            w.Digits(d.day, 2), w.Char('('), w.Text(t.ShortWeekdayNames[WeekdayNumber(Value)]);
            w.Char(')');
            break;
        case 1:
            w.Text("<p id=\"d"), w.Digits(d.year, 4), w.Digits(d.month, 2), w.Digits(d.day, 2);
            w.Text("\">"), w.Digits(d.year, 4), w.Char(t.DateSeparatorChar);
            w.Digits(d.month, 2), w.Char(t.DateSeparatorChar), w.Digits(d.day, 2), w.Char('(');
            w.Text(t.ShortWeekdayNames[WeekdayNumber(Value)]), w.Text(")<ul>");
            break;
        case 2:
            w.Digits(d.year, 4), w.Text("年"), w.Digits(d.month, 1), w.Text("月");
            w.Digits(d.day, 1), w.Text("日");
            break;
        case 3:
        case 4: {
            std::string era;
            int eraYear = 0;
            t.Era->EraName(d.year, d.month, d.day, era);
            t.Era->EraYear(d.year, d.month, d.day, eraYear);
            if (pattern == 3) {
                w.Text(era), w.Digits(static_cast<unsigned>(eraYear), 2), w.Text("年");
                w.Text(t.FullMonthNames[d.month]), w.Digits(d.day, 1), w.Text("日(");
                w.Text(t.LongWeekdayNames[WeekdayNumber(Value)]), w.Char(')');
            } else {
                w.Text(std::string_view(era).substr(0, 3));
                w.Digits(static_cast<unsigned>(eraYear), 1), w.Char('.'), w.Digits(d.month, 1);
                w.Char('.'), w.Digits(d.day, 1), w.Char('(');
                w.Text(t.ShortWeekdayNames[WeekdayNumber(Value)]), w.Char(')');
            }
            break;
        }
        default: {
            const TimeOfDay time = SplitTime(Value);
            w.Digits(d.year, 4), w.Char('/'), w.Digits(d.month, 2), w.Char('/');
            w.Digits(d.day, 2), w.Char(' '), w.Digits(time.hour, 1), w.Char(':');
            w.Digits(time.minute, 2), w.Char(':'), w.Digits(time.second, 2);
            break;
        }
    }
    return w.Result();
}

void Floor(benchmark::State& state, int pattern) {
    std::string label;
    {
        AllocationsPerCall counter(state);
        for (auto _ : state) {
            FloorWriter writer;
            const std::string_view text = WriteFloor(pattern, HandBuilt(), writer);
            Keep(text.data());
            benchmark::ClobberMemory();
            if (label.empty()) {
                label = text;
            }
        }
    }
    state.SetLabel(label);
}

void RegisterAll() {
    for (int i = 0; i < static_cast<int>(std::size(Rows)); ++i) {
        const PatternRow& row = Rows[i];
        const std::string prefix = std::string(row.name) + "/";
        benchmark::RegisterBenchmark((prefix + "youbi_string").c_str(), YoubiString, row,
                                     HandBuilt());
        benchmark::RegisterBenchmark((prefix + "youbi_buffer").c_str(), YoubiBuffer, row,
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
    benchmark::Initialize(&argc, argv);
    youbi::bench::RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
