// ResidentBytes from /proc on Linux and from the process memory counters on Windows (Wine
// answers them from /proc as well, for the whole Wine process).
#include "process_memory.h"

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>

#include <fstream>
#endif

long long ResidentBytes() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long long>(counters.WorkingSetSize);
#else
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

ResidentPeakSampler::ResidentPeakSampler() : start_(ResidentBytes()), peak_(start_) {
    thread_ = std::thread([this] {
        while (running_) {
            const long long now = ResidentBytes();
            if (now > peak_) peak_ = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

ResidentPeakSampler::~ResidentPeakSampler() {
    Stop();
}

long long ResidentPeakSampler::Stop() {
    if (thread_.joinable()) {
        running_ = false;
        thread_.join();
        const long long now = ResidentBytes();  // what the work still holds at its end
        if (now > peak_) peak_ = now;
    }
    return peak_;
}
