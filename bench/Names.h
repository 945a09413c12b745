// The benchmarks' names and their counters, shared by the benchmarks that
// report them and the targets that read them.
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Counters.
inline constexpr const char* CpuPerSecond = "cpu_s_per_s";  // CPU seconds per second of wall time
inline constexpr const char* FramesPerSecond = "fps";
inline constexpr const char* LongestIntervalMs = "longest_ms";    // between two presents
inline constexpr const char* TargetHz = "target_hz";  // the display's rate, or 60 where it gives none
inline constexpr const char* LongestInPeriods = "longest_periods";  // the same, in periods of it
inline constexpr const char* Frames = "frames";
inline constexpr const char* FloorCpuPerSecond = "floor_cpu_s_per_s";  // the floor, in turn with the game
inline constexpr const char* OverFloor = "x_floor";  // the game's over the floor's, median of the windows
// Each phase in place in the running loop, microseconds per frame.
inline constexpr const char* PumpUs = "pump_us";
inline constexpr const char* ClearUs = "clear_us";
inline constexpr const char* AdvanceUs = "advance_us";
inline constexpr const char* PaintUs = "paint_us";
inline constexpr const char* PresentCpuUs = "present_cpu_us";

namespace names {

inline constexpr const char* FloorSurface = "Floor/WindowSurface";
inline constexpr const char* FloorOpenGl = "Floor/OpenGLRenderer";
inline constexpr const char* FloorInPlace = "Reference/SurfaceClearedInPlace";

inline constexpr const char* ClearFrame = "Frame/ClearFrame";
inline constexpr const char* AdvanceWaiting = "Frame/Advance/Waiting";
inline constexpr const char* AdvanceNoStep = "Frame/Advance/RunningNoStep";
inline constexpr const char* AdvanceStep3 = "Frame/Advance/StepLength3";
inline constexpr const char* AdvanceStep767 = "Frame/Advance/StepLength767";
inline constexpr const char* PaintStart = "Frame/Paint/StartScreen";
inline constexpr const char* PaintPlay3 = "Frame/Paint/PlayLength3";
inline constexpr const char* PaintGridFull = "Frame/Paint/PlayGridFull";
inline constexpr const char* PaintEnded = "Frame/Paint/EndedGridFull";
inline constexpr const char* PresentFrame = "Frame/PresentFrame";

inline constexpr const char* LoopStart = "Loop/StartScreen";
inline constexpr const char* LoopPlay3 = "Loop/PlayLength3";
inline constexpr const char* LoopStep767 = "Loop/StepLength767";
inline constexpr const char* LoopEnded = "Loop/EndedGridFull";

inline constexpr const char* ProgramStart = "Program/StartScreen";
inline constexpr const char* ProgramPlay = "Program/Play";

inline constexpr const char* PacingDisplay = "Pacing/ThisDisplay";
inline constexpr const char* PacingMinimised = "Pacing/MinimisedWindow";
inline constexpr const char* PacingDummy = "Pacing/DummyDriver";

}  // namespace names

// Each registers its benchmarks, in the order they are to run.
void RegisterFloorBenchmarks();
void RegisterPhaseBenchmarks();
void RegisterLoopBenchmarks();
void RegisterProgramBenchmarks();
void RegisterPacingBenchmarks();

}  // namespace bench
