// Where the long game's recording lives, and when it is checked.
#pragma once

#include <string>

namespace longgame {

// Frames between two checkpoints of state and picture.
constexpr int CheckpointInterval = 1500;
// Frames the recording goes on after play has ended, to show it stays frozen.
constexpr int FramesAfterEnd = 30;

inline std::string KeysFile(const std::string& dir) { return dir + "/keys.txt"; }
inline std::string StatesFile(const std::string& dir) { return dir + "/states.txt"; }
inline std::string FrameFile(const std::string& dir, int frame)
{
    return dir + "/frame-" + std::to_string(frame) + ".png";
}

}  // namespace longgame
