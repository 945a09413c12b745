// The clocks the figures are read from: wall time, and the CPU time of
// another process, all its threads included.
#pragma once

#include <sys/types.h>

namespace bench {

// Seconds on the steady clock, from an arbitrary start.
double WallSeconds();

// CPU seconds the live threads of another process have used, to the
// nanosecond (from /proc/PID/task/*/schedstat). Negative when it is gone.
double OtherProcessCpuSeconds(pid_t pid);

}  // namespace bench
