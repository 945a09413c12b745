// The window's icon, the game's own: a tiny playfield with the serpent
// heading for its food. One character per pixel: B border blue, k black,
// G and g the body's greens, Y the yellow head, R the red food.
#include "WindowIcon.h"

#include <array>
#include <cstdint>
#include <string_view>

#include <SDL2/SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace {

// Rows run top to bottom and characters left to right. AppendArgb reads as many characters from
// each row as there are rows, so every string here must be 32 long.
constexpr std::array<std::string_view, 32> Icon32{
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkgggggkYYYYYkRRRRRkkBB",
    "BBkkkkkkkkkgggggkYYYYYkRRRRRkkBB",
    "BBkkkkkkkkkgggggkYYYYYkRRRRRkkBB",
    "BBkkkkkkkkkgggggkYYYYYkRRRRRkkBB",
    "BBkkkkkkkkkgggggkYYYYYkRRRRRkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkgggggkGGGGGkkkkkkkkkkkkkkBB",
    "BBkkkgggggkGGGGGkkkkkkkkkkkkkkBB",
    "BBkkkgggggkGGGGGkkkkkkkkkkkkkkBB",
    "BBkkkgggggkGGGGGkkkkkkkkkkkkkkBB",
    "BBkkkgggggkGGGGGkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkGGGGGkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkGGGGGkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkGGGGGkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkGGGGGkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkGGGGGkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBkkkkkkkkkkkkkkkkkkkkkkkkkkkkBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
};

constexpr std::array<std::string_view, 16> Icon16{
    "BBBBBBBBBBBBBBBB",
    "BkkkkkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BkgggkYYYkRRRkkB",
    "BkgggkYYYkRRRkkB",
    "BkgggkYYYkRRRkkB",
    "BkkkkkkkkkkkkkkB",
    "BkGGGkkkkkkkkkkB",
    "BkGGGkkkkkkkkkkB",
    "BkGGGkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BkkkkkkkkkkkkkkB",
    "BBBBBBBBBBBBBBBB",
};

// The top byte is alpha, 0xFF throughout, so the icon has no transparent pixels. 'k' has no case
// of its own: it takes the default, opaque black, as would a mistyped letter.
constexpr std::uint32_t Argb(char c)
{
    switch (c) {
    case 'B': return 0xFF0000FF;
    case 'G': return 0xFF12A030;
    case 'g': return 0xFF0A6420;
    case 'Y': return 0xFFFFFF00;
    case 'R': return 0xFFFF0000;
    default: return 0xFF000000;
    }
}

// Writes N * N values from `out` on, row by row with no padding; the caller must have that much
// room there. N comes from the array, so one body serves both sizes.
template <std::size_t N>
void AppendArgb(std::uint32_t* out, const std::array<std::string_view, N>& rows)
{
    for (std::size_t y = 0; y < N; ++y) {
        for (std::size_t x = 0; x < N; ++x) {
            *out++ = Argb(rows[y][x]);
        }
    }
}

#if defined(SDL_VIDEO_DRIVER_X11)
// X11 lets a window offer several sizes at once (_NET_WM_ICON: width, height,
// then ARGB pixels, per size), which SDL's single-surface call cannot.
bool SetX11Icons(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call below.
    SDL_VERSION(&info.version);
    // An X11-capable build may still run on another video driver, such as Wayland; false then
    // sends SetWindowIcon to the single-surface path.
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    // 2 + 1024 + 2 + 256 = 1284 values: a width and height before each picture's pixels.
    constexpr std::size_t Longs = 2 + 32 * 32 + 2 + 16 * 16;
    std::array<std::uint32_t, Longs> argb{};
    argb[0] = 32, argb[1] = 32;
    AppendArgb(&argb[2], Icon32);
    // The large picture fills 2 to 1025, so the second header lies at 1026 and 1027 and the small
    // picture runs from 1028 to 1283, the last element.
    argb[2 + 32 * 32] = 16, argb[3 + 32 * 32] = 16;
    AppendArgb(&argb[4 + 32 * 32], Icon16);
    // Format-32 properties travel as C longs.
    std::array<unsigned long, Longs> longs{};
    // Where a long is 64 bits wide, handing Xlib the 32-bit array would make it read past the end.
    for (std::size_t i = 0; i < Longs; ++i) {
        longs[i] = argb[i];
    }
    Display* display = info.info.x11.display;
    const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
    // The length counts elements, not bytes.
    XChangeProperty(display, info.info.x11.window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(longs.data()), static_cast<int>(Longs));
    // Xlib buffers requests; this sends the property now.
    XFlush(display);
    return true;
}
#endif

}  // namespace

void SetWindowIcon(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SetX11Icons(window)) {
        return;
    }
#endif
    std::array<std::uint32_t, 32 * 32> pixels{};
    AppendArgb(pixels.data(), Icon32);
    // The surface borrows `pixels` rather than copying them, so the array must outlive it. The
    // pitch is in bytes: 32 * 4 = 128 a row.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 32, 32, 32, 32 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}
