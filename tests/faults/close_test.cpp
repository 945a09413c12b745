// Closing the window ends the program cleanly in every phase: exit status
// 0, no box, and no frame presented once the window is gone.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "FaultEnvironment.h"
#include "GameRun.h"
#include "JournalEntries.h"
#include "Play.h"
#include "PlayFrame.h"
#include "XSession.h"

namespace {

using namespace std::chrono_literals;

struct CloseCase {
    const char* name;
    std::function<void(GameRun&)> before;  // brings the game to its phase
};

void WhileWaiting(GameRun&) { std::this_thread::sleep_for(200ms); }  // a few frames in

// Proves the serpent is still short of the last column, so the close arrives during play and not
// after a crash into the wall.
void WhileRunning(GameRun& game)
{
    StartPlay(game);
    const auto serpent = play_frame::ReadStraightSerpent(play_frame::ReadCells(AwaitPlay(game)));
    ASSERT_EQ(serpent.problem, "");
    ASSERT_LT(serpent.headColumn, play_frame::Columns - 1) << "play is not running any more";
}

void AfterTheEnd(GameRun& game)
{
    StartPlay(game);
    AwaitEndOfPlay(game);
}

const CloseCase CloseCases[] = {
    {"WhileWaiting", WhileWaiting},
    {"WhileRunning", WhileRunning},
    {"AfterTheEnd", AfterTheEnd},
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class Close : public testing::TestWithParam<CloseCase> {};

TEST_P(Close, EndsWithStatusZeroAndNoFrameAfterTheWindowIsGone)
{
    XSession session;
    const auto journalPath = session.Scratch() / "journal";
    // No fault is chosen: the library only keeps the journal.
    GameRun game(session, FaultEnvironment(journalPath));
    GetParam().before(game);
    // A failed ASSERT in the phase function returns from that function alone, so the test has to
    // stop itself here.
    if (testing::Test::HasFatalFailure()) {
        return;
    }

    game.CloseThroughWindowManager();
    const auto status = game.WaitForExit();
    ASSERT_TRUE(status) << "the game did not end after the close";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << game.Output();

    // Read only after the exit, when the game can add no more entries.
    const std::vector<JournalEntry> journal = ReadJournal(journalPath);
    EXPECT_TRUE(Boxes(journal).empty());
    // Shows that presents are journalled at all; otherwise the zero expected below would prove
    // nothing.
    EXPECT_GT(Count(journal, "present"), 0);
    // Needed by the next check too: CountAfterFirst also returns 0 when there is no "hide" entry.
    EXPECT_EQ(Count(journal, "hide"), 1) << "the close hides the window once";
    EXPECT_EQ(CountAfterFirst(journal, "hide", "present"), 0) << "a frame was presented after the close";
}

INSTANTIATE_TEST_SUITE_P(Phases, Close, testing::ValuesIn(CloseCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

}  // namespace
