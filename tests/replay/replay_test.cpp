// Replays the recorded long game through the real message path and checks
// the play state and the frame at every checkpoint. A change to any rule
// (steps, meals, food placement, pace, haste, the end) or to the drawing
// shows up here as a difference from the recording.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "LongGame.h"
#include "ReplayDriver.h"
#include "tests/support/FramePng.h"

namespace {

// TOVI_REPLAY_DIR must expand to a string literal, because the two literals are joined at compile
// time into one path.
const std::string RecordingDir = TOVI_REPLAY_DIR "/long_game";

// Maps each checkpoint's frame number to its whole line. The map is sorted, so its last entry is
// the latest checkpoint. A file that cannot be opened gives an empty map, which the replay test
// rejects before it plays.
std::map<int, std::string> ReadStates()
{
    std::map<int, std::string> states;
    std::ifstream in(longgame::StatesFile(RecordingDir));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("frame ", 0) == 0) {
            // Skipping six characters drops "frame ", and stoi stops at the first character that
            // is not a digit, so "frame 120 ..." is stored under 120. A repeated frame number
            // keeps the later line.
            states[std::stoi(line.substr(6))] = line;
        }
    }
    return states;
}

// Compares the frame with the recorded one; on a difference leaves both
// images in the working directory and says where.
void ExpectFrame(const ReplayDriver& driver)
{
    std::vector<std::uint32_t> expected;
    int width = 0;
    int height = 0;
    const std::string expectedPath = longgame::FrameFile(RecordingDir, driver.Frame());
    // A failed ASSERT leaves only this helper. The calling test goes on to the next checkpoint.
    ASSERT_TRUE(ReadFramePng(expectedPath, expected, width, height)) << expectedPath;
    ASSERT_EQ(width, Graphics::ScreenWidth);
    ASSERT_EQ(height, Graphics::ScreenHeight);
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Whole 32-bit values are compared. ReadFramePng leaves the top byte 0, so a driver pixel
        // with anything there counts as differing.
        differing += expected[i] != driver.Pixels()[i] ? 1 : 0;
    }
    if (differing != 0) {
        const std::string stem = "replay-frame-" + std::to_string(driver.Frame());
        WriteFramePng(stem + "-actual.png", driver.Pixels(), width, height);
        WriteFramePng(stem + "-expected.png", expected.data(), width, height);
        ADD_FAILURE() << differing << " pixels differ in frame " << driver.Frame() << "; see " << stem
                      << "-actual.png and " << stem << "-expected.png";
    }
}

TEST(Replay, TheLongGamePlaysAsRecorded)
{
    KeyScript script;
    std::string error;
    std::ifstream keys(longgame::KeysFile(RecordingDir));
    ASSERT_TRUE(keys) << longgame::KeysFile(RecordingDir);
    ASSERT_TRUE(ReadKeyScript(keys, script, error)) << error;
    const std::map<int, std::string> states = ReadStates();
    ASSERT_FALSE(states.empty());

    ReplayDriver driver(script.seed);
    for (const KeyRun& run : script.runs) {
        for (int i = 0; i < run.frames; ++i) {
            driver.RunFrame(run.held);
            const auto expected = states.find(driver.Frame());
            if (expected != states.end()) {
                EXPECT_EQ(driver.StateLine(), expected->second);
                ExpectFrame(driver);
            }
        }
    }
    // A checkpoint past the end of the script would not be looked up in the loop and so would pass
    // unnoticed. Comparing the last numbers catches that, and also a script that runs on after the
    // last checkpoint.
    EXPECT_EQ(driver.Frame(), states.rbegin()->first) << "the script and the checkpoints end together";
}

// The recording is what the replay claims to cover.
TEST(Replay, TheLongGameEatsQuickensAndEndsOnItsBody)
{
    KeyScript script;
    std::string error;
    std::ifstream keys(longgame::KeysFile(RecordingDir));
    ASSERT_TRUE(ReadKeyScript(keys, script, error)) << error;
    ReplayDriver driver(script.seed);
    int runningFrames = 0;
    GridPos lastHead{};
    for (const KeyRun& run : script.runs) {
        for (int i = 0; i < run.frames && !driver.State().hasEnded; ++i) {
            // Read before the frame runs, so after the loop it holds the head as it stood before
            // the frame that ended play.
            lastHead = driver.State().serpent.segments[0].position;
            driver.RunFrame(run.held);
            runningFrames += driver.State().hasStarted ? 1 : 0;
        }
    }
    const World& w = driver.State();
    ASSERT_TRUE(w.hasEnded);
    EXPECT_GT(w.serpent.length, 10) << "it ate";
    // From the default pace of 20, one frame is taken off every 500 running frames, so the floor
    // of 7 comes at frame 6500: 13 times 500.
    EXPECT_GT(runningFrames, 6500);
    EXPECT_EQ(w.framesPerStep, 7) << "the pace reached its floor";
    // The cell that the fatal step aimed at. The step itself is refused, so the serpent does not
    // show it.
    const GridPos into{lastHead.x + w.heading.x, lastHead.y + w.heading.y};
    bool intoBody = false;
    // The head is left out, and so is the last segment: stepping onto the cell the tail is leaving
    // is allowed and cannot have ended play.
    for (int i = 1; i < w.serpent.length - 1; ++i) {
        intoBody = intoBody || w.serpent.segments[i].position == into;
    }
    EXPECT_TRUE(intoBody) << "it ended on its own body, not on a wall";
}

TEST(KeyScripts, RejectMalformedLines)
{
    for (const char* text : {"seed x\n", "0 Up\n", "3 Sideways\n", "many Up\n"}) {
        std::istringstream in(text);
        KeyScript script;
        std::string error;
        EXPECT_FALSE(ReadKeyScript(in, script, error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

}  // namespace
