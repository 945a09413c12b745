// The whole play state, one object for the run.
//
// Made by the entry point once the window exists; the frame loop calls
// Advance (the rules, from the keys) and then Paint (the frame) once per
// frame. Members are public: the state is plain data, and the tests and the
// replay set it up directly.
#pragma once

#include <cstdint>
#include <random>

#include "Food.h"
#include "Grid.h"
#include "Serpent.h"
#include "platform/Graphics.h"
#include "platform/MainWindow.h"

constexpr std::int32_t StartFramesPerStep = 20;

class World {
public:
    // Seeds the generator from the random device, makes the Graphics, lays out
    // the serpent and places the first food. Throws std::out_of_range
    // ("invalid random_device value") when the device fails, before any
    // Graphics is made, and passes on Graphics::Exception.
    explicit World(MainWindow& window);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Advance();  // one frame of play logic: keys, steps, meals, haste
    void Paint();    // one frame of drawing, onto a cleared frame

    std::mt19937 randomGenerator;
    Graphics& gridGraphics;
    MainWindow& window;
    Graphics graphics;
    Serpent serpent;
    Food food;
    std::int32_t framesPerStep = StartFramesPerStep;
    std::int32_t stepTimer = 0;
    std::int32_t hasteTimer = 0;
    bool hasEnded = false;
    bool hasStarted = false;
    GridPos heading{1, 0};

private:
    void Step();
};
