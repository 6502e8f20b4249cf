/*
 * Tests whether the program can expect a graphical display and what single line it prints if not.
 * `MissingDisplayMessage` gets its view of the system through functions in its input: `variable`
 * replaces the environment and `reaches` replaces connecting, so its tables give the same result
 * on a machine with or without a display. The steps beneath it are tested separately: turning
 * DISPLAY and WAYLAND_DISPLAY into sockets, and connecting to a real Unix socket in a temporary
 * folder.
 */
#include "app/startup/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace youbi {
namespace {

// A variable missing from the map is unset, which differs from one that is present but empty.
struct Row {
    const char* why;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    bool missing;
};

// `reaches` is not set here, and the rows expect a display that is merely named to be enough.
TEST(MissingDisplayMessage, OnlyWithoutAnyDisplayOrAChosenPlatform) {
    const Row rows[] = {
        {"nothing at all", {}, {}, true},
        {"empty values count as unset", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, true},
        {"an X display", {{"DISPLAY", ":0"}}, {}, false},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        {"a platform chosen through the environment",
         {{"QT_QPA_PLATFORM", "offscreen"}},
         {},
         false},
        {"a platform chosen on the command line", {}, {"-platform", "offscreen"}, false},
        {"the same with an equals sign", {}, {"-platform=vnc"}, false},
        {"other arguments change nothing", {}, {"/starup"}, true},
    };
    for (const Row& row : rows) {
        DisplayCheckInput input;
        // Answers as `getenv` does: null for an unset name, otherwise a pointer to the text. The
        // pointer stays valid because the map in `row` outlives the input.
        input.variable = [&row](const char* name) -> const char* {
            const auto found = row.variables.find(name);
            return found == row.variables.end() ? nullptr : found->second.c_str();
        };
        input.arguments = row.arguments;
        EXPECT_EQ(MissingDisplayMessage(input).has_value(), row.missing) << row.why;
    }
}

TEST(MissingDisplayMessage, OneLineThatPointsToYoubiFormat) {
    DisplayCheckInput input;
    input.variable = [](const char*) -> const char* { return nullptr; };
    // The program's name and the variable's name must appear untranslated in both languages.
    for (const bool japanese : {false, true}) {
        input.japanese = japanese;
        const auto message = MissingDisplayMessage(input);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->find('\n'), std::string::npos);
        EXPECT_NE(message->find("youbi-format"), std::string::npos);
        EXPECT_NE(message->find("DISPLAY"), std::string::npos);
    }
    input.japanese = true;
    EXPECT_EQ(*MissingDisplayMessage(input),
              "youbi: グラフィカルなディスプレイが見つかりません（DISPLAY も WAYLAND_DISPLAY "
              "も設定されていません）。youbi-format はディスプレイなしで使えます。");
}

// A display number n maps to the Unix socket X<n> or to TCP port 6000 + n, so "localhost:10.0"
// gives 6010 and the screen after the dot plays no part. The abstract socket is listed before the
// path, and "localhost" gives both loopback addresses without a name lookup.
TEST(XDisplaySockets, AsTheXClientLibraryReadsDisplay) {
    using K = DisplaySocket::Kind;
    struct Row {
        const char* display;
        // An empty list has two meanings, told apart by `remote`: true for a host name left to the
        // toolkit, false for a value that is no display.
        std::vector<DisplaySocket> sockets;
        bool remote;
    };
    const std::string x77 = "/tmp/.X11-unix/X77";
    const Row rows[] = {
        {":77", {{K::Abstract, x77, 0}, {K::Path, x77, 0}}, false},
        {":77.1", {{K::Abstract, x77, 0}, {K::Path, x77, 0}}, false},
        {"unix:77", {{K::Abstract, x77, 0}, {K::Path, x77, 0}}, false},
        {"unix/:77", {{K::Abstract, x77, 0}, {K::Path, x77, 0}}, false},
        {"localhost:10.0", {{K::Tcp, "127.0.0.1", 6010}, {K::Tcp, "::1", 6010}}, false},
        {"tcp/:3", {{K::Tcp, "127.0.0.1", 6003}, {K::Tcp, "::1", 6003}}, false},
        {"192.0.2.7:1", {{K::Tcp, "192.0.2.7", 6001}}, false},
        {"[::1]:2", {{K::Tcp, "::1", 6002}}, false},
        {"desk.example.org:0", {}, true},
        {"no-number", {}, false},
        {":", {}, false},
        {":x", {}, false},
        {":99999", {}, false},
    };
    for (const Row& row : rows) {
        const XDisplaySockets got = XDisplaySocketsOf(row.display);
        EXPECT_EQ(got.sockets, row.sockets) << row.display;
        EXPECT_EQ(got.remote, row.remote) << row.display;
    }
}

// A relative name is joined to the runtime folder, and an empty one counts as wayland-0. An
// absolute path needs no folder, but a relative name without one gives no socket.
TEST(WaylandSocket, InTheRuntimeFolderOrAnAbsolutePath) {
    EXPECT_EQ(WaylandSocketOf("wayland-1", "/run/user/1000")->where, "/run/user/1000/wayland-1");
    EXPECT_EQ(WaylandSocketOf("", "/run/user/1000")->where, "/run/user/1000/wayland-0");
    EXPECT_EQ(WaylandSocketOf("/tmp/w", "")->where, "/tmp/w");
    EXPECT_EQ(WaylandSocketOf("wayland-1", ""), std::nullopt);
}

// The displays the check reaches are the ones the toolkit would try: a display that is set
// but does not answer gets the same one line as no display at all, naming it.
TEST(MissingDisplayMessage, ADisplayThatPointsNowhereIsSaid) {
    // The sockets in `listening` are the only ones that accept, so each row is a small system of
    // its own.
    struct Row {
        const char* why;
        std::map<std::string, std::string> variables;
        std::vector<std::string> listening;  // socket paths or TCP hosts that take connections
        const char* says;                    // nullptr: no message
    };
    // One display that answers is enough for silence, whichever kind it is. Only when none does is
    // there a message, and it lists every display tried with its value, Wayland before X.
    const Row rows[] = {
        {"X display that listens", {{"DISPLAY", ":0"}}, {"/tmp/.X11-unix/X0"}, nullptr},
        {"X display on an abstract socket only",
         {{"DISPLAY", ":0"}},
         {"@/tmp/.X11-unix/X0"},
         nullptr},
        {"X display nobody serves", {{"DISPLAY", ":77"}}, {}, "(DISPLAY=:77)"},
        {"a remote host is left to the toolkit", {{"DISPLAY", "far.example:0"}}, {}, nullptr},
        {"a malformed DISPLAY", {{"DISPLAY", "nonsense"}}, {}, "(DISPLAY=nonsense)"},
        {"a value with a control character is only named",
         {{"DISPLAY", ":7\x1b[2J"}},
         {},
         "(DISPLAY)"},
        {"Wayland that listens, X that does not",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ":77"}},
         {"/run/u/wayland-1"},
         nullptr},
        {"Wayland gone, X there: the toolkit falls back to X",
         {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ":0"}},
         {"/tmp/.X11-unix/X0"},
         nullptr},
        {"neither answers",
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ":77"}},
         {},
         "(WAYLAND_DISPLAY=wayland-9, DISPLAY=:77)"},
        {"a Wayland session's default socket",
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ":77"}},
         {"/run/u/wayland-0"},
         nullptr},
        {"a chosen platform is not checked",
         {{"DISPLAY", ":77"}, {"QT_QPA_PLATFORM", "xcb"}},
         {},
         nullptr},
    };
    for (const Row& row : rows) {
        DisplayCheckInput input;
        input.variable = [&row](const char* name) -> const char* {
            const auto found = row.variables.find(name);
            return found == row.variables.end() ? nullptr : found->second.c_str();
        };
        input.reaches = [&row](const DisplaySocket& socket) {
            // The "@" keeps an abstract socket apart from a file of the same name, so a row can
            // serve one without the other. The port is not part of the key.
            const std::string key =
                (socket.kind == DisplaySocket::Kind::Abstract ? "@" : "") + socket.where;
            for (const std::string& listening : row.listening) {
                if (listening == key) {
                    return true;
                }
            }
            return false;
        };
        const auto message = MissingDisplayMessage(input);
        // The unexpected message is printed on failure, and the checks below are skipped because
        // there is no text to search.
        if (row.says == nullptr) {
            EXPECT_FALSE(message.has_value()) << row.why << ": " << message.value_or("");
            continue;
        }
        // The checks below dereference the message, so the test has to stop here without one.
        ASSERT_TRUE(message.has_value()) << row.why;
        EXPECT_NE(message->find(row.says), std::string::npos) << row.why << ": " << *message;
        EXPECT_NE(message->find("cannot be reached"), std::string::npos) << *message;
        EXPECT_NE(message->find("youbi-format"), std::string::npos) << *message;
        EXPECT_EQ(message->find('\n'), std::string::npos) << *message;
    }
}

TEST(MissingDisplayMessage, UnreachableInJapanese) {
    DisplayCheckInput input;
    input.variable = [](const char* name) -> const char* {
        // Compared as text, since comparing two `const char*` would compare addresses. With every
        // other variable unset, X is the only display to try.
        return std::string_view(name) == "DISPLAY" ? ":77" : nullptr;
    };
    input.reaches = [](const DisplaySocket&) { return false; };
    input.japanese = true;
    // Comparing the optional itself needs no check beforehand: an empty one is simply unequal.
    EXPECT_EQ(MissingDisplayMessage(input),
              "youbi: グラフィカルなディスプレイに接続できません（DISPLAY=:77）。youbi-format "
              "はディスプレイなしで使えます。");
}

// The one test here that connects for real. The folder is removed with its contents when `folder`
// goes out of scope, so the socket file does not stay behind.
TEST(ReachesDisplaySocket, AListeningSocketAndANamelessOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/X5";
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the array is copied, so the zeroed structure keeps a final NUL whatever
    // the path's length.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // No `accept` is needed: the kernel completes a connection as soon as it is in the queue of a
    // listening socket.
    ASSERT_EQ(listen(fd, 4), 0);
    EXPECT_TRUE(ReachesDisplaySocket({DisplaySocket::Kind::Path, path, 0}));
    EXPECT_FALSE(ReachesDisplaySocket({DisplaySocket::Kind::Path, path + "-gone", 0}));
    // Nobody has bound this abstract name, so the connection has to fail without any file being
    // involved.
    EXPECT_FALSE(ReachesDisplaySocket({DisplaySocket::Kind::Abstract, path + "-gone", 0}));
    // Closing the socket leaves its file in the folder. The check after it therefore shows that
    // reaching means a connection was accepted, not that the path exists.
    close(fd);
    EXPECT_FALSE(ReachesDisplaySocket({DisplaySocket::Kind::Path, path, 0}))
        << "a socket file whose server is gone";
}

}  // namespace
}  // namespace youbi
