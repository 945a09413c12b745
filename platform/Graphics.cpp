#include "Graphics.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "MainWindow.h"
#include "Utf8.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FallbackRefreshHz = 60;
constexpr int RowBytes = Graphics::ScreenWidth * 4;
constexpr std::size_t FrameBytes = std::size_t{RowBytes} * Graphics::ScreenHeight;
// The frame's pixel words, 0x00RRGGBB, as SDL names them.
constexpr Uint32 FrameFormat = SDL_PIXELFORMAT_RGB888;

// OpenGL renderers that rasterize on the CPU. Through them SDL's renderer
// costs some twenty times the CPU of a plain window-surface copy.
bool IsSoftwareRasterizer(std::string_view name)
{
    for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (name.find(soft) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Whether the renderer draws on a GPU. Asks the GL driver when SDL's renderer
// sits on OpenGL, since SDL calls every GL driver "accelerated".
bool IsHardware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
        return false;
    }
    const std::string_view name = info.name;
    if (name == "opengl" || name == "opengles2" || name == "opengles") {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* glName = getString != nullptr ? getString(GlRenderer) : nullptr;
        return glName != nullptr && !IsSoftwareRasterizer(reinterpret_cast<const char*>(glName));
    }
    return name != "software";
}

// Copies one row of the frame into the window surface. The display reads the
// surface from another process after every present, so the surface is not
// worth keeping in our cache: streaming stores write it at about twice the
// speed of a plain copy, which would first fetch every line back.
void CopyRow(void* to, const void* from)
{
#if defined(__SSE2__)
    constexpr std::size_t Lane = sizeof(__m128i);
    static_assert(RowBytes % Lane == 0);
    if (reinterpret_cast<std::uintptr_t>(to) % Lane == 0) {
        auto* out = static_cast<__m128i*>(to);
        const auto* in = static_cast<const __m128i*>(from);
        for (std::size_t i = 0; i < RowBytes / Lane; ++i) {
            _mm_stream_si128(out + i, _mm_loadu_si128(in + i));
        }
        return;
    }
#endif
    std::memcpy(to, from, RowBytes);
}

// Streaming stores are weakly ordered: they must be out before the display
// is told to read the surface.
void FinishCopy()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace

struct Graphics::Presenter {
    SDL_Window* window = nullptr;
    // The accelerated path: a streaming texture, presented with vsync.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The software path: the window's own surface, paced by PresentFrame.
    SDL_Surface* surface = nullptr;

    Clock::duration period{};
    Clock::time_point deadline{};
    bool started = false;

    ~Presenter()
    {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
    }

    // Waits out whatever is left of the refresh period, so the loop never
    // runs faster than the display. Deadlines advance by whole periods, so
    // sleep jitter does not add up.
    //
    // Through the renderer, a present that returns about when the next frame
    // is due has waited for the vertical blank (or had no time to spare):
    // the loop then takes the display's own phase, so that a display a
    // little off its nominal rate never meets a sleep that ends just past
    // its blank. One that returns earlier did not wait (no vsync to be had,
    // a hidden or minimised window, a virtual display), and the rest of the
    // period is slept as on the window surface. Only a present that returns
    // within the last eighth of the period is taken for a wait: a slow
    // present must not pass for one.
    void Pace()
    {
        const Clock::time_point now = Clock::now();
        if (!started || now > deadline + period) {
            started = true;
            deadline = now;  // first frame, or far behind: start counting anew
            return;
        }
        deadline += period;
        const Clock::duration followMargin = renderer != nullptr ? period / 8 : Clock::duration::zero();
        if (now < deadline - followMargin) {
            std::this_thread::sleep_until(deadline);
        } else if (renderer != nullptr) {
            deadline = now;
        }
    }
};

Graphics::Exception::Exception(const wchar_t* file, unsigned int line, std::wstring note,
                               std::wstring result)
    : KitException(file, line, std::move(note)), result(std::move(result))
{
}

std::wstring Graphics::Exception::Report() const
{
    return KitException::Report() + L"\nResult: " + result;
}

#define GRAPHICS_FAIL(note) \
    throw Graphics::Exception(KIT_WFILE(__FILE__), __LINE__, note, WideFromUtf8(SDL_GetError()))

Graphics::Graphics(MainWindow& window)
    : frame(new PixelColor[std::size_t{ScreenWidth} * ScreenHeight]()), presenter(new Presenter)
{
    Presenter& p = *presenter;
    p.window = window.NativeSdlWindow();

    // The window surface, if we come to it, is a plain copy in memory; left
    // alone, SDL would put it on an OpenGL texture of its own, which is what
    // a software rasterizer makes costly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    p.renderer = SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (p.renderer != nullptr && !IsHardware(p.renderer)) {
        SDL_DestroyRenderer(p.renderer);
        p.renderer = nullptr;
    }
    if (p.renderer != nullptr) {
        p.texture = SDL_CreateTexture(p.renderer, FrameFormat, SDL_TEXTUREACCESS_STREAMING,
                                      ScreenWidth, ScreenHeight);
        if (p.texture == nullptr) {
            GRAPHICS_FAIL(L"The frame texture could not be created");
        }
    } else {
        p.surface = SDL_GetWindowSurface(p.window);
        if (p.surface == nullptr) {
            GRAPHICS_FAIL(L"The window surface could not be set up");
        }
    }

    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(p.window);
    const int hz = (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
                       ? mode.refresh_rate
                       : FallbackRefreshHz;
    p.period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
}

Graphics::~Graphics() = default;

void Graphics::ClearFrame() { std::memset(frame.get(), 0, FrameBytes); }

// Four pixels to a store. The colour is taken by value first: through the
// reference, which may point into the frame, the compiler would reload it
// after every store. Rows of 4 or more end with one store that overlaps the
// one before, so no pixel is left for a loop of single stores.
void Graphics::FillRectangle(int x0, int y0, int x1, int y1, const PixelColor& color)
{
    const PixelColor value = color;
    const int width = x1 - x0;
    if (width < 4) {
        for (int y = y0; y < y1; ++y) {
            PixelColor* row = frame.get() + y * ScreenWidth;
            std::fill(row + x0, row + x1, value);
        }
        return;
    }
    const PixelColor four[4] = {value, value, value, value};
    for (int y = y0; y < y1; ++y) {
        PixelColor* at = frame.get() + y * ScreenWidth + x0;
        PixelColor* const last = at + width - 4;
        for (; at < last; at += 4) {
            std::memcpy(at, four, sizeof four);
        }
        std::memcpy(last, four, sizeof four);
    }
}

void Graphics::PresentFrame()
{
    Presenter& p = *presenter;
    if (p.renderer != nullptr) {
        if (SDL_UpdateTexture(p.texture, nullptr, frame.get(), RowBytes) != 0) {
            GRAPHICS_FAIL(L"The frame could not be copied to its texture");
        }
        if (SDL_RenderCopy(p.renderer, p.texture, nullptr, nullptr) != 0) {
            GRAPHICS_FAIL(L"The frame could not be drawn to the window");
        }
        SDL_RenderPresent(p.renderer);
    } else {
        // The window may have a new surface after the display changed.
        p.surface = SDL_GetWindowSurface(p.window);
        if (p.surface == nullptr) {
            GRAPHICS_FAIL(L"The window surface was lost");
        }
        // A window manager may hold the window smaller than asked: then only
        // what fits is shown, and nothing is written past the surface.
        const int width = std::min(p.surface->w, ScreenWidth);
        const int height = std::min(p.surface->h, ScreenHeight);
        if (p.surface->format->format == FrameFormat && width == ScreenWidth && height == ScreenHeight &&
            SDL_MUSTLOCK(p.surface) == 0) {
            auto* to = static_cast<unsigned char*>(p.surface->pixels);
            for (int y = 0; y < ScreenHeight; ++y, to += p.surface->pitch) {
                CopyRow(to, frame.get() + y * ScreenWidth);
            }
            FinishCopy();
        } else if (SDL_ConvertPixels(width, height, FrameFormat, frame.get(), RowBytes, p.surface->format->format,
                                     p.surface->pixels, p.surface->pitch) != 0) {
            GRAPHICS_FAIL(L"The frame could not be copied to the window surface");
        }
        if (SDL_UpdateWindowSurface(p.window) != 0) {
            GRAPHICS_FAIL(L"The frame could not be shown");
        }
    }
    p.Pace();
}
