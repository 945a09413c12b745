// The bare loops of the floor's child processes.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "Floor.h"
#include "platform/Graphics.h"

namespace bench {
namespace {

constexpr double FloorHz = 60.0;
// Four bytes a pixel: a width of 800 gives rows of 3200 bytes, and 600 such rows make a frame of
// 1,920,000.
constexpr int RowBytes = Graphics::ScreenWidth * 4;
constexpr std::size_t FrameBytes = std::size_t{RowBytes} * Graphics::ScreenHeight;

// Absolute deadlines one period apart, so that sleep overshoot does not add
// up; where a present already waited for the display this waits no more.
class Metronome {
public:
    // The first call only sets the deadline to the present moment. With a period of about 16.7 ms
    // and a deadline at 0, a call at 5 ms sleeps until 16.7, and one at 20 ms then sleeps until
    // 33.3. A call more than a whole period past the deadline starts again from that moment, so a
    // long stall is not followed by a burst of frames catching up.
    void Wait()
    {
        const auto now = std::chrono::steady_clock::now();
        if (!started || now > deadline + period) {
            started = true;
            deadline = now;
            return;
        }
        deadline += period;
        std::this_thread::sleep_until(deadline);
    }

private:
    std::chrono::steady_clock::duration period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / FloorHz));
    std::chrono::steady_clock::time_point deadline{};
    bool started = false;
};

// False once SDL's quit event has come.
bool DrainEvents()
{
    SDL_Event event;
    bool quit = false;
    // Goes on after a quit event until the queue is empty.
    while (SDL_PollEvent(&event) != 0) {
        quit = quit || event.type == SDL_QUIT;
    }
    return !quit;
}

// The line goes to the parent, which shows it as the reason for the skip; the returned 1 is passed
// up as the exit status.
int Fail(const std::string& text)
{
    std::printf("error %s: %s\n", text.c_str(), SDL_GetError());
    std::fflush(stdout);
    return 1;
}

void Ready(const std::string& label)
{
    std::printf("ready %s\n", label.c_str());
    // Standard output is a pipe here and so fully buffered. Without the flush the line would stay
    // in the buffer while the loop runs, and the parent would wait in ReadLine.
    std::fflush(stdout);
}

template <class Show>
void Loop(Show show)
{
    Metronome metronome;
    while (DrainEvents()) {
        show();
        metronome.Wait();
    }
}

// Needs a current OpenGL context, so it is called only after the renderer has been created. The
// function is looked up through SDL at run time; a missing function or a null name gives
// "unknown".
std::string GlRendererName()
{
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "unknown";
}

// The order of the drivers depends on the SDL build, so the index is found by name. The caller
// must test for -1, which SDL_CreateRenderer would take as leave to choose any suitable driver.
int OpenGlDriverIndex()
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") {
            return i;
        }
    }
    return -1;
}

int SurfaceFloor(SDL_Window* window, bool inPlace)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        return Fail("no window surface");
    }
    std::unique_ptr<Uint32[]> frame(new Uint32[FrameBytes / 4]());
    // The surface wraps the pixels of `frame` without copying them: clearing the buffer changes
    // what the blit reads, and the buffer must outlive the surface.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(frame.get(), Graphics::ScreenWidth,
                                                             Graphics::ScreenHeight, 32, RowBytes,
                                                             SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) {
        return Fail("no frame surface");
    }
    // The label is the window's pixel format, because a format other than the frame's makes the
    // blit convert as well as copy.
    Ready(SDL_GetPixelFormatName(surface->format->format));
    Loop([&] {
        if (inPlace) {
            SDL_FillRect(surface, nullptr, 0);
        } else {
            std::memset(frame.get(), 0, FrameBytes);
            SDL_BlitSurface(source, nullptr, surface, nullptr);
        }
        SDL_UpdateWindowSurface(window);
    });
    SDL_FreeSurface(source);
    return 0;
}

int OpenGlFloor(SDL_Window* window)
{
    const int driver = OpenGlDriverIndex();
    // With vsync on, the present may itself wait for the display; the metronome then sleeps only
    // for what is left of the period.
    SDL_Renderer* renderer =
        driver >= 0 ? SDL_CreateRenderer(window, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                    : nullptr;
    if (renderer == nullptr) {
        return Fail("no OpenGL renderer");
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                             Graphics::ScreenWidth, Graphics::ScreenHeight);
    if (texture == nullptr) {
        return Fail("no streaming texture");
    }
    std::unique_ptr<Uint32[]> frame(new Uint32[FrameBytes / 4]());
    Ready(GlRendererName());
    Loop([&] {
        std::memset(frame.get(), 0, FrameBytes);
        SDL_UpdateTexture(texture, nullptr, frame.get(), RowBytes);
        // Null rectangles draw the whole texture over the whole window.
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    });
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return 0;
}

}  // namespace

int RunFloorChild(const std::string& path)
{
    // Keeps SDL from backing the window surface with a texture of its accelerated renderer, which
    // would blur the difference between the two paths. It must be set before the surface is first
    // requested.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("no display");
    }
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        return Fail("the floor needs an X display (see bench/README.md)");
    }
    const bool openGl = path == OpenGlPath;
    SDL_Window* window = SDL_CreateWindow(("Floor: " + path).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, Graphics::ScreenWidth, Graphics::ScreenHeight,
                                          SDL_WINDOW_SHOWN | (openGl ? SDL_WINDOW_OPENGL : 0));
    if (window == nullptr) {
        return Fail("no window");
    }
    // A path that is neither OpenGlPath nor InPlacePath runs the surface loop with its own frame.
    const int status = openGl ? OpenGlFloor(window) : SurfaceFloor(window, path == InPlacePath);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace bench
