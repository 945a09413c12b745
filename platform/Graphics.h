// The frame: 800 by 600 pixels the game draws into, shown once per display
// refresh.
//
// The World makes one Graphics for the window. Every frame the entry point
// calls ClearFrame, the game draws with FillRectangle and WritePixel (plain
// stores into the pixel array), and the entry point calls PresentFrame.
// Only the constructor and PresentFrame touch SDL.
#pragma once

#include <cstdint>
#include <memory>

#include "KitException.h"

class MainWindow;

// A pixel word 0x00RRGGBB.
using PixelColor = std::uint32_t;

class Graphics {
public:
    class Exception : public KitException {
    public:
        // `result` is the failing call's own error text (SDL's).
        Exception(const wchar_t* file, unsigned int line, std::wstring note, std::wstring result);
        std::wstring Report() const override;
        std::wstring Caption() const override { return L"Kit Graphics Exception"; }

    private:
        std::wstring result;
    };

    static constexpr int ScreenWidth = 800;
    static constexpr int ScreenHeight = 600;

    // Allocates the frame and sets up its presentation in the window.
    // Throws Graphics::Exception when a step of the set-up fails.
    explicit Graphics(MainWindow& window);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Every pixel to 0, black. Called once at the top of every frame.
    void ClearFrame();

    // Fills x0 <= x < x1, y0 <= y < y1, row by row. Clips nothing: the caller
    // keeps the rectangle inside the frame.
    void FillRectangle(int x0, int y0, int x1, int y1, const PixelColor& color);

    // Stores (r, g, b), each its low 8 bits, at (x, y). No bounds test: every
    // caller keeps its writes inside the frame. The hot path of the pictures.
    void WritePixel(int x, int y, int r, int g, int b)
    {
        frame[y * ScreenWidth + x] = (PixelColor(r & 0xFF) << 16) | (PixelColor(g & 0xFF) << 8) |
                                     PixelColor(b & 0xFF);
    }

    // Copies the frame to the screen and waits for the next display refresh:
    // by vsync where the display gives it, else by waiting out the rest of
    // the refresh period, so the loop never runs faster than the display.
    // Throws Graphics::Exception when presenting fails.
    void PresentFrame();

    // The frame, row by row from the top-left pixel, ScreenWidth to a row.
    const PixelColor* Pixels() const { return frame.get(); }
    PixelColor* Pixels() { return frame.get(); }

private:
    struct Presenter;
    std::unique_ptr<PixelColor[]> frame;
    std::unique_ptr<Presenter> presenter;
};
