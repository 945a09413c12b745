// A program the bench runs beside itself, its CPU time read from outside,
// so the floor and the game are measured the same way.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

class ChildProcess {
public:
    // Starts argv[0] with `argv` and the bench's environment. With
    // `readOutput` its standard output comes through ReadLine.
    ChildProcess(const std::vector<std::string>& argv, bool readOutput);
    // Asks it to stop (SIGTERM: SDL closes the window), and kills it if it
    // has not stopped within five seconds.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    pid_t Pid() const { return pid; }

    // The next line of its output, without the line feed; empty at the end.
    std::string ReadLine();

private:
    pid_t pid = -1;
    int output = -1;
};

// CPU seconds per second of wall time of each process over the same
// `seconds`; negative for one that ended meanwhile.
std::vector<double> MeasureCpuPerSecond(const std::vector<const ChildProcess*>& processes, double seconds);

// This program's own path, to start it in one of its child modes.
std::string ThisProgram();

}  // namespace bench
