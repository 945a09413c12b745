// The floor: bare SDL loops that only clear the frame (an 800 by 600 buffer
// of their own, as the kit has) and show it, 60 times a second, by each of
// the kit's two presentation paths. Each runs in a child process, measured
// from outside like the game.
#pragma once

#include <memory>
#include <string>

#include "Child.h"

namespace bench {

// The two paths, as named on the command line of the child mode.
inline constexpr const char* SurfacePath = "surface";  // SDL_GetWindowSurface, SDL_UpdateWindowSurface
inline constexpr const char* OpenGlPath = "opengl";    // SDL's OpenGL renderer, streaming texture, vsync
// For reference only: the window surface cleared in place, no frame of its
// own, so nothing to copy. No design with a frame of its own gets below it.
inline constexpr const char* InPlacePath = "surface-in-place";

// The child mode: runs the bare loop until SDL's quit event (SIGTERM).
// Prints "ready LABEL" once it shows frames, or "error TEXT" and fails.
int RunFloorChild(const std::string& path);

// Starts a floor and waits until it shows frames. Null with `note` set to
// the reason when it cannot run; else `note` is its label.
std::unique_ptr<ChildProcess> StartFloor(const std::string& path, std::string& note);

// The path whose floor cost least in this run so far (the window surface
// when neither has been measured).
std::string CheaperFloorPath();

}  // namespace bench
