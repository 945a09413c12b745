/*
 * Converts key scripts between text and runs of held keys. One table indexed by ScriptKey serves
 * both directions: reading looks up a name to find the bit to set, writing walks the bits to find
 * the names. Reading keeps each line as its own run; only AddFrame merges equal neighbours.
 */
#include "KeyScript.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace {

struct KeyInfo {
    const char* name;
    SDL_Scancode scancode;
};

// Rows follow the order of ScriptKey, whose values index them; the assertion below checks their
// number, not their order.
constexpr KeyInfo Keys[] = {
    {"Enter", SDL_SCANCODE_RETURN}, {"Up", SDL_SCANCODE_UP},   {"Down", SDL_SCANCODE_DOWN},
    {"Left", SDL_SCANCODE_LEFT},    {"Right", SDL_SCANCODE_RIGHT}, {"1", SDL_SCANCODE_1},
    {"2", SDL_SCANCODE_2},          {"3", SDL_SCANCODE_3},     {"4", SDL_SCANCODE_4},
    {"Pad1", SDL_SCANCODE_KP_1},    {"Pad2", SDL_SCANCODE_KP_2}, {"Pad3", SDL_SCANCODE_KP_3},
    {"Pad4", SDL_SCANCODE_KP_4},
};
static_assert(std::size(Keys) == static_cast<std::size_t>(ScriptKey::Count));

}  // namespace

const char* KeyName(ScriptKey key) { return Keys[static_cast<std::size_t>(key)].name; }

SDL_Scancode KeyScancode(ScriptKey key) { return Keys[static_cast<std::size_t>(key)].scancode; }

std::optional<ScriptKey> KeyFromName(const std::string& name)
{
    for (std::size_t i = 0; i < std::size(Keys); ++i) {
        if (name == Keys[i].name) {
            return static_cast<ScriptKey>(i);
        }
    }
    return std::nullopt;
}

int KeyScript::FrameCount() const
{
    int frames = 0;
    for (const KeyRun& run : runs) {
        frames += run.frames;
    }
    return frames;
}

void KeyScript::AddFrame(const HeldKeys& held)
{
    // Frames holding Right, Right, then nothing become two runs: 2 with Right, 1 with none.
    if (!runs.empty() && runs.back().held == held) {
        ++runs.back().frames;
    } else {
        runs.push_back({1, held});
    }
}

bool ReadKeyScript(std::istream& in, KeyScript& script, std::string& error)
{
    // Runs are appended to those already in the script, and the ones read before a malformed line
    // stay there.
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        if (first == "seed") {
            if (!(words >> script.seed)) {
                error = "line " + std::to_string(number) + ": seed needs a number";
                return false;
            }
            continue;
        }
        KeyRun run;
        try {
            run.frames = std::stoi(first);
        } catch (const std::exception&) {
            // stoi throws when the word starts with no number or one too large for int; zero sends
            // both to the error below.
            run.frames = 0;
        }
        if (run.frames <= 0) {
            error = "line " + std::to_string(number) + ": expected a frame count, got '" + first + "'";
            return false;
        }
        for (std::string name; words >> name;) {
            if (name == "-") {
                continue;
            }
            const auto key = KeyFromName(name);
            if (!key) {
                error = "line " + std::to_string(number) + ": unknown key '" + name + "'";
                return false;
            }
            run.held.set(static_cast<std::size_t>(*key));
        }
        script.runs.push_back(run);
    }
    return true;
}

void WriteKeyScript(std::ostream& out, const KeyScript& script)
{
    out << "# Keys held, frame by frame: a frame count, then the keys (- for none).\n";
    out << "seed " << script.seed << '\n';
    for (const KeyRun& run : script.runs) {
        out << run.frames;
        if (run.held.none()) {
            out << " -";
        }
        // Names come out in ScriptKey order, whatever order they were read in: "5 4 Right" is
        // written back as "5 Right 4".
        for (std::size_t i = 0; i < run.held.size(); ++i) {
            if (run.held.test(i)) {
                out << ' ' << KeyName(static_cast<ScriptKey>(i));
            }
        }
        out << '\n';
    }
}
