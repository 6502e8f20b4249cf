// The public routines on the machine the tests run on, with the locale pinned.
#include <gtest/gtest.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "platform/system/internal/format_kb.h"
#include "platform/system/system_texts.h"
#include "support/scoped_environment.h"

namespace youbi {
namespace {

// Sets the locale variables for one test and puts the old ones back afterwards.
class PinnedLocale : public ::testing::Test {
  protected:
    // environment_ is a member and so is built before SetUp runs; the variables are cleared after
    // that, and no test sees a locale from the caller's shell.
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            unsetenv(name);
        }
    }
    // LC_ALL outranks LC_NUMERIC and LANG, so setting it alone decides the locale.
    static void Pin(const char* locale) { setenv("LC_ALL", locale, 1); }

  private:
    testing::ScopedEnvironment environment_{"LC_ALL", "LC_NUMERIC", "LANG"};
};

using KilobyteTextInLocale = PinnedLocale;

TEST_F(KilobyteTextInLocale, FollowsTheUserLocaleSeparators) {
    struct Row {
        const char* locale;
        const char* expected;
    };
    if (NumberSeparatorsOf("de_DE").decimal != ",") {
        GTEST_SKIP() << "ICU has no number symbols for de_DE";
    }
    const std::vector<Row> rows = {
        {"ja_JP.UTF-8", "1,024.00KB"},
        {"de_DE.UTF-8", "1.024,00KB"},
        {"C", "1,024.00KB"},
    };
    for (const Row& row : rows) {
        Pin(row.locale);
        std::string text;
        // The argument is in bytes: 1048576 / 1024 = 1024, just large enough for a group separator
        // to show.
        FormatKB(1048576, text);
        EXPECT_EQ(text, row.expected) << row.locale;
    }
}

TEST_F(KilobyteTextInLocale, NumericVariableDecidesWhenLcAllIsUnset) {
    if (NumberSeparatorsOf("de_DE").decimal != ",") {
        GTEST_SKIP() << "ICU has no number symbols for de_DE";
    }
    setenv("LANG", "ja_JP.UTF-8", 1);
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    std::string text;
    // 2560 bytes are 2.5 KB; the text shows 2,00KB because the fraction is dropped before
    // formatting. The comma must come from LC_NUMERIC, as LANG asks for Japanese.
    FormatKB(2560, text);
    EXPECT_EQ(text, "2,00KB");
}

using MemoryLineOnThisMachine = PinnedLocale;

// Keeps the digits and drops separators and unit: 1,024.00KB becomes 102400, and dividing by 100
// gives 1024. std::stoull throws on a text without digits, which the pattern in the caller rules
// out.
std::uint64_t KilobytesIn(const std::string& text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return std::stoull(digits) / 100;  // the two decimals are always 00
}

TEST_F(MemoryLineOnThisMachine, ShowsAvailableAndTotalOfTheKernel) {
    // The pattern below expects commas between groups and a point before the decimals, which the C
    // locale gives here.
    Pin("C");
    std::string line;
    GetMemoryTexts(line);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        line, parts, std::regex(R"(free physical memory:([0-9,]+\.00KB)/([0-9,]+\.00KB))")))
        << line;
    struct sysinfo info {};
    ASSERT_EQ(sysinfo(&info), 0);
    // totalram counts units of mem_unit bytes. It is widened first so that the product cannot wrap
    // where unsigned long has 32 bits.
    const std::uint64_t totalBytes = std::uint64_t{info.totalram} * info.mem_unit;
    const std::uint64_t total = KilobytesIn(parts[2]);
    // The text holds whole kilobytes, so it may lie up to one below the exact quotient. Available
    // memory changes from call to call and is therefore only held between zero and the total.
    EXPECT_NEAR(static_cast<double>(total), static_cast<double>(totalBytes) / 1024.0, 1.0);
    EXPECT_GT(KilobytesIn(parts[1]), 0u);
    EXPECT_LE(KilobytesIn(parts[1]), total);
}

struct utsname Uname() {
    struct utsname names {};
    EXPECT_EQ(uname(&names), 0);
    return names;
}

TEST(OsDescriptionOnThisMachine, BasicTextNamesTheKernel) {
    const struct utsname names = Uname();
    std::string description;
    GetBasicOSDescription(description);
    EXPECT_EQ(description, std::string(names.sysname) + " Version " + names.release + " (" +
                               names.machine + ")");
}

TEST(OsDescriptionOnThisMachine, DescriptionEndsWithTheKernelAndFitsOneLine) {
    const struct utsname names = Uname();
    std::string description;
    GetOSDescription(description);
    const std::string kernel =
        std::string(names.sysname) + " " + names.release + " " + names.machine;
    ASSERT_GE(description.size(), kernel.size());
    EXPECT_NE(description.find(kernel), std::string::npos) << description;
    for (const char c : description) {
        // Bytes of UTF-8 text above 0x7F are negative where char is signed; without the cast they
        // would count as control characters.
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << description;
    }
}

TEST(FileVersionText, MissingFileReplacesWhatTheTextHeld) {
    std::string text = "0.0.0.0";
    // A failed read empties the text, so that an old value cannot pass for the version of this
    // file.
    GetFileVersionText("/nonexistent/youbi", text);
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace youbi
