// exec → first paint of youbi.exe under Wine against a bare Win32 window, in one run on one X
// server and one Wine server, interleaved so that both meet the same machine. Wine is not
// Windows: the ratio is the figure, not the times.
//   youbi_win32_first_paint_bench YOUBI_EXE BARE_WINDOW_EXE [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/wine_session.h"

namespace {

using youbi::e2e::ChildProcess;
using youbi::e2e::WineSession;
using youbi::e2e::WineStart;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Milliseconds from the start to the first frame with the sky-blue cell; negative on failure.
double FirstPaint(WineSession& session, const std::string& program, const std::string& title,
                  const std::string& log) {
    WineStart start;
    start.program = program;
    start.title = title;
    start.clock = "2024-05-03 10:00:00";
    ChildProcess process;
    std::string error;
    const auto began = std::chrono::steady_clock::now();
    const Window window = session.StartYoubi(process, start, log, error);
    const auto painted = std::chrono::steady_clock::now();
    process.Stop();
    if (window == None) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return -1;
    }
    return std::chrono::duration<double, std::milli>(painted - began).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s YOUBI_EXE BARE_WINDOW_EXE [ROUNDS]\n", argv[0]);
        return 64;
    }
    const std::string youbi = argv[1];
    const std::string bare = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 20;
    WineSession session;
    if (!session.Start("/tmp/youbi-first-paint-bench")) {
        std::fprintf(stderr, "%s\n", session.Error().c_str());
        return 1;
    }
    // One start of each first: the Wine server and the file cache warm.
    FirstPaint(session, bare, "bare window", "/tmp/youbi-first-paint-bench/bare.log");
    FirstPaint(session, youbi, "曜日確認ツール", "/tmp/youbi-first-paint-bench/youbi.log");
    std::vector<double> youbiTimes;
    std::vector<double> bareTimes;
    for (int round = 0; round < rounds; ++round) {
        const double b =
            FirstPaint(session, bare, "bare window", "/tmp/youbi-first-paint-bench/bare.log");
        const double y =
            FirstPaint(session, youbi, "曜日確認ツール", "/tmp/youbi-first-paint-bench/youbi.log");
        if (b < 0 || y < 0) {
            return 1;
        }
        bareTimes.push_back(b);
        youbiTimes.push_back(y);
    }
    const double youbiMedian = Median(youbiTimes);
    const double bareMedian = Median(bareTimes);
    std::printf("exec -> first paint under Wine, median of %d interleaved rounds\n", rounds);
    std::printf("  bare Win32 window  %7.1f ms\n", bareMedian);
    std::printf("  youbi.exe          %7.1f ms\n", youbiMedian);
    std::printf("  ratio              %7.2f\n", youbiMedian / bareMedian);
    return 0;
}
