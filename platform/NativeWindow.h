// Kit-internal: the native side of the one window, shared by the message
// pump, MainWindow and the message box. Not for the game's code.
#pragma once

#include <SDL2/SDL.h>

#include "WinApi.h"

class MainWindow;

struct NativeWindow {
    SDL_Window* sdl = nullptr;
    Uint32 sdlId = 0;
    MainWindow* procedure = nullptr;  // receives the window's messages
    bool destroyed = false;           // closed: hidden, gets no more messages
};

namespace kit {

// The window an SDL window id belongs to, or null.
HWND WindowFromSdlId(Uint32 id);

// The default handling of a close request: WM_DESTROY goes to the window
// procedure at once, then the window disappears from the screen. Its SDL
// object lives on, hidden, until the MainWindow is gone, so that a Graphics
// still holding a renderer on it can release that renderer safely.
void DestroyWindow(HWND hwnd);

// Drops every queued message and a pending quit, for a new window.
void ResetMessageQueue();

}  // namespace kit
