// The thread's message queue: SDL events become Windows-style messages, in
// the order SDL delivered them.
#include <array>

#include "KeyMap.h"
#include "MainWindow.h"
#include "NativeWindow.h"

namespace {

// A fixed ring, so the running loop allocates nothing. When it is full,
// further SDL events simply wait in SDL's own queue for the next peek.
constexpr std::size_t QueueCapacity = 256;
std::array<MSG, QueueCapacity> queue;
std::size_t head = 0;
std::size_t count = 0;
// As on Windows, the quit message is a flag delivered once the queue is empty.
bool quitPending = false;
int quitCode = 0;

bool Push(const MSG& msg)
{
    if (count == QueueCapacity) {
        return false;
    }
    queue[(head + count) % QueueCapacity] = msg;
    ++count;
    return true;
}

bool IsSystemKey(unsigned char vk, Uint16 modifiers)
{
    constexpr unsigned char Alt = 0x12;
    constexpr unsigned char F10 = 0x79;
    return (modifiers & KMOD_ALT) != 0 || vk == Alt || vk == F10;
}

// Lays out a key message's lParam as Windows does: repeat count 1, the scan
// code in bits 16..23, bit 30 for a key already down, bit 31 for a release.
LPARAM KeyLParam(const SDL_KeyboardEvent& key)
{
    LPARAM lParam = 1 | (LPARAM(key.keysym.scancode & 0xFF) << 16);
    if (key.type == SDL_KEYUP) {
        lParam |= KeyWasDownBit | (LPARAM{1} << 31);
    } else if (key.repeat != 0) {
        lParam |= KeyWasDownBit;
    }
    return lParam;
}

// Turns one SDL event into the message it stands for; false when the queue
// had no room, so the event must be kept for later.
bool Convert(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        HWND hwnd = kit::WindowFromSdlId(event.key.windowID);
        const unsigned char vk = VirtualKeyFromScancode(event.key.keysym.scancode);
        if (hwnd == nullptr || vk == 0) {
            return true;
        }
        const bool down = event.type == SDL_KEYDOWN;
        const bool system = IsSystemKey(vk, event.key.keysym.mod);
        const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                  : (system ? WM_SYSKEYUP : WM_KEYUP);
        return Push({hwnd, message, vk, KeyLParam(event.key)});
    }
    case SDL_WINDOWEVENT: {
        HWND hwnd = kit::WindowFromSdlId(event.window.windowID);
        if (hwnd == nullptr) {
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            return Push({hwnd, WM_CLOSE, 0, 0});
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            return Push({hwnd, WM_KILLFOCUS, 0, 0});
        }
        return true;
    }
    case SDL_QUIT: {
        // SIGINT or SIGTERM: a request to close, handled like the close button.
        HWND hwnd = kit::WindowFromSdlId(0);
        return hwnd == nullptr || Push({hwnd, WM_CLOSE, 0, 0});
    }
    default:
        return true;
    }
}

void TakeSdlEvents()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_PumpEvents();
    SDL_Event event;
    while (count < QueueCapacity &&
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        Convert(event);
    }
}

}  // namespace

void kit::ResetMessageQueue()
{
    head = 0;
    count = 0;
    quitPending = false;
}

void PostQuitMessage(int exitCode)
{
    quitPending = true;
    quitCode = exitCode;
}

BOOL PeekMessageW(MSG* msg, HWND, UINT, UINT, UINT)
{
    if (count == 0) {
        TakeSdlEvents();
    }
    if (count > 0) {
        *msg = queue[head];
        head = (head + 1) % QueueCapacity;
        --count;
        return 1;
    }
    if (quitPending) {
        quitPending = false;
        *msg = {nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0};
        return 1;
    }
    return 0;
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg->message != WM_KEYDOWN) {
        return 0;
    }
    const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    const wchar_t character = CharacterFromVirtualKey(static_cast<unsigned char>(msg->wParam), shift);
    if (character == 0) {
        return 0;
    }
    Push({msg->hwnd, WM_CHAR, static_cast<WPARAM>(character), msg->lParam});
    return 1;
}

LPARAM DispatchMessageW(const MSG* msg)
{
    if (msg->hwnd == nullptr || msg->hwnd->destroyed || msg->hwnd->procedure == nullptr) {
        return 0;
    }
    return msg->hwnd->procedure->HandleMessage(msg->message, msg->wParam, msg->lParam);
}
