// A real kit window under SDL's dummy driver, and key events sent through
// SDL's own queue, so tests take the same road as a player's keys.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "play/PumpMessages.h"
#include "platform/MainWindow.h"
#include "platform/WinApi.h"

namespace testkit {

// Queues an SDL key event for the window, as the desktop would deliver it.
inline void PushKey(const MainWindow& window, SDL_Scancode scancode, bool down, bool repeat = false,
                    Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window.NativeSdlWindow());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

inline void PushWindowEvent(const MainWindow& window, SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.NativeSdlWindow());
    event.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&event);
}

// Dispatches everything pending: the frame loop's own message step.
inline void DispatchPending()
{
    MSG msg;
    PumpMessages(msg);
}

}  // namespace testkit
