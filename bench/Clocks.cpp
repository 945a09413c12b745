#include "Clocks.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double OtherProcessCpuSeconds(pid_t pid)
{
    // /proc/PID/stat counts in clock ticks (10 ms); the scheduler's own
    // figure per thread is exact, which a 60 Hz loop at a few percent needs.
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) {
        return -1.0;
    }
    double seconds = 0.0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpuNanoseconds = 0;
        if (schedstat >> onCpuNanoseconds) {
            seconds += static_cast<double>(onCpuNanoseconds) * 1e-9;
        }
    }
    return seconds;
}

}  // namespace bench
