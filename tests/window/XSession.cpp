/*
 * Brings up a virtual X server and then a window manager on it, both as child processes, and takes
 * them down in reverse. The server reports its display number through a pipe; displayName and the
 * connection come from that number, and the window manager's start and readiness check depend on
 * them. Programs under test reach the same display through ClientEnvironment.
 */
#include "XSession.h"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto StartTimeout = 10s;
constexpr auto PollInterval = 10ms;
const char* const ScreenGeometry = "1280x1024x24";

// The window manager is ready once it names itself on the root window.
bool WindowManagerServes(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The property holds one window id, so a single 32-bit unit is requested. A missing property
    // also returns Success, but with a count of 0, hence the second condition.
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                       count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

}  // namespace

XSession::XSession()
{
    // The destructor does not run when a constructor throws, so an open connection has to be
    // closed here.
    try {
        StartServer();
        StartWindowManager();
    } catch (...) {
        // The children go with their members, the scratch folder last.
        if (display != nullptr) {
            XCloseDisplay(display);
        }
        throw;
    }
}

XSession::~XSession()
{
    // Closed while the server still runs, because Xlib by default exits the whole process when it
    // finds a connection broken.
    XCloseDisplay(display);
    windowManager.reset();
    server.reset();
}

void XSession::StartServer()
{
    // The server picks a free display itself and writes its number into
    // the pipe: no guessing, no race with the other tests.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 ScreenGeometry, "-nolisten", "tcp"},
        Environment::Inherited(), (scratch.Path() / "xvfb.log").string(), fds[1]);
    // With this copy of the write end closed, read returns 0 once Xvfb is gone, and the loop below
    // fails at once instead of waiting for the timeout.
    close(fds[1]);

    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    // The newline marks a complete number: the bytes 1, 0 and newline give ":10". The time left is
    // worked out anew for each byte, so the deadline covers the whole answer.
    while (number.empty() || number.back() != '\n') {
        pollfd p{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        char c = 0;
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) != 1 ||
            read(fds[0], &c, 1) != 1) {
            close(fds[0]);
            throw std::runtime_error("Xvfb did not report a display");
        }
        number += c;
    }
    close(fds[0]);
    number.pop_back();
    displayName = ":" + number;
    display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        throw std::runtime_error("cannot connect to Xvfb at " + displayName);
    }
}

void XSession::StartWindowManager()
{
    windowManager = std::make_unique<ChildProcess>(
        std::vector<std::string>{"openbox", "--sm-disable"}, ClientEnvironment(),
        (scratch.Path() / "openbox.log").string());
    const auto deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!WindowManagerServes(display)) {
        // An early exit of openbox ends the wait without using up the timeout.
        if (windowManager->HasExited() || std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("openbox did not come up on " + displayName);
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

Environment XSession::ClientEnvironment() const
{
    Environment env = Environment::Inherited();
    env.Set("DISPLAY", displayName).Unset("WAYLAND_DISPLAY").Unset("SDL_VIDEODRIVER");
    return env;
}
