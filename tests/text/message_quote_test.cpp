/*
 * Checks how outside text is made fit for a one-line message. QuoteForMessage puts the value
 * between quotes, writes control characters, invalid bytes and direction overrides as visible
 * escapes, and cuts long values with an ellipsis. EscapeForMessage is expected to do the same
 * without the quotes. The tables compare whole results, so a change to the form of an escape shows
 * up here.
 */
#include "text/message_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace youbi {
namespace {

TEST(QuoteForMessage, NothingInsideTheQuotesActsOnTheTerminalOrEndsTheLine) {
    struct Row {
        const char* why;
        std::string value;
        std::string quoted;
    };
    const Row rows[] = {
        {"plain text as it is", "1980/01/01", "\"1980/01/01\""},
        {"empty value", "", "\"\""},
        {"kanji stay readable", "令和元年", "\"令和元年\""},
        {"a newline cannot fake a second line", "x\nyoubi-format: ok", "\"x\\nyoubi-format: ok\""},
        {"carriage return and tab", "a\rb\tc", "\"a\\rb\\tc\""},
        {"the escape that sets the terminal title", "\x1b]0;owned\x07", "\"\\x1b]0;owned\\x07\""},
        {"colour sequence", "\x1b[31mred", "\"\\x1b[31mred\""},
        {"delete and a null byte", std::string("a\x7f\0b", 4), "\"a\\x7f\\x00b\""},
        {"a quote cannot end the quoted value", "a\" b", "\"a\\\" b\""},
        {"a backslash is not mistaken for an escape", "a\\nb", "\"a\\\\nb\""},
        {"bytes that are no UTF-8", "caf\xe9 \xff", "\"caf\\xe9 \\xff\""},
        {"an overlong encoding of '/'", "\xc0\xaf", "\"\\xc0\\xaf\""},
        {"a character cut short", "\xe6\x97", "\"\\xe6\\x97\""},
        {"the C1 control sequence introducer",
         "\xc2\x9b"
         "31m",
         "\"\\u{009b}31m\""},
        {"a bidirectional override that reverses the line",
         "a\xe2\x80\xae"
         "b",
         "\"a\\u{202e}b\""},
        {"the Unicode line separator",
         "a\xe2\x80\xa8"
         "b",
         "\"a\\u{2028}b\""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(QuoteForMessage(row.value), row.quoted) << row.why;
    }
}

// The limit counts the characters shown between the quotes; the quotes and the ellipsis come on
// top of it.
TEST(QuoteForMessage, LongValuesAreCutWithAnEllipsis) {
    const std::string fits(kQuotedValueLimit, 'a');
    EXPECT_EQ(QuoteForMessage(fits), "\"" + fits + "\"") << "exactly the limit is shown whole";
    EXPECT_EQ(QuoteForMessage(fits + "b"), "\"" + fits + "…\"");
    EXPECT_EQ(QuoteForMessage(std::string(100000, 'x')),
              "\"" + std::string(kQuotedValueLimit, 'x') + "…\"");

    // Kanji count as one character each and are never cut in two.
    std::string kanji;
    std::string expected;
    // Five characters too many, three bytes each: a limit counted in bytes would stop much earlier
    // than the expected text does.
    for (std::size_t i = 0; i < kQuotedValueLimit + 5; ++i) {
        kanji += "日";
        if (i < kQuotedValueLimit) {
            expected += "日";
        }
    }
    EXPECT_EQ(QuoteForMessage(kanji), "\"" + expected + "…\"");

    // An escape is shown whole or not at all.
    const std::string almost(kQuotedValueLimit - 2, 'a');
    EXPECT_EQ(QuoteForMessage(almost + "\x1b"), "\"" + almost + "…\"");
    EXPECT_EQ(QuoteForMessage(almost + "\n"), "\"" + almost + "\\n\"");
}

TEST(EscapeForMessage, IsWhatTheQuotesHoldWithoutThem) {
    EXPECT_EQ(EscapeForMessage("2024/5/6(\u202E月)"), "2024/5/6(\\u{202e}月)");
    EXPECT_EQ(EscapeForMessage("令和6年"), "令和6年") << "ordinary text stays as it is";
    // Expects the cut to apply here too, which needs a kQuotedValueLimit below 100.
    EXPECT_EQ(EscapeForMessage(std::string(100, 'x')), std::string(kQuotedValueLimit, 'x') + "…");
}

}  // namespace
}  // namespace youbi
