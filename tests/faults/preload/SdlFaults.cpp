// The SDL calls the kit makes, interposed: each journals what it was asked
// and fails (or throws) when its fault is chosen, else calls the real one.
// The kit's own C++ calls these directly, so an exception thrown here
// unwinds through C++ frames only.
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Fault.h"
#include "Journal.h"

// The real function, looked up once, past this library.
#define REAL(function) \
    static const auto real = reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace {

// Invalid UTF-8 at the end: the report must decode what it can and mark the
// rest, not drop it.
constexpr const char* StandardMessage = "caf\xc3\xa9 \xff";
constexpr int OtherThrown = 42;
constexpr const char* BoxFailure = "the box could not be shown";

int Fail(const char* what)
{
    SDL_SetError("injected fault: %s", what);
    return -1;
}

// The present step itself throws, on either presentation path.
void ThrowIfChosen()
{
    if (fault::StrikesNow("throw-standard")) {
        throw std::runtime_error(StandardMessage);
    }
    if (fault::StrikesNow("throw-other")) {
        throw OtherThrown;
    }
}

}  // namespace

extern "C" {

// The window is made in the entry point's outer level: its faults reach the
// outer reports.
SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags)
{
    REAL(SDL_CreateWindow);
    if (fault::Is("no-window")) {
        Fail("no window");
        return nullptr;
    }
    if (fault::Is("window-throws-standard")) {
        throw std::runtime_error(StandardMessage);
    }
    if (fault::Is("window-throws-other")) {
        throw OtherThrown;
    }
    return real(title, x, y, w, h, flags);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    REAL(SDL_CreateRenderer);
    journal::Write("renderer");
    if (fault::Is("no-graphics")) {
        Fail("no renderer");
        return nullptr;
    }
    return real(window, index, flags);
}

int SDL_GetRendererInfo(SDL_Renderer* renderer, SDL_RendererInfo* info)
{
    REAL(SDL_GetRendererInfo);
    const int result = real(renderer, info);
    // Passes a software GL off as a GPU, so the kit takes its accelerated
    // path (a streaming texture) on a virtual display too.
    if (result == 0 && std::getenv("TOVI_FAULT_GPU") != nullptr) {
        info->name = "tovi-fault-gpu";
        info->flags |= SDL_RENDERER_ACCELERATED;
    }
    return result;
}

SDL_Surface* SDL_GetWindowSurface(SDL_Window* window)
{
    REAL(SDL_GetWindowSurface);
    journal::Write("surface");
    if (fault::Is("no-graphics") || fault::StrikesNow("surface-lost")) {
        Fail("no window surface");
        return nullptr;
    }
    return real(window);
}

int SDL_UpdateWindowSurface(SDL_Window* window)
{
    REAL(SDL_UpdateWindowSurface);
    ThrowIfChosen();
    if (fault::StrikesNow("show-fails")) {
        return Fail("window surface not shown");
    }
    const int result = real(window);
    if (result == 0) {
        fault::CountPresent();
    }
    return result;
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch)
{
    REAL(SDL_UpdateTexture);
    if (fault::StrikesNow("texture-fails")) {
        return Fail("texture not updated");
    }
    return real(texture, rect, pixels, pitch);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target)
{
    REAL(SDL_RenderCopy);
    if (fault::StrikesNow("copy-fails")) {
        return Fail("texture not drawn");
    }
    return real(renderer, texture, source, target);
}

void SDL_RenderPresent(SDL_Renderer* renderer)
{
    REAL(SDL_RenderPresent);
    ThrowIfChosen();
    real(renderer);
    fault::CountPresent();
}

void SDL_HideWindow(SDL_Window* window)
{
    REAL(SDL_HideWindow);
    journal::Write("hide");
    real(window);
}

// Boxes are journalled, never shown: a test has no one to press OK.
int SDL_ShowSimpleMessageBox(Uint32 flags, const char* title, const char* message, SDL_Window* window)
{
    REAL(SDL_ShowSimpleMessageBox);
    if (!journal::Enabled()) {
        return real(flags, title, message, window);
    }
    // The first box fails as it is shown: the report after it is the outer one.
    static bool failedOnce = false;
    if (std::getenv("TOVI_FAULT_BOX_THROWS") != nullptr && !failedOnce) {
        failedOnce = true;
        journal::Write("box-failed");
        throw std::runtime_error(BoxFailure);
    }
    journal::Write("box", {std::to_string(flags), window != nullptr ? "owned" : "unowned",
                           title != nullptr ? title : "", message != nullptr ? message : ""});
    return 0;
}

}  // extern "C"
