// A program the tests start: its environment, its output in a file, its exit.
//
// Every child dies with the test process (PR_SET_PDEATHSIG), so a test that
// crashes or is killed by its timeout leaves no X server or game behind; the
// destructor ends and reaps one that is still running.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The environment a child starts with: the test's own, changed by name.
class Environment {
public:
    static Environment Inherited();
    Environment& Set(const std::string& name, const std::string& value);
    Environment& Unset(const std::string& name);
    const std::vector<std::string>& Entries() const { return entries; }

private:
    std::vector<std::string> entries;  // "NAME=value"
};

// How a child ended.
struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // the exit status, or the signal number
    std::string Describe() const;
};

class ChildProcess {
public:
    // Starts `argv` with `environment`; its standard output and error go to
    // `outputPath` (appended). `inheritedFd`, when not -1, stays open in the
    // child under the same number. Throws std::runtime_error when it cannot
    // start.
    ChildProcess(const std::vector<std::string>& argv, const Environment& environment,
                 const std::string& outputPath, int inheritedFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid; }
    bool HasExited();

    // The exit status once the child has ended, or nothing after `timeout`.
    std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout);

    // SIGTERM, then SIGKILL if it has not ended within `grace`; reaps it.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

private:
    bool Reap(int options);

    pid_t pid = -1;
    std::optional<ExitStatus> status;
};
