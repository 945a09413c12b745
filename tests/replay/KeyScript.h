// A replay's input: which keys are held in each frame, as a small text file.
//
//   # comment
//   seed 20261221        the food generator's seed
//   10 -                 10 frames with no key held
//   3 Enter              3 frames with Enter held
//   19 Right 4           19 frames with Right and digit 4 held
#pragma once

#include <bitset>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>

// The keys the game reads, and the names a script gives them.
enum class ScriptKey { Enter, Up, Down, Left, Right, Digit1, Digit2, Digit3, Digit4, Pad1, Pad2, Pad3, Pad4, Count };

using HeldKeys = std::bitset<static_cast<std::size_t>(ScriptKey::Count)>;

const char* KeyName(ScriptKey key);
SDL_Scancode KeyScancode(ScriptKey key);
std::optional<ScriptKey> KeyFromName(const std::string& name);

struct KeyRun {
    int frames = 0;
    HeldKeys held;
};

struct KeyScript {
    std::uint32_t seed = 0;
    std::vector<KeyRun> runs;

    int FrameCount() const;
    // Appends one frame, joining it to the last run when the keys are the same.
    void AddFrame(const HeldKeys& held);
};

// Reads a script; a malformed line is reported in `error` and stops reading.
bool ReadKeyScript(std::istream& in, KeyScript& script, std::string& error);
void WriteKeyScript(std::ostream& out, const KeyScript& script);
