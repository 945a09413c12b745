// One run of the real program on a test desktop, driven as a player would:
// keys through XTest, the picture through screenshots, the close through
// the window manager.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "Picture.h"
#include "XSession.h"

inline constexpr const char* GameTitle = "Frame Kit";

// Where a window's client area lies on the screen.
struct ClientArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

enum class WindowWait { Await, DontAwait };

class GameRun {
public:
    // Starts the game on the session's desktop with the session's
    // environment and `extra` on top of it, and (unless told not to) waits
    // for its window. Throws std::runtime_error when no window shows up.
    explicit GameRun(XSession& session, const EnvironmentChanges& extra = {},
                     WindowWait wait = WindowWait::Await);
    // Waits for the window; throws std::runtime_error if the game ends first
    // or nothing appears in time.
    void AwaitWindow();

    Window Handle() const { return window; }
    ClientArea Area() const;
    // The smallest and largest client sizes the window lets itself be given.
    struct SizeLimits {
        int minWidth, minHeight, maxWidth, maxHeight;
        friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
    };
    SizeLimits Limits() const;
    std::string WindowName() const;
    std::string WindowClass() const;
    // The (width, height) of each image in _NET_WM_ICON, in order.
    std::vector<std::pair<int, int>> IconSizes() const;

    // Presses the keys in order, holds them all a few frames (the game reads
    // key levels once per frame), then releases them.
    void HoldKeys(std::initializer_list<KeySym> keys);

    // The client area's pixels, as the player sees them.
    Picture Screenshot() const;

    // Waits until two screenshots `calm` apart are equal; returns the last.
    // Throws std::runtime_error when the picture keeps changing for `timeout`.
    Picture AwaitStillPicture(std::chrono::milliseconds calm, std::chrono::milliseconds timeout) const;

    // Asks the window manager to close the window, as its close button does.
    void CloseThroughWindowManager();

    // The game's exit, waiting up to `timeout`; nothing if it still runs.
    std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Everything the game wrote to standard output and error so far.
    std::string Output() const;

private:
    XSession& session;
    std::string outputPath;
    ChildProcess process;
    Window window = None;
};

// Runs the game with no display at all; its exit and its output.
std::pair<std::optional<ExitStatus>, std::string> RunWithoutDisplay(const EnvironmentChanges& extra = {});
