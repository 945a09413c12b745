/*
 * Starts the game as a child process on a test session's X display, then watches and drives it
 * through the session's own connection. AwaitWindow finds the window by its title and stores its
 * id, which the geometry, property, key, screenshot and close methods all work on; after a start
 * with WindowWait::DontAwait it has to be called before them. What the game prints is collected in
 * a log file that Output reads back. RunWithoutDisplay needs no session: it runs the program with
 * the display variables removed.
 */
#include "GameRun.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "ScratchFolder.h"

#ifndef TOVI_PROGRAM
#error "TOVI_PROGRAM names the game's executable"
#endif

namespace {

using namespace std::chrono_literals;

constexpr auto WindowTimeout = 10s;
constexpr auto FocusTimeout = 3s;
constexpr auto PollInterval = 10ms;
constexpr auto KeyGap = 30ms;     // between presses, so they arrive in order
constexpr auto KeyHold = 100ms;   // a few frames at any usual refresh rate

// A window property as a list of longs (format 32) or bytes (format 8).
template <class T>
std::vector<T> Property(Display* display, Window window, const char* name, Atom type)
{
    const Atom property = XInternAtom(display, name, False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<T> values;
    // The length 1 << 20 counts 32-bit units, so up to 4 MiB are read. A missing property or one
    // of another type yields no items and so an empty list. Xlib delivers format 32 items as C
    // longs, even where a long has 64 bits, so T must then be unsigned long.
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        const T* items = reinterpret_cast<const T*>(data);
        values.assign(items, items + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return values;
}

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes;
    // IsViewable means that the window and all its ancestors are mapped; a window that is mapped
    // inside an unmapped frame does not count.
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

std::string NameOf(Display* display, Window window)
{
    const std::vector<char> utf8 =
        Property<char>(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    if (!utf8.empty()) {
        return std::string(utf8.begin(), utf8.end());
    }
    const std::vector<char> plain = Property<char>(display, window, "WM_NAME", XA_STRING);
    return std::string(plain.begin(), plain.end());
}

// The managed, visible window with the game's title, or None.
Window FindGameWindow(Display* display)
{
    // The window manager keeps this list on the root window, so a window it has not taken over yet
    // is not found, and AwaitWindow goes on polling.
    for (const unsigned long client :
         Property<unsigned long>(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const Window w = client;
        if (NameOf(display, w) == GameTitle && IsOnScreen(display, w)) {
            return w;
        }
    }
    return None;
}

// Scales one colour channel to 0..255, whatever its width in the pixel. With mask 0xF800 the shift
// is 11 and top is 31, so a value of 31 gives 255 and 16 gives 131; an 8-bit channel comes out
// unchanged. A zero mask has to return early, as top would be 0 and the division would fail.
std::uint32_t Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) {
        return 0;
    }
    const auto shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    return static_cast<std::uint32_t>(value * 255 / top);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Environment WithExtra(Environment env, const EnvironmentChanges& extra)
{
    for (const auto& [name, value] : extra) {
        env.Set(name, value);
    }
    return env;
}

}  // namespace

// Members are initialised in the order of their declaration, so outputPath is ready when process
// uses it. If AwaitWindow throws, the finished process member is still destroyed, which stops the
// game.
GameRun::GameRun(XSession& session, const EnvironmentChanges& extra, WindowWait wait)
    : session(session),
      outputPath((session.Scratch() / "game.log").string()),
      process({TOVI_PROGRAM}, WithExtra(session.ClientEnvironment(), extra), outputPath)
{
    if (wait == WindowWait::Await) {
        AwaitWindow();
    }
}

void GameRun::AwaitWindow()
{
    Display* display = session.Connection();
    const auto deadline = std::chrono::steady_clock::now() + WindowTimeout;
    while ((window = FindGameWindow(display)) == None) {
        // A game that has ended is reported at once, with its output, instead of after the full
        // ten seconds.
        if (process.HasExited()) {
            throw std::runtime_error("the game ended before its window appeared; it wrote:\n" + Output());
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("no window titled \"Frame Kit\" appeared");
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

ClientArea GameRun::Area() const
{
    Display* display = session.Connection();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the client area's origin is translated to root coordinates.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

GameRun::SizeLimits GameRun::Limits() const
{
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(session.Connection(), window, &hints, &supplied);
    // The flags tell which limits the window has set; one it has not set is returned as 0.
    const bool hasMin = (hints.flags & PMinSize) != 0;
    const bool hasMax = (hints.flags & PMaxSize) != 0;
    return {hasMin ? hints.min_width : 0, hasMin ? hints.min_height : 0, hasMax ? hints.max_width : 0,
            hasMax ? hints.max_height : 0};
}

std::string GameRun::WindowName() const { return NameOf(session.Connection(), window); }

std::string GameRun::WindowClass() const
{
    XClassHint hint{nullptr, nullptr};
    std::string result;
    if (XGetClassHint(session.Connection(), window, &hint) != 0) {
        result = hint.res_class != nullptr ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return result;
}

std::vector<std::pair<int, int>> GameRun::IconSizes() const
{
    // Width, height, then width times height ARGB longs, per image.
    const std::vector<unsigned long> data =
        Property<unsigned long>(session.Connection(), window, "_NET_WM_ICON", XA_CARDINAL);
    std::vector<std::pair<int, int>> sizes;
    std::size_t i = 0;
    // Each image moves i by 2 + w * h. For a 16x16 and a 32x32 image i goes 0, 258, 1284, which
    // must be exactly the list's size; a cut-off image takes i past it, and a single leftover long
    // leaves i short of it.
    while (i + 2 <= data.size()) {
        const auto w = static_cast<int>(data[i]);
        const auto h = static_cast<int>(data[i + 1]);
        sizes.emplace_back(w, h);
        i += 2 + std::size_t(w) * std::size_t(h);
    }
    if (i != data.size()) {
        sizes.emplace_back(-1, -1);  // a truncated image
    }
    return sizes;
}

void GameRun::HoldKeys(std::initializer_list<KeySym> keys)
{
    Display* display = session.Connection();
    // Synthetic keys go where the focus is: it must be the game's window.
    const auto deadline = std::chrono::steady_clock::now() + FocusTimeout;
    for (;;) {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (focus == window) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("the game's window never got the keyboard focus");
        }
        std::this_thread::sleep_for(PollInterval);
    }
    for (const KeySym key : keys) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), True, CurrentTime);
        // Without the flush the event could wait in Xlib's buffer, and the pause after it would
        // not separate the presses.
        XFlush(display);
        std::this_thread::sleep_for(KeyGap);
    }
    // Counted from the last press, so earlier keys are down longer: of two keys the first is held
    // about 160 ms, the second 130.
    std::this_thread::sleep_for(KeyHold);
    for (const KeySym key : keys) {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), False, CurrentTime);
    }
    // Waits until the server has handled the releases, so no key is still down when the call
    // returns.
    XSync(display, False);
}

Picture GameRun::Screenshot() const
{
    Display* display = session.Connection();
    const ClientArea area = Area();
    XImage* image = XGetImage(display, window, 0, 0, unsigned(area.width), unsigned(area.height), AllPlanes,
                              ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("the window's picture could not be read");
    }
    Picture picture(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            picture.At(x, y) = (Channel(p, image->red_mask) << 16) | (Channel(p, image->green_mask) << 8) |
                               Channel(p, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return picture;
}

Picture GameRun::AwaitStillPicture(std::chrono::milliseconds calm, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Picture last = Screenshot();
    for (;;) {
        std::this_thread::sleep_for(calm);
        Picture next = Screenshot();
        // Only the two moments are compared: a change that is undone within calm goes unnoticed.
        // The deadline is checked after a differing pair, so at least one pair is always taken and
        // the call can outlast timeout by about one round.
        if (next == last) {
            return next;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("the picture was still changing");
        }
        last = std::move(next);
    }
}

void GameRun::CloseThroughWindowManager()
{
    Display* display = session.Connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // on behalf of the user, as a pager or taskbar asks
    // Sent to the root window with these masks, the message reaches the window manager, which then
    // handles the closing; nothing is sent to the game directly.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(display, False);
}

std::optional<ExitStatus> GameRun::WaitForExit(std::chrono::milliseconds timeout)
{
    return process.WaitForExit(timeout);
}

std::string GameRun::Output() const { return ReadFile(outputPath); }

std::pair<std::optional<ExitStatus>, std::string> RunWithoutDisplay(const EnvironmentChanges& extra)
{
    const ScratchFolder folder("tovi-nodisplay");
    const std::string output = (folder.Path() / "game.log").string();
    Environment env = Environment::Inherited();
    // Removed before extra is applied, so a caller can still set any of them again.
    env.Unset("DISPLAY").Unset("WAYLAND_DISPLAY").Unset("SDL_VIDEODRIVER");
    ChildProcess game({TOVI_PROGRAM}, WithExtra(env, extra), output);
    const std::optional<ExitStatus> status = game.WaitForExit(std::chrono::seconds(10));
    // The status was taken before this, so a game that had to be stopped is reported as nothing,
    // not as killed by a signal. Stopping before the file is read also means that the game writes
    // no more to it.
    game.Stop();
    return {status, ReadFile(output)};
}
