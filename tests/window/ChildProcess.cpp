/*
 * Starts a program by fork and exec and follows it to its end. An Environment is a list of
 * "NAME=value" strings, edited by name and then handed to the ChildProcess constructor as the
 * child's whole environment. Afterwards every check on the child goes through Reap, which alone
 * calls waitpid and keeps the result in status, since the system hands out an exit status only
 * once. HasExited and WaitForExit poll it without blocking; Stop, which the destructor also runs,
 * signals the child and then reaps it.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

constexpr std::chrono::milliseconds PollInterval(5);

}  // namespace

Environment Environment::Inherited()
{
    Environment env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        env.entries.emplace_back(*entry);
    }
    return env;
}

Environment& Environment::Unset(const std::string& name)
{
    // The "=" ends the match at the full name: unsetting DISPLAY drops "DISPLAY=:0" but keeps
    // "DISPLAYS=1".
    const std::string prefix = name + "=";
    std::erase_if(entries, [&](const std::string& e) { return e.starts_with(prefix); });
    return *this;
}

Environment& Environment::Set(const std::string& name, const std::string& value)
{
    Unset(name);
    entries.push_back(name + "=" + value);
    return *this;
}

std::string ExitStatus::Describe() const
{
    return exited ? "exit status " + std::to_string(code) : "killed by signal " + std::to_string(code);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& environment,
                           const std::string& outputPath, int inheritedFd)
{
    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls.
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment.Entries()) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    // Close-on-exec drops this descriptor in the child; the dup2 copies on 1 and 2 lack the flag
    // and stay open.
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0) {
        throw std::runtime_error("cannot open " + outputPath + ": " + std::strerror(errno));
    }
    const pid_t parent = getpid();
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(127);  // the test died before the child could ask to follow it
        }
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        if (inheritedFd >= 0) {
            fcntl(inheritedFd, F_SETFD, 0);
        }
        // Returns only on failure, which the parent then sees as exit status 127.
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(output);
    if (pid < 0) {
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    }
}

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Reap(int options)
{
    if (status) {
        return true;
    }
    int raw = 0;
    const pid_t r = waitpid(pid, &raw, options);
    // 0 means still running and -1 an error; neither sets status.
    if (r != pid) {
        return false;
    }
    status = WIFEXITED(raw) ? ExitStatus{true, WEXITSTATUS(raw)} : ExitStatus{false, WTERMSIG(raw)};
    return true;
}

bool ChildProcess::HasExited() { return Reap(WNOHANG); }

std::optional<ExitStatus> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return status;
}

void ChildProcess::Stop(std::chrono::milliseconds grace)
{
    // Once reaped, the pid may belong to another process, so it must not be signalled.
    if (pid <= 0 || Reap(WNOHANG)) {
        return;
    }
    kill(pid, SIGTERM);
    if (!WaitForExit(grace)) {
        kill(pid, SIGKILL);
        Reap(0);
    }
}
