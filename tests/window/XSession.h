// A desktop of the test's own: an Xvfb server on a free display and openbox
// managing its windows, so tests run side by side without meeting.
#pragma once

#include <X11/Xlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"
#include "ScratchFolder.h"

class XSession {
public:
    // Starts the server and the window manager and waits until both serve.
    // Throws std::runtime_error when either fails to come up.
    XSession();
    // Stops the window manager, then the server.
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& DisplayName() const { return displayName; }  // ":N"
    Display* Connection() const { return display; }                 // the tests' own
    // A folder for this session's logs and files, gone with the session.
    const std::filesystem::path& Scratch() const { return scratch.Path(); }

    // The environment for a program on this desktop: DISPLAY set, nothing
    // that would steer SDL elsewhere.
    Environment ClientEnvironment() const;

private:
    void StartServer();
    void StartWindowManager();

    ScratchFolder scratch{"tovi-x"};  // first made, last gone
    std::unique_ptr<ChildProcess> server;
    std::unique_ptr<ChildProcess> windowManager;
    std::string displayName;
    Display* display = nullptr;
};
