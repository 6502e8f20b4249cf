// Starts one program on the current X display and times it from the outside:
//   map    the MapNotify of its first top-level window (SubstructureNotify on the root),
//   paint  the first DamageNotify of that window after the map: the first time the client
//          put pixels into it (Qt draws into a backing store and puts the finished frame),
//   exit   the moment the process was reaped after the watcher asked the window to close.
// Peak resident memory is wait4()'s ru_maxrss of that one child; the resident memory at the
// map is the Rss of /proc/PID/smaps_rollup read as soon as the MapNotify arrives.
//
//   youbi_map_watch [--timeout SECONDS] [--settle MS] -- PROGRAM [ARGS...]
//
// Prints one line of key=value fields on success; exits non-zero with a reason otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A window can vanish between its event and our request about it; that is not a failure.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

[[noreturn]] void fail(const std::string& why, pid_t child) {
    std::fprintf(stderr, "map_watch: %s\n", why.c_str());
    if (child > 0) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(2);
}

pid_t Spawn(char** argv) {
    const pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        // Its own process group, so that a wrapper and everything it starts can be ended
        // together; and it must not outlive the watcher.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(argv[0], argv);
        std::fprintf(stderr, "map_watch: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

// Share of the window's pixels that differ from the black root of the server (-br): a
// frame that is still all black was no paint at all.
double PaintedShare(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0) {
        return 0.0;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0.0;
    }
    long painted = 0;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if ((XGetPixel(image, x, y) & 0xffffffUL) != 0) {
                ++painted;
            }
        }
    }
    XDestroyImage(image);
    return static_cast<double>(painted) /
           (static_cast<double>(attributes.width) * static_cast<double>(attributes.height));
}

// Resident kilobytes of the process now, -1 when the kernel does not say.
long ResidentKb(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::sscanf(line, "Rss: %ld kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(file);
    return kb;
}

void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    double timeoutMs = 30000.0;
    double settleMs = 0.0;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--timeout" && first + 1 < argc) {
            timeoutMs = std::atof(argv[++first]) * 1e3;
        } else if (arg == "--settle" && first + 1 < argc) {
            settleMs = std::atof(argv[++first]);
        } else {
            std::fprintf(stderr, "usage: %s [--timeout S] [--settle MS] -- PROGRAM [ARGS...]\n",
                         argv[0]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "map_watch: no program given\n");
        return 2;
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map_watch: cannot open display %s\n", XDisplayName(nullptr));
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "map_watch: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = Spawn(argv + first);
    if (child < 0) {
        fail("fork failed", -1);
    }

    // Damage is watched from each top-level window's creation on: a client may put its
    // first frame before the watcher has even read the MapNotify.
    std::unordered_map<Window, Damage> damages;
    Window mapped = None;
    double mapAt = -1.0;
    long mapRssKb = -1;
    double paintAt = -1.0;
    double share = 0.0;
    const int fd = ConnectionNumber(display);
    while (paintAt < 0.0) {
        if (NowMs() - start > timeoutMs) {
            fail(mapped == None ? "no window was mapped in time" : "the window was never painted",
                 child);
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            fail("the program ended before it painted its window", -1);
        }
        if (XPending(display) == 0) {
            pollfd pfd{fd, POLLIN, 0};
            poll(&pfd, 1, 50);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        const double at = NowMs();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            damages[event.xcreatewindow.window] =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && mapped == None &&
                   !event.xmap.override_redirect) {
            mapped = event.xmap.window;
            mapAt = at;
            mapRssKb = ResidentKb(child);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* notify = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, notify->damage, None, None);
            if (mapped != None && notify->drawable == mapped) {
                paintAt = at;
                share = PaintedShare(display, mapped);
            }
        }
    }

    if (settleMs > 0.0) {
        usleep(static_cast<useconds_t>(settleMs * 1e3));
    }
    const double closeAt = NowMs();
    AskToClose(display, mapped);

    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) {
            break;
        }
        if (NowMs() - closeAt > timeoutMs) {
            fail("the program did not end after the close request", child);
        }
        usleep(2000);
    }
    const double exitAt = NowMs();
    // Anything the program left behind in its group goes with it.
    kill(-child, SIGKILL);
    XCloseDisplay(display);

    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf(
        "map_ms=%.3f paint_ms=%.3f close_ms=%.3f maxrss_kb=%ld painted=%.3f map_rss_kb=%ld "
        "exit=%d\n",
        mapAt - start, paintAt - start, exitAt - closeAt, usage.ru_maxrss, share, mapRssKb, code);
    return 0;
}
