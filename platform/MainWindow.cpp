#include "MainWindow.h"

#include <SDL2/SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include "NativeWindow.h"
#include "Utf8.h"
#include "WindowIcon.h"

namespace {

constexpr const char* ClassName = "Frame Kit Window";
constexpr const char* Title = "Frame Kit";

// One class, one window: the game opens exactly one.
NativeWindow window;
bool classRegistered = false;

[[noreturn]] void Fail(unsigned int line, const wchar_t* note)
{
    throw MainWindow::Exception(KIT_WFILE(__FILE__), line, note + std::wstring(L": ") +
                                                             WideFromUtf8(SDL_GetError()));
}

// On X11: a window manager places a window's frame where the window asks to
// be; static gravity makes it place the client area there instead.
void PlaceClientArea(SDL_Window* sdl)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(sdl, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSizeHints* hints = XAllocSizeHints();
        long supplied = 0;
        if (hints != nullptr) {
            XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
            hints->flags |= PWinGravity | USPosition;
            hints->win_gravity = StaticGravity;
            hints->x = MainWindow::ScreenX;
            hints->y = MainWindow::ScreenY;
            XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
            XFree(hints);
        }
    }
#else
    (void)sdl;
#endif
}

}  // namespace

HWND kit::WindowFromSdlId(Uint32 id)
{
    if (window.sdl == nullptr || window.destroyed || (id != 0 && id != window.sdlId)) {
        return nullptr;
    }
    return &window;
}

void kit::DestroyWindow(HWND hwnd)
{
    if (hwnd == nullptr || hwnd->destroyed) {
        return;
    }
    if (hwnd->procedure != nullptr) {
        hwnd->procedure->HandleMessage(WM_DESTROY, 0, 0);
    }
    hwnd->destroyed = true;
    SDL_HideWindow(hwnd->sdl);
}

MainWindow::MainWindow(HINSTANCE, const wchar_t*)
{
    if (classRegistered) {
        throw Exception(KIT_WFILE(__FILE__), __LINE__, L"The window class is already registered");
    }
    // The class names the window to the desktop (X11's WM_CLASS); SDL reads
    // it when the display is opened.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", ClassName, 1);
    // Only a real desktop counts as a display. SDL would otherwise fall back
    // to drawing offscreen, and the player would see nothing at all.
    // SDL_VIDEODRIVER still chooses any driver, for the headless tests.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(__LINE__, L"The display could not be opened");
    }
    classRegistered = true;
    kit::ResetMessageQueue();

    // Made ready for OpenGL where it can be, so that an OpenGL renderer need
    // not make the window anew (and lose its settings) later.
    SDL_Window* sdl = SDL_CreateWindow(Title, ScreenX, ScreenY, ClientWidth, ClientHeight,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (sdl == nullptr) {
        sdl = SDL_CreateWindow(Title, ScreenX, ScreenY, ClientWidth, ClientHeight, SDL_WINDOW_HIDDEN);
    }
    if (sdl == nullptr) {
        classRegistered = false;
        Fail(__LINE__, L"The window could not be created");
    }
    PlaceClientArea(sdl);
    SetWindowIcon(sdl);
    SDL_ShowWindow(sdl);
    SDL_StopTextInput();

    window = NativeWindow{sdl, SDL_GetWindowID(sdl), this, false};
    handle = &window;
}

MainWindow::~MainWindow()
{
    // Unregister the class. A window a close has destroyed is only hidden;
    // release its SDL object now that nothing draws into it any more.
    if (window.destroyed && window.sdl != nullptr) {
        SDL_DestroyWindow(window.sdl);
        window = NativeWindow{};
    } else {
        window.procedure = nullptr;
    }
    classRegistered = false;
}

SDL_Window* MainWindow::NativeSdlWindow() const { return handle->sdl; }

LPARAM MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if ((lParam & KeyWasDownBit) == 0) {
            keys.set(wParam & 0xFF);
        }
        return 0;
    case WM_KEYUP:
        keys.reset(wParam & 0xFF);
        return 0;
    case WM_KILLFOCUS:
        keys.reset();
        return 0;
    case WM_CLOSE:
        kit::DestroyWindow(handle);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return 0;
    }
}
