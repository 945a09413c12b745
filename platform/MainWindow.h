// The game's one window: 800 by 600 client pixels, titled "Frame Kit".
//
// Made once by the entry point, before anything else; the game reads the
// keyboard through IsKeyDown. Closing the window (its close button, its menu,
// the window manager's shortcut) destroys it, and its destruction posts the
// quit message that ends the frame loop.
#pragma once

#include <bitset>

#include "KitException.h"
#include "WinApi.h"

struct SDL_Window;

class MainWindow {
public:
    class Exception : public KitException {
    public:
        using KitException::KitException;
        std::wstring Caption() const override { return L"Windows Exception"; }
    };

    static constexpr int ClientWidth = 800;
    static constexpr int ClientHeight = 600;
    static constexpr int ScreenX = 350;
    static constexpr int ScreenY = 100;

    // Registers the window class "Frame Kit Window" and opens the window,
    // shown, at (ScreenX, ScreenY). Throws MainWindow::Exception on failure.
    MainWindow(HINSTANCE instance, const wchar_t* commandLine);
    // Unregisters the class. The native window is not destroyed here: a
    // close has already destroyed it, and after a failure it goes with the
    // process.
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Whether a key-down message for the virtual-key code has arrived with no
    // key-up since. Auto-repeats and system keys (with Alt held) leave the set
    // alone; losing the keyboard focus clears it, since a key released
    // elsewhere would otherwise stay down for good.
    bool IsKeyDown(unsigned char virtualKey) const { return keys.test(virtualKey); }

    // The owner of the frame loop's message boxes; null once destroyed.
    HWND Handle() const { return handle; }

    // For the kit's Graphics: the SDL window it presents into.
    SDL_Window* NativeSdlWindow() const;

    // The window procedure: every message DispatchMessageW hands this window.
    LPARAM HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND handle = nullptr;
    std::bitset<256> keys;
};
