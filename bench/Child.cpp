/*
 * Starts a program with posix_spawn, can read its standard output through a pipe, and works out
 * how much CPU time such processes use per second. The constructor keeps the pid and the pipe's
 * read end in the object; ReadLine reads from that end, and the destructor closes it and ends the
 * process. MeasureCpuPerSecond samples by pid, so the ChildProcess objects passed to it must live
 * until it returns.
 */
#include "Child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Clocks.h"

extern char** environ;

namespace bench {
namespace {
constexpr int ExitWaitTenths = 50;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, bool readOutput)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument array must end in a null pointer; the others borrow the strings of argv, which
    // outlive the spawn call.
    args.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (readOutput && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
        // Restores the value that Started() and the destructor test for after a failed spawn.
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) {
        // The child has its own copy of the write end. If this one stayed open, ReadLine would
        // block instead of seeing the end of the output once the child exits.
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }
}

ChildProcess::~ChildProcess()
{
    if (output >= 0) {
        close(output);
    }
    // Besides having nothing to stop, kill with -1 would signal every process this user may
    // signal.
    if (pid <= 0) {
        return;
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < ExitWaitTenths; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string ChildProcess::ReadLine()
{
    std::string line;
    char c = 0;
    // Reads byte by byte, so nothing after the line feed is consumed and lost to the next call. An
    // empty line returns the same value as the end of the output.
    while (output >= 0 && read(output, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

std::vector<double> MeasureCpuPerSecond(const std::vector<const ChildProcess*>& processes, double seconds)
{
    std::vector<double> before;
    for (const ChildProcess* process : processes) {
        before.push_back(OtherProcessCpuSeconds(process->Pid()));
    }
    const double wall0 = WallSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // The sleep can overshoot, so the rate uses the time that really passed: 0.5 CPU seconds over
    // 5.0 gives 0.1.
    const double wall = WallSeconds() - wall0;
    std::vector<double> perSecond;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        const double after = OtherProcessCpuSeconds(processes[i]->Pid());
        perSecond.push_back(before[i] < 0 || after < 0 ? -1.0 : (after - before[i]) / wall);
    }
    return perSecond;
}

std::string ThisProgram()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink writes no terminator, so the length it returns bounds the string.
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace bench
