// Digits and English names against an independent reference: the C library's strftime in
// the C locale, fed with fields that std::chrono computes from the day serial.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>

#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"

namespace youbi {
namespace {

using namespace std::chrono;

constexpr sys_days kSerialZero = sys_days{year{1899} / December / 30};

// The same fields as the pattern below, through strftime; the year is padded by hand because
// glibc writes years below 1000 without leading zeros.
std::string Reference(long serial, int secondOfDay) {
    const sys_days day = kSerialZero + days{serial};
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> time{seconds{secondOfDay}};
    std::tm tm{};
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    tm.tm_hour = static_cast<int>(time.hours().count());
    tm.tm_min = static_cast<int>(time.minutes().count());
    tm.tm_sec = static_cast<int>(time.seconds().count());
    char year[8];
    std::snprintf(year, sizeof year, "%04d", static_cast<int>(ymd.year()));
    char rest[128];
    const std::size_t size =
        std::strftime(rest, sizeof rest, " %y %m %d %a %A %b %B %H:%M:%S %I%p", &tm);
    return year + std::string(rest, size);
}

constexpr const char* kPattern = "yyyy yy mm dd ddd dddd mmm mmmm hh:nn:ss hhAM/PM";

class AgainstStrftime : public ::testing::Test {
  protected:
    void SetUp() override { std::setlocale(LC_TIME, "C"); }

    // A time of day that walks through every hour and minute as the days go by.
    static int SecondOfDay(long serial) { return static_cast<int>((serial * 7919) % 86'400); }

    void Check(long serial) {
        const int second = SecondOfDay(serial);
        const DateTime value = static_cast<double>(serial) + second / 86'400.0;
        const std::string expected = Reference(serial, second);
        const std::string actual = FormatDatePattern(tables_, kPattern, value);
        if (actual != expected) {
            ADD_FAILURE() << "serial " << serial << ": " << actual << " != " << expected;
            ++failures_;
        }
    }

    bool TooManyFailures() const { return failures_ > 10; }

  private:
    const DateLocaleTables tables_ = testing::EnglishTables();
    int failures_ = 0;
};

TEST_F(AgainstStrftime, EveryDayOfTheCalendarRange) {
    const long first = static_cast<long>(MakeDate(1980, 1, 1));
    const long last = static_cast<long>(MakeDate(2039, 12, 31));
    for (long serial = first; serial <= last && !TooManyFailures(); ++serial) {
        Check(serial);
    }
}

TEST_F(AgainstStrftime, SampleOfTheWholeSupportedRange) {
    const long first = static_cast<long>(MakeDate(1, 1, 1));
    const long last = static_cast<long>(MakeDate(9999, 12, 31));
    // A step prime to 7 and to the lengths of months and years lands on every weekday,
    // month day and leap-year position.
    for (long serial = first; serial <= last && !TooManyFailures(); serial += 37) {
        Check(serial);
    }
    Check(first);
    Check(last);
}

}  // namespace
}  // namespace youbi
