// The game's window on a real desktop, and its start without one.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "XSession.h"

namespace {

using namespace std::chrono_literals;

TEST(Window, OpensTitledAtItsPlaceFixedInSizeWithItsIconAndClosesThroughTheWindowManager)
{
    // Declared before the game, so the game object is destroyed first, while its desktop still
    // exists.
    XSession session;
    GameRun game(session);

    EXPECT_EQ(game.WindowName(), "Frame Kit");
    EXPECT_EQ(game.WindowClass(), "Frame Kit Window");
    const ClientArea area = game.Area();
    EXPECT_EQ(area.x, 350);
    EXPECT_EQ(area.y, 100);
    EXPECT_EQ(area.width, 800);
    EXPECT_EQ(area.height, 600);
    // The same 800 by 600 stands here twice, so the limits leave no other size.
    EXPECT_EQ(game.Limits(), (GameRun::SizeLimits{800, 600, 800, 600})) << "the window can be resized";
    // The comparison covers count and order: the 32 by 32 icon must come first.
    const std::vector<std::pair<int, int>> icons{{32, 32}, {16, 16}};
    EXPECT_EQ(game.IconSizes(), icons);

    game.CloseThroughWindowManager();
    const auto status = game.WaitForExit();
    // A fatal check, because the next line dereferences status, which is empty when the game has
    // not ended.
    ASSERT_TRUE(status) << "the game did not end after the close";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe() << "\n" << game.Output();
}

TEST(Window, WithoutADisplayReportsOnStandardErrorAndFails)
{
    const auto [status, output] = RunWithoutDisplay();
    ASSERT_TRUE(status) << "the game kept running without a display";
    EXPECT_TRUE(status->exited && status->code == 1) << status->Describe();
    EXPECT_NE(output.find("Windows Exception\n"), std::string::npos) << output;
    // This text must close the output, so anything printed after it fails the test; the line
    // checked above may stand anywhere.
    EXPECT_TRUE(output.ends_with("\n\nException caught at main window creation.\n")) << output;
}

}  // namespace
