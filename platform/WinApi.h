// The slice of the Windows user interface the game calls, over SDL2.
//
// The game was written against the Windows message pump; this header gives
// it the same calls on any desktop SDL runs on. Only the frame loop and the
// failure reports use it (play/Main.cpp).
#pragma once

#include <cstdint>

struct NativeWindow;                 // the kit's window, opaque to the game
using HWND = NativeWindow*;
struct InstanceTag;
using HINSTANCE = InstanceTag*;
using LPWSTR = wchar_t*;
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using BOOL = int;

// One queued message. `hwnd` is null for thread messages such as WM_QUIT.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Message ids, with the values Windows gives them.
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;

// Bit 30 of a key message's lParam: the key was already down (auto-repeat).
constexpr LPARAM KeyWasDownBit = LPARAM{1} << 30;

constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT MB_OK = 0x0000;

// Removes the next pending message into `msg` and returns non-zero, or returns
// 0 when none is pending. Never waits: it first turns the SDL events that are
// already pending into messages. Only the whole queue can be asked for:
// `hwnd` must be null and the range 0 to 0, and `remove` PM_REMOVE.
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);

// Posts WM_CHAR after a WM_KEYDOWN of a key that types a character.
BOOL TranslateMessage(const MSG* msg);

// Hands a window's message to its window procedure; thread messages
// (WM_QUIT) reach no window and return 0.
LPARAM DispatchMessageW(const MSG* msg);

// Posts WM_QUIT to the thread's queue.
void PostQuitMessage(int exitCode);

// A modal box with one OK button, owned by `owner` when it is not null.
// Where no box can be shown (no display), the caption and the text go to
// standard error instead. Returns 1 (OK) in both cases.
int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// The game's entry point, called by the layer's own main() with an instance
// handle and the arguments after the program name joined into one string.
// Its result is the process's exit status.
int wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showMode);
