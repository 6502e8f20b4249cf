// Lines read through the fixed buffer: line ends, the last line without one, lines across
// the buffer's refills, overlong lines, and a pipe that hands over a line at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "cli/line_reader.h"

namespace youbi {
namespace {

// What one pass over an input gave. `failed` tells a read error from a normal end, since the lines
// read before the error are kept in both cases.
struct Read {
    std::vector<std::string> lines;  // "<too long>" for a skipped line
    bool failed = false;
};

// Feeds the content to a LineReader through a temporary file and collects lines until End or
// Failed. The checks in here are EXPECT, because the ASSERT macros can only be used in functions
// that return void.
Read ReadAll(const std::string& content) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(content.data(), 1, content.size(), file), content.size());
    // The reader works on the descriptor, so the buffered bytes have to reach the file and its
    // offset has to return to the start.
    std::fflush(file);
    std::rewind(file);
    LineReader reader(fileno(file));
    Read read;
    for (;;) {
        std::string_view line;
        const LineReader::Status status = reader.Next(line);
        if (status == LineReader::Status::End) {
            break;
        }
        if (status == LineReader::Status::Failed) {
            read.failed = true;
            break;
        }
        // A line that is too long does not end the loop, as the reader goes on with the line after
        // it. Other lines are copied into strings, so the result does not depend on the view after
        // the next call.
        read.lines.push_back(status == LineReader::Status::TooLong ? "<too long>"
                                                                   : std::string(line));
    }
    std::fclose(file);
    return read;
}

TEST(LineReader, LineEnds) {
    struct Row {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not open another: "a\n" is one line, while "\n\na\n\n" is
    // four. The row with a zero byte passes its lengths, because a string built from a plain
    // literal would stop at that byte.
    const std::vector<Row> rows = {
        {"nothing", "", {}},
        {"one_line", "a\n", {"a"}},
        {"last_line_without_end", "a\nb", {"a", "b"}},
        {"empty_lines_count", "\n\na\n\n", {"", "", "a", ""}},
        {"carriage_returns_stay", "a\r\nb\r\n", {"a\r", "b\r"}},
        {"zero_bytes_stay", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        // Bytes that differ from "\n" in one bit or only in the high bit are no line end.
        {"near_misses", "令和6年5月6日\x8a\x0b\x0e\x1a\n\n", {"令和6年5月6日\x8a\x0b\x0e\x1a", ""}},
        {"line_end_in_every_place_of_a_word",
         "a\nbb\nccc\ndddd\neeeee\nffffff\nggggggg\nhhhhhhhh\n",
         {"a", "bb", "ccc", "dddd", "eeeee", "ffffff", "ggggggg", "hhhhhhhh"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Read read = ReadAll(row.content);
        EXPECT_FALSE(read.failed);
        EXPECT_EQ(read.lines, row.lines);
    }
}

// The limit does not count the line end: exactly kMaxLineBytes passes and one byte more is too
// long. The last huge line has no line end, and it must still be reported once before the end of
// input.
TEST(LineReader, OverlongLinesAreSkippedWhole) {
    const std::string longest(kMaxLineBytes, 'x');
    const std::string tooLong(kMaxLineBytes + 1, 'y');
    const std::string huge(1'000'000, 'z');
    const Read read = ReadAll("a\n" + longest + "\n" + tooLong + "\nb\n" + huge + "\nc\n" + huge);
    EXPECT_FALSE(read.failed);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"a", longest, "<too long>", "b", "<too long>",
                                                    "c", "<too long>"}));
}

TEST(LineReader, EveryLineOfALargeInputComesBackWhole) {
    std::string content;
    std::vector<std::string> expected;
    for (int i = 0; i < 100'000; ++i) {
        // Lengths that drift against the buffer size, so that lines straddle every refill.
        std::string line = std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), '-');
        content += line + "\n";
        expected.push_back(std::move(line));
    }
    const Read read = ReadAll(content);
    EXPECT_FALSE(read.failed);
    // Stops on a wrong count first, which tells more than a comparison of two lists of different
    // length.
    ASSERT_EQ(read.lines.size(), expected.size());
    EXPECT_EQ(read.lines, expected);
}

TEST(LineReader, ALineFromAPipeComesBeforeThePipeCloses) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int waits = 0;
    LineReader reader(fds[0]);
    // The callback is a plain function with a void pointer, so the lambda captures nothing and
    // reaches the counter through that pointer.
    reader.SetBeforeWait([](void* count) { ++*static_cast<int*>(count); }, &waits);
    ASSERT_EQ(write(fds[1], "first\n", 6), 6);
    std::string_view line;
    // The write end is still open and nothing more has been written. A reader that insisted on a
    // full buffer or on the end of input would block here forever.
    ASSERT_EQ(reader.Next(line), LineReader::Status::Line);
    EXPECT_EQ(line, "first");
    // The callback ran exactly once for this line, although the bytes were already in the pipe.
    EXPECT_EQ(waits, 1);

    // "second" has no line end, so only the close tells the reader that the line is complete. The
    // thread lets the main one wait in Next while that happens.
    std::thread writer([&] {
        EXPECT_EQ(write(fds[1], "second", 6), 6);
        close(fds[1]);
    });
    ASSERT_EQ(reader.Next(line), LineReader::Status::Line);
    EXPECT_EQ(line, "second");
    EXPECT_EQ(reader.Next(line), LineReader::Status::End);
    writer.join();
    close(fds[0]);
}

TEST(LineReader, AReadErrorIsReported) {
    LineReader reader(-1);
    std::string_view line;
    EXPECT_EQ(reader.Next(line), LineReader::Status::Failed);
    EXPECT_NE(reader.Error(), 0);
}

}  // namespace
}  // namespace youbi
