// The output limit: at most MaxFormatBytes bytes as the locale's code page counts them, cut
// only between characters, and nothing at all after the first character that did not fit.
#include <gtest/gtest.h>

#include <string>

#include "dateformat/date_pattern.h"
#include "support/pattern_tables.h"
#include "text/code_page.h"

namespace youbi {
namespace {

using testing::At;

// Every field but the year has one digit, so padded and plain forms differ, and the milliseconds
// are zero, which the zzz row below expects as 000.
const DateTime kDay = At(2009, 2, 3, 4, 5, 6);

std::string Repeat(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Quotes inside the text are not escaped, so callers must pass text without a single quote.
std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

class OutputLimit : public ::testing::Test {
  protected:
    FormatBuffer buffer;
    DateLocaleTables japanese = testing::JapaneseTables();
    DateLocaleTables english = testing::EnglishTables();

    std::string_view Format(const DateLocaleTables& tables, const std::string& pattern) {
        const std::size_t size = WritePattern(CompilePattern(pattern, tables), kDay, buffer);
        EXPECT_EQ(size, buffer.Text().size());
        EXPECT_EQ(buffer.data[buffer.size], '\0');
        EXPECT_LE(buffer.codePageBytes, kMaxFormatBytes);
        return buffer.Text();
    }
};

TEST_F(OutputLimit, AsciiFitsExactlyAtTheLimit) {
    EXPECT_EQ(Format(english, Repeat("x", 256)), Repeat("x", 256));
    EXPECT_EQ(buffer.codePageBytes, 256u);
}

TEST_F(OutputLimit, AsciiBeyondTheLimitIsCut) {
    EXPECT_EQ(Format(english, Repeat("x", 300)), Repeat("x", 256));
    EXPECT_EQ(Format(english, Quoted(Repeat("q", 300))), Repeat("q", 256));
}

TEST_F(OutputLimit, ANumberIsCutToTheRoomLeft) {
    // 254 characters leave two bytes, so only the first two digits of 2009 are written.
    EXPECT_EQ(Format(english, Repeat("x", 254) + "yyyy"), Repeat("x", 254) + "20");
}

// Every ASCII piece, with every room from none to more than it needs: the cut keeps exactly
// the bytes that fit, whichever way the piece is written (digit pairs, four-digit years, the
// one-character literal, names copied whole, separators).
TEST_F(OutputLimit, EveryAsciiPieceIsCutAtEveryRoom) {
    struct PieceRow {
        const char* name;
        const char* token;
        const char* whole;  // the piece's output with room to spare
    };
    const PieceRow rows[] = {
        {"four_digit_year", "yyyy", "2009"},
        {"two_digit_year", "yy", "09"},
        {"padded_month", "mm", "02"},
        {"month", "m", "2"},
        {"padded_day", "dd", "03"},
        {"padded_hour", "hh", "04"},
        {"minute_after_hour", "h:nn", "4:05"},
        {"milliseconds", "zzz", "000"},
        {"short_day_name", "ddd", "Tue"},
        {"a_family_day_name", "aaa", "Tue"},
        {"long_day_name", "dddd", "Tuesday"},
        {"month_name", "mmmm", "February"},
        {"quoted_character", "'('", "("},
        {"quoted_text", "'(x)'", "(x)"},
        {"separators", "/:", "/:"},
        {"plain_stretch", "(x)", "(x)"},
        {"am_pm_letters", "am/pm", "am"},
    };
    for (const PieceRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string whole = row.whole;
        // Starts with no room and ends with one byte more than needed. For yyyy and room 3, 253
        // fill characters are followed by 200.
        for (std::size_t room = 0; room <= whole.size() + 1; ++room) {
            const std::string fill = Repeat("x", kMaxFormatBytes - room);
            EXPECT_EQ(Format(english, fill + row.token), fill + whole.substr(0, room))
                << "room " << room;
        }
    }
}

TEST_F(OutputLimit, ANameIsCutToTheRoomLeft) {
    EXPECT_EQ(Format(english, Repeat("x", 250) + "dddd"), Repeat("x", 250) + "Tuesda");
}

TEST_F(OutputLimit, DoubleByteCharactersFillTheLimitExactly) {
    // Each kanji counts two bytes, so 128 of them make exactly 256, although they take 384 bytes
    // in UTF-8.
    EXPECT_EQ(Format(japanese, Quoted(Repeat("年", 128))), Repeat("年", 128));
    EXPECT_EQ(buffer.codePageBytes, 256u);
    EXPECT_EQ(buffer.size, 3u * 128u);
}

TEST_F(OutputLimit, ADoubleByteCharacterIsNeverSplit) {
    EXPECT_EQ(Format(japanese, Repeat("x", 255) + Quoted("年")), Repeat("x", 255));
    EXPECT_EQ(buffer.codePageBytes, 255u);
    // One x and 127 kanji count 255 bytes. The next kanji would reach 257, so the last byte stays
    // unused.
    EXPECT_EQ(Format(japanese, "x" + Quoted(Repeat("年", 200))), "x" + Repeat("年", 127));
}

TEST_F(OutputLimit, NothingFollowsACharacterThatDidNotFit) {
    // A single-byte character would still fit after the dropped kanji; it must not appear.
    EXPECT_EQ(Format(japanese, Repeat("x", 255) + Quoted("年") + "z"), Repeat("x", 255));
    // The short day name is a single kanji here and does not fit either. This shows that the stop
    // also holds when the text comes from a table rather than from the pattern.
    EXPECT_EQ(Format(japanese, Repeat("x", 255) + "ddd" + "z"), Repeat("x", 255));
}

TEST_F(OutputLimit, ADroppedUnquotedKanjiTakesNoRoom) {
    // Outside quotes a kanji is left out of the output. It must not be counted either, or only 254
    // of the x would fit.
    EXPECT_EQ(Format(japanese, "年" + Repeat("x", 256)), Repeat("x", 256));
}

TEST_F(OutputLimit, SingleByteKatakanaCountOneByteButThreeInUtf8) {
    EXPECT_EQ(Format(japanese, Repeat("ｱ", 300)), Repeat("ｱ", 256));
    EXPECT_EQ(buffer.codePageBytes, 256u);
    // This is the largest text in UTF-8: 256 characters that count one byte each but take three,
    // 768 bytes in all. The storage has to be sized for this case, not for 256.
    EXPECT_EQ(buffer.size, kMaxFormatUtf8Bytes);
}

TEST_F(OutputLimit, ReplacementsOfInvalidBytesCountOneByteEach) {
    // A byte that is not valid UTF-8 is replaced by U+FFFD, which takes three bytes in the buffer
    // but counts only one.
    EXPECT_EQ(Format(japanese, Repeat("\xFF", 300)), Repeat("\uFFFD", 256));
    EXPECT_EQ(buffer.size, kMaxFormatUtf8Bytes);
}

TEST_F(OutputLimit, LayoutsShareTheOneBuffer) {
    // One layout alone would write 320 bytes. The limit falls after 32 of its 40 pieces, so the
    // blank and the second layout never appear; a separate limit for each layout would let them
    // through.
    english.LongDateLayout = Repeat("'abcdefgh'", 40);
    EXPECT_EQ(Format(english, "dddddd dddddd"), Repeat("abcdefgh", 32));
}

TEST_F(OutputLimit, BufferIsReplacedOnEveryCall) {
    Format(english, Repeat("x", 300));
    // The short result after a full one shows that size and count both start again from zero.
    EXPECT_EQ(Format(english, "yy"), "09");
    EXPECT_EQ(buffer.codePageBytes, 2u);
}

TEST_F(OutputLimit, StringFormMatchesTheBufferForm) {
    // Each round gives 2009年2月 and counts 9 bytes. After 28 rounds, 252 bytes are used and the
    // digits of the next year fill the limit exactly, which is why the count below is 256.
    const std::string pattern = Repeat("yyyy'年'mmmm", 40);
    EXPECT_EQ(FormatDatePattern(japanese, pattern, kDay), std::string(Format(japanese, pattern)));
    EXPECT_EQ(CodePageByteCount(932, FormatDatePattern(japanese, pattern, kDay)), 256u);
}

}  // namespace
}  // namespace youbi
