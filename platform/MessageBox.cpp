#include <SDL2/SDL.h>

#include <cstdio>

#include "NativeWindow.h"
#include "Utf8.h"

int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT)
{
    const std::string title = Utf8FromWide(caption != nullptr ? caption : L"");
    const std::string body = Utf8FromWide(text != nullptr ? text : L"");
    SDL_Window* parent = (owner != nullptr && !owner->destroyed) ? owner->sdl : nullptr;

    // The box is the only way the game reports a failure: where no box can be
    // shown (no display at all), standard error is the next best place.
    if (SDL_ShowSimpleMessageBox(0, title.c_str(), body.c_str(), parent) != 0) {
        std::fprintf(stderr, "%s\n%s\n", title.c_str(), body.c_str());
        std::fflush(stderr);
    }
    return 1;  // IDOK
}
