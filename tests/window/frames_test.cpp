// What the player sees in the window: the waiting screen, the grid in play,
// and the frozen picture once the serpent has run into the wall.
#include <gtest/gtest.h>

#include <thread>

#include "GameRun.h"
#include "Play.h"
#include "PlayFrame.h"
#include "XSession.h"

namespace {

using namespace std::chrono_literals;
using namespace play_frame;

constexpr int StartRow = 2;
constexpr int LastColumn = Columns - 1;

// Compares a screenshot with what it should be; on a mismatch the failure
// names the first differing pixel and where both pictures were saved.
void ExpectPicture(const std::string& name, const Picture& actual, const Picture& expected)
{
    const std::string difference = FirstDifference(actual, expected);
    EXPECT_TRUE(difference.empty()) << name << ": " << difference << "\n"
                                    << SaveMismatch(name, actual, expected);
}

TEST(Frames, BeforeEnterNothingIsDrawnOutsideTheTitlePicture)
{
    XSession session;
    GameRun game(session);
    std::this_thread::sleep_for(300ms);  // a good few frames presented

    const Picture frame = game.Screenshot();
    Picture expected = frame;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!TitlePictureBox.Contains(x, y)) {
                expected.At(x, y) = Black;
            }
        }
    }
    ExpectPicture("before-enter", frame, expected);
}

TEST(Frames, TheSerpentRunsIntoTheRightWallAndThePictureFreezes)
{
    XSession session;
    GameRun game(session);
    StartPlay(game);

    // In play: the grid, the serpent along its start row, one food, the
    // border, nothing else (no title picture any more).
    const Picture running = AwaitPlay(game);
    const CellColors inPlay = ReadCells(running);
    ExpectPicture("in-play", running, DrawGrid(inPlay, running));
    const StraightSerpent start = ReadStraightSerpent(inPlay);
    ASSERT_EQ(start.problem, "") << "play did not start";
    EXPECT_EQ(start.headRow, StartRow);
    EXPECT_EQ(start.foods, 1);

    // Ended: the same scene with the head against the wall; the end
    // picture's box is left to that picture.
    const Picture ended = AwaitEndOfPlay(game);
    const CellColors atEnd = ReadCells(ended, EndPictureBox);
    ExpectPicture("ended", ended, DrawGrid(atEnd, ended, EndPictureBox));
    const StraightSerpent last = ReadStraightSerpent(atEnd);
    EXPECT_EQ(last.problem, "");
    EXPECT_EQ(last.headRow, StartRow);
    EXPECT_EQ(last.headColumn, LastColumn);
    EXPECT_LE(last.foods, 1);
    for (const auto& [x, y] : {std::pair{70, 50}, {721, 50}, {70, 541}, {721, 541}}) {
        EXPECT_EQ(ended.At(x, y), BorderBlue) << "border corner (" << x << ", " << y << ")";
    }

    // Every later frame is the same picture.
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(100ms);
        ExpectPicture("after-end-" + std::to_string(i), game.Screenshot(), ended);
    }

    game.CloseThroughWindowManager();
    const auto status = game.WaitForExit();
    ASSERT_TRUE(status) << "the game did not end after the close";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe();
}

}  // namespace
