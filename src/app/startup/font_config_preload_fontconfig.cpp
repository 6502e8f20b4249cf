#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <system_error>

#include "app/startup/font_config_preload.h"

namespace youbi {
namespace {

// A new thread starts on the CPU of the thread that made it, and the scheduler may leave the
// two there, taking turns, for longer than the whole start-up; then nothing is gained. The
// reader asks for any other CPU that the process may use.
void LeaveCpu(int cpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return;
    }
    CPU_CLR(cpu, &allowed);
    if (CPU_COUNT(&allowed) > 0) {
        pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed);
    }
}

}  // namespace

// fontconfig keeps one current configuration per process and loads it once; the toolkit's
// own call later finds it loaded. fontconfig guards that load, so even a toolkit that asked
// early would be served correctly, at worst by loading it a second time.
FontConfigPreload::FontConfigPreload() {
    try {
        reader_ = std::thread([starter = sched_getcpu()] {
            LeaveCpu(starter);
            FcInit();
        });
    } catch (const std::system_error&) {
        // Without a thread the configuration is read when the first font is needed.
    }
}

FontConfigPreload::~FontConfigPreload() {
    Wait();
}

void FontConfigPreload::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace youbi
